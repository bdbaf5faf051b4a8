// A path through canvas points, for things that fly along a curve (rewards
// flying to their counter): the point at a fraction of the path's length,
// straight between the points or smoothed through them.
#pragma once

#include <vector>

#include "platform/core/Math.hpp"

namespace Platform {

class PathCurve {
public:
    PathCurve() = default;
    // Smooth: a Catmull-Rom curve through every point; else straight segments.
    explicit PathCurve(std::vector<Vector2> points, bool smooth = false);

    // The point at `fraction` (clamped to 0..1) of the length, measured along
    // the path, so equal steps of fraction are equal distances. An empty path
    // gives (0, 0); a single point gives that point.
    Vector2 PointAt(float fraction) const;
    float Length() const { return length_; }
    const std::vector<Vector2>& Points() const { return points_; }

private:
    std::vector<Vector2> points_;
    std::vector<Vector2> samples_;  // the curve as fine straight segments
    std::vector<float> distance_;   // along the path to each sample
    float length_ = 0;
};

}  // namespace Platform

// Paths sampled once into short segments, then walked by length.
#include "platform/core/view/PathCurve.hpp"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// The constructor turns the points into samples and stores the running length at each; PointAt
// finds a length in that table and interpolates between the two samples around it. samples_ and
// distance_ are built together with equal sizes, so one index serves both.
constexpr int kStepsPerSegment = 16;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend, so neighbouring segments meet
// at their shared point.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                       (-a + 3 * b - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

PathCurve::PathCurve(std::vector<Vector2> points, bool smooth) : points_(std::move(points)) {
    if (points_.size() < 2 || !smooth) {
        samples_ = points_;
    } else {
        const std::size_t n = points_.size();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            // The end segments lack an outer neighbour, so the end point is used twice: with three
            // points the segments take 0,0,1,2 and 0,1,2,2.
            const Vector2 p0 = points_[i == 0 ? 0 : i - 1];
            const Vector2 p3 = points_[std::min(i + 2, n - 1)];
            for (int s = 0; s < kStepsPerSegment; ++s) {
                samples_.push_back(CatmullRom(p0, points_[i], points_[i + 1], p3,
                                              static_cast<float>(s) / kStepsPerSegment));
            }
        }
        // Each segment stops short of t = 1, which is the next one's start, so the last point is
        // added here: three points give 2 * 16 + 1 = 33 samples.
        samples_.push_back(points_.back());
    }
    distance_.assign(samples_.size(), 0);
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        distance_[i] = distance_[i - 1] + Distance(samples_[i - 1], samples_[i]);
    }
    length_ = distance_.empty() ? 0 : distance_.back();
}

Vector2 PathCurve::PointAt(float fraction) const {
    if (samples_.empty()) {
        return {};
    }
    if (samples_.size() == 1 || !(length_ > 0)) {
        return samples_.front();
    }
    const float f = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    const float at = f * length_;
    // distance_[0] is 0 and `at` is not negative, so the first greater entry has index 1 or more
    // and i - 1 is valid. With distances 0, 5, 11 and fraction 0.5, `at` is 5.5, i is 2 and t is
    // 0.5 / 6.
    const auto it = std::upper_bound(distance_.begin(), distance_.end(), at);
    if (it == distance_.end()) {
        return samples_.back();
    }
    const std::size_t i = static_cast<std::size_t>(it - distance_.begin());
    const float span = distance_[i] - distance_[i - 1];
    const float t = span > 0 ? (at - distance_[i - 1]) / span : 0;
    const Vector2 a = samples_[i - 1];
    const Vector2 b = samples_[i];
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace Platform

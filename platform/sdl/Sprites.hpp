// The icons the renderer draws for an image's sprite id: simple vector
// shapes in a 100×100 box, fitted (aspect kept) and centred in the image's
// rect and filled in its colour. Ids: "diamond", "drop", "bolt", "heart",
// "star", "plus", "close", "check", "play", "lock", "gear", "arrowUp",
// "arrowDown", "dumbbell", "clock". An unknown id draws the plain shape.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"

namespace Platform {

// A closed contour. Outlines are wound one way and holes the other, so the
// non-zero rule fills overlapping outlines as one and cuts the holes out.
struct SpriteContour {
    std::vector<Vector2> points;
    bool hole = false;
};
using SpriteContours = std::vector<SpriteContour>;

// Null for an unknown id.
const SpriteContours* FindSprite(std::string_view id);

}  // namespace Platform

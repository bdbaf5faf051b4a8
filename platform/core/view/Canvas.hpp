// The UI canvas: a 1080×1920 portrait sheet, origin top left, y down, in
// canvas pixels. An object's rect is relative to its parent's rect; its
// localPosition is an extra offset (what move tweens change) and its
// localScale scales it and its children about the centre of its rect.
#pragma once

#include "platform/core/Math.hpp"

namespace Platform {

class SceneObject;

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

// Scale then translate: canvas point = offset + scale × local point.
struct CanvasTransform {
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};

    Vector2 Apply(Vector2 local) const {
        return {offset.x + scale.x * local.x, offset.y + scale.y * local.y};
    }
    // This transform applied after `inner`.
    CanvasTransform Then(const CanvasTransform& inner) const;
};

// Maps points of the object's own rect (0..width, 0..height) to the canvas,
// taking every ancestor's rect, offset and scale into account.
CanvasTransform CanvasTransformOf(const SceneObject& object);
// The object's rect as drawn on the canvas (width or height may be 0 when scaled to nothing;
// a negative scale is drawn mirrored, and the rect is normalised to a positive size).
Rect CanvasRectOf(const SceneObject& object);
bool Contains(const Rect& rect, Vector2 point);
// The overlap of two rects; empty (0 size) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

// The centre of the object's drawn rect on the canvas.
Vector2 CanvasCentreOf(const SceneObject& object);
// The localPosition that puts the object's centre on `canvasPoint` (what a
// move to a place on screen tweens to); its z is kept.
Vector3 LocalPositionForCanvasCentre(const SceneObject& object, Vector2 canvasPoint);

}  // namespace Platform

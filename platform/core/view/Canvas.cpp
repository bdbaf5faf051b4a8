// Canvas geometry of scene objects: where an object's rect lands once its
// ancestors' rects, offsets and scales are applied.
#include "platform/core/view/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.hpp"

namespace Platform {

CanvasTransform CanvasTransform::Then(const CanvasTransform& inner) const {
    return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, Apply(inner.offset)};
}

CanvasTransform CanvasTransformOf(const SceneObject& object) {
    // The object's own map into its parent's rect space: to its rect corner
    // plus offset, scaled about its rect's centre.
    const Rect& r = object.rect;
    const Vector3& s = object.localScale;
    const float cx = r.width / 2;
    const float cy = r.height / 2;
    CanvasTransform own;
    own.scale = {s.x, s.y};
    own.offset = {r.x + object.localPosition.x + cx - s.x * cx,
                  r.y + object.localPosition.y + cy - s.y * cy};
    const SceneObject* parent = object.GetParent();
    return parent == nullptr ? own : CanvasTransformOf(*parent).Then(own);
}

Rect CanvasRectOf(const SceneObject& object) {
    const CanvasTransform t = CanvasTransformOf(object);
    const Vector2 a = t.Apply({0, 0});
    const Vector2 b = t.Apply({object.rect.width, object.rect.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Contains(const Rect& rect, Vector2 point) {
    return point.x >= rect.x && point.y >= rect.y && point.x < rect.x + rect.width &&
           point.y < rect.y + rect.height;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) {
        return {x0, y0, 0, 0};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 CanvasCentreOf(const SceneObject& object) {
    const Rect r = CanvasRectOf(object);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

Vector3 LocalPositionForCanvasCentre(const SceneObject& object, Vector2 canvasPoint) {
    // The centre moves one for one with localPosition, times the parents' scale.
    const CanvasTransform parent =
        object.GetParent() != nullptr ? CanvasTransformOf(*object.GetParent()) : CanvasTransform{};
    const Vector2 now = CanvasCentreOf(object);
    const auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {object.localPosition.x + divide(canvasPoint.x - now.x, parent.scale.x),
            object.localPosition.y + divide(canvasPoint.y - now.y, parent.scale.y),
            object.localPosition.z};
}

}  // namespace Platform

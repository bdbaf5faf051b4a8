// Presses on the canvas: the topmost thing under the point, in the reverse of
// the draw order, and the button it belongs to.
#include "platform/core/view/HitTest.hpp"

#include <cmath>

#include "platform/core/Button.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/core/view/ScrollView.hpp"

namespace Platform {
namespace {

// A depth-first walk carries each object's transform down the tree and tries children before their
// parent and later siblings before earlier ones, so the first hit is the one on top. HitTest then
// climbs from that object through its ancestors to find the button and the scroll view, and
// PressAt clicks that button. Nothing is kept between calls: each works from the rects, positions
// and scales of the moment.
template <class T>
T* Enabled(const SceneObject& object) {
    T* c = object.GetComponent<T>();
    return c != nullptr && c->enabled ? c : nullptr;
}

bool TakesPresses(const SceneObject& object) {
    if (Enabled<Button>(object) != nullptr) {
        return true;
    }
    const Image* image = Enabled<Image>(object);
    return image != nullptr && image->blocksInput;
}

// The topmost object under the point in this subtree, or null.
SceneObject* Topmost(SceneObject& object, const CanvasTransform& parent, Vector2 point) {
    if (!object.IsActiveSelf()) {
        return nullptr;
    }
    const Rect& r = object.rect;
    const Vector3& s = object.localScale;
    // A zero scale leaves the whole subtree without area, so it is skipped.
    if (s.x == 0 || s.y == 0) {
        return nullptr;
    }
    const float cx = r.width / 2;
    const float cy = r.height / 2;
    // Scaling is about the rect's centre: with width 100 and scale 2, cx is 50 and the shift is 50
    // - 100 = -50, so the object spans -50..150 around its unscaled left edge.
    const CanvasTransform t = parent.Then({{s.x, s.y},
                                           {r.x + object.localPosition.x + cx - s.x * cx,
                                            r.y + object.localPosition.y + cy - s.y * cy}});
    const Vector2 a = t.Apply({0, 0});
    const Vector2 b = t.Apply({r.width, r.height});
    // A negative scale swaps the corners, hence the min and abs.
    const Rect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                    std::abs(b.y - a.y)};
    const bool inside = Contains(rect, point);
    const ScrollView* scroll = Enabled<ScrollView>(object);
    // Children may reach outside their parent's rect and are still tried; only an enabled,
    // clipping scroll view cuts its subtree off.
    if (inside || scroll == nullptr || !scroll->clip) {
        const auto& children = object.GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (SceneObject* hit = Topmost(**it, t, point)) {
                return hit;
            }
        }
    }
    return inside && TakesPresses(object) ? &object : nullptr;
}

}  // namespace

HitResult HitTest(const Scene& scene, Vector2 canvasPoint) {
    HitResult result;
    const auto& roots = scene.GetRoots();
    for (auto it = roots.rbegin(); it != roots.rend() && result.object == nullptr; ++it) {
        result.object = Topmost(**it, {}, canvasPoint);
    }
    if (result.object == nullptr) {
        return result;
    }
    // The nearest button takes the press; a non-interactable one swallows it.
    bool buttonFound = false;
    // The climb goes on past the button because the scroll view may sit higher. buttonFound, not
    // result.button, ends the button search: a non-interactable button leaves the result null, and
    // an outer button must not get its press.
    for (SceneObject* o = result.object; o != nullptr; o = o->GetParent()) {
        if (Button* button = Enabled<Button>(*o); button != nullptr && !buttonFound) {
            buttonFound = true;
            result.button = button->interactable ? button : nullptr;
        }
        if (result.scroll == nullptr) {
            result.scroll = Enabled<ScrollView>(*o);
        }
    }
    return result;
}

bool PressAt(const Scene& scene, Vector2 canvasPoint) {
    const HitResult hit = HitTest(scene, canvasPoint);
    if (hit.button == nullptr) {
        return false;
    }
    hit.button->Click();
    return true;
}

}  // namespace Platform

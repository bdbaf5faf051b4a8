// Which button a press on the canvas reaches: the topmost active object under
// the point that takes presses (a button or an image that blocks input), in
// reverse draw order, then the nearest button among it and its ancestors. A
// press outside a clipping scroll view does not reach its content.
#pragma once

#include "platform/core/Math.hpp"

namespace Platform {

class Button;
class Scene;
class SceneObject;
class ScrollView;

struct HitResult {
    SceneObject* object = nullptr;  // the topmost object that took the press
    Button* button = nullptr;       // the button it goes to; null when none or not interactable
    ScrollView* scroll =
        nullptr;  // the innermost scroll view under the point, for drags and wheels
};

HitResult HitTest(const Scene& scene, Vector2 canvasPoint);

// Clicks the button the press reaches; false when none took it.
bool PressAt(const Scene& scene, Vector2 canvasPoint);

}  // namespace Platform

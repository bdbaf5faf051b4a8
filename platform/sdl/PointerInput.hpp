// The mouse (or a finger) on the canvas: a tap clicks the button it went
// down on when it is lifted over that same button; a press that moves
// further than a few pixels on a scroll view drags it instead; the wheel
// scrolls the view under the pointer. Free of SDL so it is tested alone.
#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

namespace Platform {

class Button;
class Scene;
class ScrollView;
class SceneObject;

class PointerInput {
public:
    // Canvas pixels a press may move and still be a tap.
    static constexpr float kTapSlop = 24;
    // Canvas pixels one wheel step scrolls.
    static constexpr float kWheelStep = 120;
    // A button under the finger is drawn this much smaller until it is let go.
    static constexpr float kPressedScale = 0.94f;

    void Down(const Scene& scene, Vector2 canvasPoint);
    void Move(Vector2 canvasPoint);
    // True when the release clicked a button.
    bool Up(const Scene& scene, Vector2 canvasPoint);
    void Wheel(const Scene& scene, Vector2 canvasPoint, float steps);
    // The back key (Escape, a phone's back): clicks the backdrop on top, the
    // button that covers the whole canvas under everything a pop-up shows,
    // which closes that pop-up; true when there was one. Nothing else is pressed.
    bool Back(const Scene& scene);

    bool IsDown() const { return down_; }
    bool IsDragging() const { return dragging_; }

private:
    bool down_ = false;
    bool dragging_ = false;
    Vector2 start_;
    Vector2 last_;
    Ref<Button> pressed_;
    Ref<ScrollView> scroll_;
    // The pressed button's object and its scale before the press look.
    Ref<SceneObject> sunk_;
    Vector3 sunkScale_;
    void Sink(Button* button);
    void Lift();
};

}  // namespace Platform

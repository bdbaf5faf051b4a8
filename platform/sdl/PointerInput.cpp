// Taps, drags and the wheel turned into clicks and scrolling.
#include "platform/sdl/PointerInput.hpp"

#include "platform/core/Button.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/HitTest.hpp"
#include "platform/core/view/ScrollView.hpp"

namespace Platform {

// Starts a press and forgets the last one. What lies under the point is looked up once, here; Move
// and Up work from the button and scroll view remembered now.
void PointerInput::Down(const Scene& scene, Vector2 p) {
    const HitResult hit = HitTest(scene, p);
    down_ = true;
    dragging_ = false;
    start_ = last_ = p;
    pressed_ = hit.button;
    scroll_ = hit.scroll;
    if (hit.button != nullptr) {
        hit.button->SetHeld(true);
    }
    Sink(hit.button);
}

// Lifting first matters when a button is still sunk: without it the reduced scale would be saved
// as the normal one, and a scale of 1 would go to 0.94, then 0.8836, and never come back.
void PointerInput::Sink(Button* button) {
    Lift();
    if (button == nullptr) {
        return;
    }
    SceneObject& o = button->GetSceneObject();
    sunk_ = &o;
    sunkScale_ = o.localScale;
    o.localScale = {sunkScale_.x * kPressedScale, sunkScale_.y * kPressedScale, sunkScale_.z};
}

void PointerInput::Lift() {
    if (SceneObject* o = sunk_.Get()) {
        o->localScale = sunkScale_;
    }
    sunk_ = nullptr;
}

void PointerInput::Move(Vector2 p) {
    if (!down_) {
        return;
    }
    const float dx = p.x - start_.x;
    const float dy = p.y - start_.y;
    // Squared lengths spare a root: a move of (20, 15) gives 625, over 24 * 24 = 576, and starts a
    // drag, while (20, 10) gives 500 and does not. With no scroll view under the press no drag
    // starts, however far it moves.
    if (!dragging_ && scroll_ && dx * dx + dy * dy > kTapSlop * kTapSlop) {
        dragging_ = true;
    }
    if (dragging_) {
        Lift();  // a drag is no press
        if (ScrollView* scroll = scroll_.Get()) {
            // The scroll is opposite to the pointer's step: going from y 500 to 470 passes +30.
            scroll->ScrollBy({last_.x - p.x, last_.y - p.y});
        }
    }
    // Kept up to date before a drag begins too, so the first scroll covers just the latest step
    // and not the whole way from the start.
    last_ = p;
}

bool PointerInput::Up(const Scene& scene, Vector2 p) {
    if (!down_) {
        return false;
    }
    down_ = false;
    Lift();
    Button* pressed = pressed_.Get();
    pressed_ = nullptr;
    if (pressed != nullptr) {
        pressed->SetHeld(false);
    }
    if (dragging_ || pressed == nullptr) {
        return false;
    }
    // Lifted elsewhere (or the button went away, or was covered): no click.
    if (HitTest(scene, p).button != pressed) {
        return false;
    }
    // The press is already cleared and the button's scale restored by now, so whatever the click
    // sets off finds no press under way.
    pressed->Click();
    return true;
}

void PointerInput::Wheel(const Scene& scene, Vector2 p, float steps) {
    if (ScrollView* scroll = HitTest(scene, p).scroll) {
        scroll->ScrollBy({0, -steps * kWheelStep});
    }
}

bool PointerInput::Back(const Scene& scene) {
    // Probes next to the top left corner, where a backdrop reaches but a centred panel does not.
    const HitResult hit = HitTest(scene, {1, 1});
    if (hit.button == nullptr) {
        return false;
    }
    // A button that merely sits in that corner fails this test and is not clicked.
    const Rect r = CanvasRectOf(hit.button->GetSceneObject());
    const bool backdrop =
        r.x <= 0 && r.y <= 0 && r.x + r.width >= kCanvasWidth && r.y + r.height >= kCanvasHeight;
    if (!backdrop) {
        return false;
    }
    hit.button->Click();
    return true;
}

}  // namespace Platform

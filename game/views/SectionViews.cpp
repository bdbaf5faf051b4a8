// Sliding sections, the floor's spinner and the speed selector.
#include "game/views/SectionViews.hpp"

#include <cmath>

#include "engine/core/Helpers.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ViewRelated {

void AnimateSection::GoAway() {
    if (Platform::SceneObject* o = portion.Get()) {
        o->GetScene().GetTweens().MoveTo(*o, awayPos, timeToGoTop, topGoEase);
    }
}

void AnimateSection::ComeNear() {
    if (Platform::SceneObject* o = portion.Get()) {
        o->GetScene().GetTweens().MoveTo(*o, towardsPos, timeToComeDown, topComeEase);
    }
}

void Spinner::Update() {
    Platform::SceneObject* o = stripes.Get();
    // A period of 0 must not get through: fmod by 0 gives NaN, and the stripes' position would
    // stay NaN from then on.
    if (!canSpin || o == nullptr || period <= 0) {
        return;
    }
    const float step = multiplier * pixelsPerSecond * GetTime().deltaTime;
    // Wrapped by one period so the offset stays small. With a period of 40, an x of -38 and a step
    // of 5, -43 becomes -3.
    o->localPosition.x = std::fmod(o->localPosition.x - step, period);
}

void WeekView::ResetWeek() {
    for (const ObjRef& holder : weekContentHolders) {
        // The animation ShowWeekOver started has to stop before the scale is set, or it could
        // change it again.
        PauseAnimations(holder);
        SetScale(holder, 1);
    }
    HideAll(hideWhenWeekIsIncomplete);
    HideAll(showOnCompleteWeekBeforePress);
    ShowAll(hideOnCompleteWeek);
}

void WeekView::ShowWeekOver() {
    ShowAll(hideWhenWeekIsIncomplete);
    for (const ObjRef& holder : weekContentHolders) {
        RestartAnimation(holder, "scale");
    }
    ShowAll(showOnCompleteWeekBeforePress);
    HideAll(hideOnCompleteWeek);
}

void SpinXView::ShowXView(SpinX x) {
    // All buttons are hidden before one is shown, so at most one entry is turned on; a value not
    // in the list leaves them all hidden.
    for (const XView& view : xViews) {
        Dovrak::Engine::Core::Hide(view.xButton.Get());
    }
    for (const XView& view : xViews) {
        if (view.xValue == x) {
            Dovrak::Engine::Core::Show(view.xButton.Get());
            return;
        }
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

// Small main-screen views the UI controller drives: the sliding sections,
// the gym floor's spinner and the speed selector that shows its state.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/view/Easing.hpp"

namespace Brawnex::Scripts::ViewRelated {

// Slides `portion` between two offsets from its layout place.
class AnimateSection : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef portion;
    Platform::Vector3 awayPos;
    Platform::Vector3 towardsPos;
    float timeToGoTop = 0.35f;
    float timeToComeDown = 0.35f;
    Platform::Ease topGoEase = Platform::Ease::InBack;
    Platform::Ease topComeEase = Platform::Ease::OutBack;

    void GoAway();
    void ComeNear();
};

// The turning gym floor: `multiplier` is its speed factor (0 stops it). The
// floor's stripes slide by it, which is all the turning our screen draws.
class Spinner : public Dovrak::Engine::Core::GameElement {
public:
    float multiplier = 0;
    bool canSpin = false;
    ObjRef stripes;
    float pixelsPerSecond = 60;  // at multiplier 1
    float period = 120;          // canvas pixels after which the stripes repeat

    void StartSpinning() { canSpin = true; }
    void StopSpin() { canSpin = false; }

protected:
    void Update() override;
};

// The week panel's look when a week is over: its content pulses ("scale")
// and the claim shows, until the claim resets it.
class WeekView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs weekContentHolders;
    ObjRefs hideWhenWeekIsIncomplete;
    ObjRefs showOnCompleteWeekBeforePress;
    // What says the day is still under way ("training"), which the done look replaces.
    ObjRefs hideOnCompleteWeek;

    void ResetWeek();
    void ShowWeekOver();
};

enum class SpinX : std::int32_t { X1 = 0, X2 = 1, X3 = 2, Pause = 3 };

class SpinXView : public Dovrak::Engine::Core::GameElement {
public:
    struct XView {
        SpinX xValue{};
        ObjRef xButton;
    };
    std::vector<XView> xViews;

    void ShowXView(SpinX x);
};

}  // namespace Brawnex::Scripts::ViewRelated

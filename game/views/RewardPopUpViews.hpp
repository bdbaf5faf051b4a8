// The welcome-back pop-up (time away and what it earned) and the time-machine
// panel that runs while a time travel is credited, then ends it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Subscription.hpp"

namespace Dovrak::UIPresets {
class Timer;
}

namespace Brawnex::Scripts::ViewRelated {

class OfflineSecondsViewer : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef bg;
    ObjRef topImage;
    ObjRef showObject;
    ObjRefs timeInSeconds;
    ObjRefs nonWeightElements;
    ObjRefs weightElements;
    ObjRef noThanksNonWeight;
    ObjRef noThanksWeight;
    ObjRefs staminaGainedTexts;
    ObjRefs weightGainedTexts;
    ObjRefs originalHydrationValues;
    ObjRefs increasedHydrationValues;
    ObjRefs maleImages;
    ObjRefs femaleImages;

    void ShowTime(std::int32_t seconds);
    void HideObject();
    void Bind(const ViewBinder& binder, std::string_view path);
};

// The panel shows, the spinner turns for `ttShowTime` seconds of real time,
// then the panel goes and TimeTravelComplete is sent.
class TimeTravelView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs bgs;
    ObjRef bg;
    ObjRef spinnerObject;
    ObjRef timeTravelText;
    // The visible count-down of the stay, if the panel has one.
    Platform::Ref<Dovrak::UIPresets::Timer> countdown;
    std::string secondsColor = "FFD23F";
    float spinnerStart = 1;
    float spinnerRaise = 12;
    float currentTime = 0;
    // The spinner's turning speed, read by whatever draws the spinner.
    float multiplier = 0;
    // The id of the per-frame action of the spin.
    static constexpr const char* kSpinAction = "spinnerTT";

    void StartSpinning(std::int32_t seconds);
    // When the panel has finished showing: the spin starts.
    void OnShowComplete();
    void Bind(const ViewBinder& binder, std::string_view path);

private:
    void Spin();

    Platform::Subscription spin_;  // the per-frame action of the spin, while it turns
};

}  // namespace Brawnex::Scripts::ViewRelated

// Decides when an interstitial may be asked for: only after the guided start,
// after the gap at launch, at an interval after the previous one (counted once
// the player presses again), not soon after a rewarded video, never while a
// pop-up is open, and then only a short wait after a button press.
#pragma once

#include "engine/core/Controller.hpp"
#include "platform/core/Subscription.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class InterstitialController : public Dovrak::Engine::Core::Controller {
public:
    // The update-hub action of the final wait between a press and the request.
    static constexpr const char* kWaitAndShowFS = "WaitAndShowFS";

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // Sets isFSReadyToShow from the timers, the pop-ups and the player flag;
    // arms the snooze when a pop-up is open.
    void CheckIfFSCanBeShown();
    // Checks, and asks for an interstitial when one may be shown.
    void ShowFS();

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnGameLoaded(Param);
    void OnSecondTick(Param);
    void OnButtonPressed(Param);
    void OnRewardAdClosed(Param);
    void OnInterstitialClosed(Param);
    void OnAttemptToShowInterstitial(Param);

    bool IsGuidedStartOver() const;
    void StartFinalWait();

    Platform::Subscription waitAndShowFS_;
    float finalWaitElapsed_ = 0;
};

}  // namespace Brawnex::Scripts::ControllerRelated

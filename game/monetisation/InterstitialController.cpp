/*
 * Turns ticks, button presses and ad closings into requests for an interstitial. Each tick runs
 * down the counters in the level data and recomputes isFSReadyToShow; a press while that flag is
 * set starts a final wait on the updater, after which the conditions are checked again and
 * ShowInterstitial is sent. InterstitialClosed clears the press flags and starts the next
 * interval.
 */
#include "game/monetisation/InterstitialController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GuidedStart.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Runtime.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;
using Dovrak::IdleGameEngine::IdleLevelType;

Dovrak::Engine::Core::HandlerTable InterstitialController::Handlers() const {
    using C = InterstitialController;
    using N = Notification;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {N::GameLoaded, Handle<&C::OnGameLoaded>},
        {N::SecondTick, Handle<&C::OnSecondTick>},
        {N::ButtonPressed, Handle<&C::OnButtonPressed>},
        {N::RewardAdClosed, Handle<&C::OnRewardAdClosed>},
        {N::InterstitialClosed, Handle<&C::OnInterstitialClosed>},
        {N::AttemptToShowInterstitial, Handle<&C::OnAttemptToShowInterstitial>},
    });
    return kRows;
}

bool InterstitialController::IsGuidedStartOver() const {
    return ControllerRelated::IsGuidedStartOver(*App());
}

void InterstitialController::OnGameLoaded(Param) {
    // Remote values come after GameLoaded: a run's launch gap is the one held now.
    auto* data = App()->GetLevelData();
    data->currentSecondGapOnLaunch = data->maxGapOnLaunchSeconds;
    data->currentCoolDownAfterRVSeconds = 0;
    data->isButtonPressedAfterFSClose = false;
    data->isButtonPressedAfterFSSet = false;
    data->isFSReadyToShow = false;
}

void InterstitialController::OnSecondTick(Param) {
    auto* data = App()->GetLevelData();
    // The launch gap and the interval run one after the other: with 30 and 60 left, and the player
    // having pressed, they take 90 ticks. The cool-down and the snooze below run alongside them.
    if (data->currentSecondGapOnLaunch > 0) {
        --data->currentSecondGapOnLaunch;
    } else if (data->isButtonPressedAfterFSClose && data->currentSecondsRunningForFS > 0) {
        // The interval runs only once the player has pressed since the last interstitial.
        --data->currentSecondsRunningForFS;
    }
    if (data->currentCoolDownAfterRVSeconds > 0) {
        --data->currentCoolDownAfterRVSeconds;
    }
    if (data->currentSnoozeSeconds > 0) {
        --data->currentSnoozeSeconds;
    }
    // Checked after the counters have moved, so the tick that brings the last one to zero can
    // already set the ready flag.
    CheckIfFSCanBeShown();
}

void InterstitialController::CheckIfFSCanBeShown() {
    auto* data = App()->GetLevelData();
    // Starts from false, so every early return below leaves the interstitial not ready.
    data->isFSReadyToShow = false;
    if (!IsGuidedStartOver()) {
        return;
    }
    if (data->popUps.empty()) {
        if (data->currentSecondGapOnLaunch != 0 || data->currentSecondsRunningForFS != 0 ||
            data->currentCoolDownAfterRVSeconds != 0 || data->currentSnoozeSeconds != 0) {
            return;
        }
        data->isFSReadyToShow = data->isButtonPressedAfterFSClose;
    } else if (data->currentSnoozeSeconds == 0) {
        // A pop-up that stays open re-arms the snooze each time it runs out. With a maximum of 10,
        // closing the pop-up therefore leaves between 1 and 10 ticks to wait, depending on when it
        // was last armed.
        data->currentSnoozeSeconds = data->maxSnoozeSeconds;
    }
}

void InterstitialController::OnButtonPressed(Param) {
    auto* data = App()->GetLevelData();
    if (IsGuidedStartOver() && !data->isButtonPressedAfterFSClose) {
        data->isButtonPressedAfterFSClose = true;
    }
    // The ready flag is computed from the press flag, so the first press after an interstitial
    // only starts the interval; a later press, after a check has found everything ready, starts
    // the wait.
    if (data->isButtonPressedAfterFSClose && data->isFSReadyToShow &&
        !data->isButtonPressedAfterFSSet) {
        StartFinalWait();
        // Keeps further presses from restarting the wait; InterstitialClosed or GameLoaded clears
        // it.
        data->isButtonPressedAfterFSSet = true;
    }
}

void InterstitialController::StartFinalWait() {
    auto* updates = App()->GetUpdater();
    // Removes any earlier wait first, since finalWaitElapsed_ is shared and two actions would both
    // add to it.
    updates->RemoveAction(kWaitAndShowFS);
    waitAndShowFS_.Reset();
    finalWaitElapsed_ = 0;
    waitAndShowFS_ = updates->AddAction(
        [this] {
            // Real time: a raised game speed does not shorten the wait.
            finalWaitElapsed_ += GetRuntime().GetTime().unscaledDeltaTime;
            if (finalWaitElapsed_ > App()->GetLevelData()->fsFinalWait) {
                // Ends the action before ShowFS, so the wait asks once whatever the check decides.
                waitAndShowFS_.Reset();
                ShowFS();
            }
        },
        kWaitAndShowFS, Dovrak::IdleGameEngine::UpdateType::Update);
}

void InterstitialController::ShowFS() {
    // The flag may date from the last tick, and a pop-up may have opened during the wait, so the
    // conditions are worked out afresh.
    CheckIfFSCanBeShown();
    if (App()->GetLevelData()->isFSReadyToShow) {
        App()->Notify(Notification::ShowInterstitial);
    }
}

void InterstitialController::OnRewardAdClosed(Param) {
    auto* data = App()->GetLevelData();
    // Cleared at once, so a press before the next tick cannot start a wait on the old value; the
    // cool-down then holds back later checks.
    data->isFSReadyToShow = false;
    data->currentCoolDownAfterRVSeconds = data->maxCoolDownAfterRVSeconds;
}

void InterstitialController::OnInterstitialClosed(Param) {
    auto* data = App()->GetLevelData();
    data->isButtonPressedAfterFSClose = false;
    data->isButtonPressedAfterFSSet = false;
    data->isFSReadyToShow = false;
    data->currentSecondsRunningForFS = data->maxFSSeconds;
}

void InterstitialController::OnAttemptToShowInterstitial(Param) {
    ShowFS();
}

}  // namespace Brawnex::Scripts::ControllerRelated

/*
 * Decides when the player is asked to rate the game, by turning game notifications into the three
 * goals of the current tier. Each goal check sets its flag on the tier and sends
 * RatingPopUpDataUpdated; the handler of that notification weighs the three flags together and
 * starts the countdown, stops it or puts the session goal further off. The countdown runs as an
 * update action and, at its end, stores the count and date of the prompt before it sends
 * RateUsShow. Apart from the countdown token and the seconds left, the state lives in the level
 * data.
 */
#include "game/controllers/RatingPopUpController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GuidedStart.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::HandlerRows;
using Dovrak::Engine::Core::HandlerTable;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::LevelCommonData;
using Dovrak::Engine::Editable::RatingPopUpData;
using Dovrak::Engine::Editable::DataRelated::PopUpType;
using Dovrak::IdleGameEngine::DateTimeUtility;
using Dovrak::IdleGameEngine::IdleLevelType;
using Dovrak::Utilities::D;

namespace {

// Counts kept in 32 bits stop at the top instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // One operand is widened first, so the sum is formed in 64 bits: 2147483647 + 1 is cut back to
    // 2147483647, where a signed 32-bit sum would be undefined.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The whole seconds of a snooze, as a count of seconds.
std::int32_t WholeSeconds(float seconds) {
    // Negated so that NaN gives 0 as well; 59.9 gives 59 and -3 gives 0. Casting NaN or a float of
    // 2^31 to int32 would be undefined, which this test and the cap below rule out.
    if (!(seconds > 0)) {
        return 0;
    }
    constexpr float kMost = 2147483520.0f;  // the largest float below 2^31
    return static_cast<std::int32_t>(std::min(std::trunc(seconds), kMost));
}

}  // namespace

HandlerTable RatingPopUpController::Handlers() const {
    using C = RatingPopUpController;
    static constexpr auto kRows = HandlerRows<C>({
        {Notification::GameLoaded, Handle<&C::OnGameLoaded>},
        {Notification::SecondTick, Handle<&C::OnSecondTick>},
        {Notification::PlayerWeightChanged, Handle<&C::OnPlayerWeightChanged>},
        {Notification::SessionSecondsAdded, Handle<&C::OnSessionSecondsAdded>},
        {Notification::RateUsHide, Handle<&C::OnRateUsHide>},
        {Notification::RatingPopUpDataUpdated, Handle<&C::OnRatingPopUpDataUpdated>},
    });
    return kRows;
}

std::optional<std::int32_t> RatingPopUpController::SecondsSince(std::string_view date) {
    // The parse serves only as a yes or no; the seconds come from a second call, made with a text
    // known to be readable.
    if (!DateTimeUtility::ParseDateText(date)) {
        return std::nullopt;
    }
    return DateTimeUtility::EvaluateSeconds(date);
}

void RatingPopUpController::OnGameLoaded(Param) {
    LevelCommonData* data = App()->GetLevelData();
    if (data->HasPlayerRated()) {
        return;
    }
    // CountDown stores this date with each prompt. While it is empty there is nothing to count
    // from, and the saved count is left as it is.
    const std::string last = data->LastRatingShown();
    if (!last.empty()) {
        // Taken afresh from the date rather than added to the saved count:
        // the saved count already holds the seconds of the earlier runs.
        const std::optional<std::int32_t> seconds = SecondsSince(last);
        if (!seconds) {
            D::LogWarning("the date of the last rating prompt \"" + last +
                              "\" cannot be read; the time since it counts from now",
                          this);
        } else if (*seconds < 0) {
            D::LogWarning("the date of the last rating prompt \"" + last +
                              "\" lies ahead of the clock; the time since it counts from now",
                          this);
        }
        if (!seconds || *seconds < 0) {
            // Counting from now keeps the next launches from losing their time too.
            data->SetLastRatingShown(DateTimeUtility::NowText());
            data->SetSecondsSinceLastRatingShown(0);
        } else {
            data->SetSecondsSinceLastRatingShown(*seconds);
        }
    }
    // Needed without a date too: the first tier's goal is held to 0 by the tuning check, so a
    // count of 0 already meets it.
    CheckSecondsGoal();
}

void RatingPopUpController::OnSecondTick(Param) {
    LevelCommonData* data = App()->GetLevelData();
    if (data->HasPlayerRated()) {
        return;
    }
    // With as many prompts shown as there are tiers, no goal is left to wait for, and the count is
    // no longer advanced each second.
    if (data->NumberOfTimeRatingPopUpShown() >=
        static_cast<std::int64_t>(data->ratingPopUpData.size())) {
        return;
    }
    if (!data->LastRatingShown().empty()) {
        data->SetSecondsSinceLastRatingShown(SaturatingAdd(data->SecondsSinceLastRatingShown(), 1));
    }
    CheckSecondsGoal();
}

void RatingPopUpController::CheckSecondsGoal() {
    LevelCommonData* data = App()->GetLevelData();
    RatingPopUpData* tier = data->GetRatingData();
    // Skipping a goal already met keeps this from notifying on each second tick while the flag
    // stays set.
    if (tier == nullptr || tier->isSecondsGoalReached) {
        return;
    }
    if (data->SecondsSinceLastRatingShown() >= tier->secondsGoal) {
        tier->isSecondsGoalReached = true;
        App()->Notify(Notification::RatingPopUpDataUpdated);
    }
}

void RatingPopUpController::OnPlayerWeightChanged(Param) {
    LevelCommonData* data = App()->GetLevelData();
    RatingPopUpData* tier = data->GetRatingData();
    const Dovrak::IdleGameEngine::IdleCommonData* idle = App()->GetIdleData();
    const Dovrak::IdleGameEngine::IdleLevel* level =
        idle == nullptr ? nullptr : idle->GetCurrentLevel();
    if (tier == nullptr || level == nullptr) {
        return;
    }
    const float lost = idle->maxWeight - level->weightOfPlayer;
    // The loss must exceed the goal: from a maxWeight of 200 with a goal of 20, a weight of 180 is
    // not enough and 179 is.
    if (lost > tier->weightGoal) {
        tier->isWeightGoalReached = true;
        App()->Notify(Notification::RatingPopUpDataUpdated);
    }
}

void RatingPopUpController::OnSessionSecondsAdded(Param) {
    LevelCommonData* data = App()->GetLevelData();
    RatingPopUpData* tier = data->GetRatingData();
    if (tier == nullptr) {
        return;
    }
    // While the goal is met, each call notifies again. That repeat is what brings the prompt up
    // for another try after a snooze.
    if (data->secondsInSession >= tier->sessionSecondsGoal) {
        tier->isSessionSecondsGoalReached = true;
        App()->Notify(Notification::RatingPopUpDataUpdated);
    }
}

void RatingPopUpController::OnRateUsHide(Param) {
    LevelCommonData* data = App()->GetLevelData();
    if (data->HasPlayerRated()) {
        return;
    }
    // Closing every pop-up sends this close too, prompt or not; only the
    // prompt's own closing restarts the count. The UI controller, later in
    // the list, takes the prompt off the open pop-ups after this.
    const auto& open = data->popUps;
    if (std::find(open.begin(), open.end(), PopUpType::RateUsPopUp) == open.end()) {
        return;
    }
    // Only the count restarts. The stored date stays that of the showing, and the next load counts
    // from that date.
    data->SetSecondsSinceLastRatingShown(0);
}

void RatingPopUpController::OnRatingPopUpDataUpdated(Param) {
    LevelCommonData* data = App()->GetLevelData();
    RatingPopUpData* tier = data->GetRatingData();
    if (tier == nullptr) {
        return;
    }
    // An unmet goal also ends a countdown under way. After a snooze the session goal is unmet, so
    // a weight change in between cannot start the prompt.
    if (!tier->isWeightGoalReached || !tier->isSecondsGoalReached ||
        !tier->isSessionSecondsGoalReached) {
        StopCountdown();
        return;
    }
    if (IsGuidedStartOver() && data->popUps.empty()) {
        StartPrompt();
        return;
    }
    // Not now: ask again after a while more of this session.
    tier->sessionSecondsGoal =
        SaturatingAdd(tier->sessionSecondsGoal, WholeSeconds(data->snoozeRating));
    // A goal of 300 with a snooze of 60.9 s has just become 360. Clearing the flag makes the wait
    // hold until OnSessionSecondsAdded finds the new goal reached.
    tier->isSessionSecondsGoalReached = false;
}

bool RatingPopUpController::IsGuidedStartOver() const {
    return ControllerRelated::IsGuidedStartOver(*App());
}

void RatingPopUpController::StartPrompt() {
    Dovrak::IdleGameEngine::UpdateElement* updater = App()->GetUpdater();
    if (updater == nullptr) {
        D::LogError("no update hub for the countdown of the rating prompt", this);
        return;
    }
    if (updater->DoesIdExist(kCountdownId)) {
        return;  // one countdown at a time: the one under way goes on
    }
    // Set before the action is added, so that its first frame finds the full wait and not the 0
    // left by StopCountdown.
    secondsLeft_ = App()->GetLevelData()->waitBeforeShowingRatingPop;
    // The token lives in this controller, so the action never outlives it.
    countdown_ = updater->AddAction([this] { CountDown(); }, std::string(kCountdownId),
                                    Dovrak::IdleGameEngine::UpdateType::Update);
}

void RatingPopUpController::CountDown() {
    LevelCommonData* data = App()->GetLevelData();
    // Asked again on each frame, because what held when the countdown began may have changed
    // since.
    if (data->HasPlayerRated() || data->GetRatingData() == nullptr) {
        StopCountdown();
        return;
    }
    // Real time: a raised game speed does not hurry the prompt.
    secondsLeft_ -= GetTime().unscaledDeltaTime;
    if (secondsLeft_ > 0) {
        return;
    }
    if (!data->popUps.empty()) {
        // Added, not assigned, so the overshoot of the frame is kept: -0.25 left and a snooze of
        // 60 give 59.75. The action stays in place and no prompt is counted.
        secondsLeft_ += data->snoozeRating;
        return;
    }
    // The order matters: the countdown is off and the new count, date and zero are stored before
    // RateUsShow goes out, so its handlers find the prompt already recorded.
    StopCountdown();
    data->SetNumberOfTimeRatingPopUpShown(SaturatingAdd(data->NumberOfTimeRatingPopUpShown(), 1));
    data->SetLastRatingShown(DateTimeUtility::NowText());
    data->SetSecondsSinceLastRatingShown(0);
    App()->Notify(Notification::RateUsShow);
}

void RatingPopUpController::StopCountdown() {
    // Also reached with no countdown under way, since each update with an unmet goal comes here.
    countdown_.Reset();
    secondsLeft_ = 0;
}

}  // namespace Brawnex::Scripts::ControllerRelated

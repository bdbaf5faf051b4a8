// The prompt asking the player to rate the game in the store. Each prompt
// tier (`ratingPopUpData` of the level data) waits for three goals: weight
// lost, seconds since the last prompt and seconds played in this session.
// Once they are met, the guided start is over and no other pop-up is open,
// a short real-time countdown ("setUpRatingPopUp") shows the prompt, which
// arms the next tier. After the player has rated, nothing here runs again.
//
// The seconds since the last prompt are a count of the wall clock: at load
// they are taken afresh from the date of the last prompt, so the time of an
// earlier run is never counted twice; a date that cannot be read, or lies
// ahead of the clock, counts as no time and the count starts again from now.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Controller.hpp"
#include "platform/core/Subscription.hpp"

namespace Dovrak::Engine::Editable {
class LevelCommonData;
struct RatingPopUpData;
}  // namespace Dovrak::Engine::Editable

namespace Brawnex::Scripts::ControllerRelated {

class RatingPopUpController : public Dovrak::Engine::Core::Controller {
public:
    // The update action of the countdown before a prompt.
    static constexpr std::string_view kCountdownId = "setUpRatingPopUp";

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // Whole seconds on the runtime's clock since `date` (a stored date text);
    // nothing when the date cannot be read, a negative number when it lies
    // ahead of the clock.
    static std::optional<std::int32_t> SecondsSince(std::string_view date);

    // The countdown runs (its update action exists).
    bool IsCountingDown() const { return countdown_.IsActive(); }
    // Real seconds left of the countdown, while it runs.
    float SecondsLeft() const { return secondsLeft_; }

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnGameLoaded(Param);
    void OnSecondTick(Param);
    void OnPlayerWeightChanged(Param);
    void OnSessionSecondsAdded(Param);
    void OnRateUsHide(Param);
    void OnRatingPopUpDataUpdated(Param);

    // Marks the seconds goal of the tier when the count has reached it.
    void CheckSecondsGoal();
    // Adds the countdown unless it runs already.
    void StartPrompt();
    // One frame of the countdown.
    void CountDown();
    void StopCountdown();
    bool IsGuidedStartOver() const;

    Platform::Subscription countdown_;
    float secondsLeft_ = 0;
};

}  // namespace Brawnex::Scripts::ControllerRelated

// The daily-reward calendar: a new reward day is noticed when the game loads,
// days are claimed for free, after a rewarded video or for diamonds, and a
// time-based reward runs second by second while the next day stays shut.
//
// Days count on the runtime's clock from two stamps in the save. A clock set
// back counts as no day passed; a stamp that is not a date starts a new
// calendar. A claim of a day that has not come, or is not in the calendar,
// is refused without a word to the views; a diamond claim is charged only
// for a day that can be claimed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Controller.hpp"
#include "game/data/RewardData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class DailyRewardsController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // Whole reward days from a stored date to now; 0 for a date in the future.
    static std::int32_t RewardDaysSince(const std::string& date, std::int32_t secondsPerDay);

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnGameLoaded(Param);
    void OnSecondTick(Param);
    void OnClaimReward(Param);
    void OnClaimRewardDiamond(Param);
    void OnClaimRewardVideo(Param);
    void OnClaimRewardWatchedVideo(Param);

    // Opens a day left at Unlock behind a claimed one: the reward it waited for
    // ended with the last run.
    void OpenDaysLeftWaiting();
    void SetUpNewDailyRewards();
    void HandleClaimReward(std::int32_t dayIndex);
    // False when the day was refused at once: it has not come or is not in
    // the calendar.
    bool ClaimReward(std::int32_t dayIndex);
    void CheckAndUnlockNextReward(std::int32_t dayIndex);
    void HandleSecondsTick();
    // The day has come, is in the calendar and waits to be claimed.
    bool IsClaimable(std::int32_t dayIndex) const;
    void Apply(const Data::RewardData& reward);
};

}  // namespace Brawnex::Scripts::ControllerRelated

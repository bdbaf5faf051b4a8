/*
 * Turns notifications into changes of the level data and of the reward days' statuses, then tells
 * the views. Loading a game works out the current day from the saved stamps and sets which days
 * can be claimed. The free, diamond and video claims meet in HandleClaimReward, which lets
 * ClaimReward check the day and Apply pay it. What opens the next day depends on the reward: one
 * without a timer opens it at once, while a running timer leaves that to the second tick that ends
 * it. The two paths share the timer fields and lastClaimedRewardDay in the level data.
 */
#include "game/controllers/DailyRewardsController.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/DailyRewardData.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Data::RewardApplicationType;
using Data::RewardBonusType;
using Data::RewardStatus;
using Data::RewardType;
using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::IdleGameEngine::DateTimeUtility;
using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::Utilities::D;

namespace {

// Without a current runtime the draw falls back on a generator of its own. It is static, so the
// returned reference stays valid and its sequence carries on between calls instead of starting
// again.
Platform::Random& RandomSource() {
    static Platform::Random noGame;
    Platform::Runtime* runtime = Platform::Runtime::Current();
    return runtime != nullptr ? runtime->GetRandom() : noGame;
}

// The day index a view or the video protocol sent as intData[0].
bool DayFrom(const NotificationParam* param, const char* what, std::int32_t& day) {
    // The order of the tests matters: the pointer first, then the presence of the list, then its
    // length, since index 0 is read below.
    if (param == nullptr || !param->intData.IsPresent() || param->intData.empty()) {
        D::LogWarning(std::string(what) + " without a day index; ignored");
        return false;
    }
    // The index is passed on unchecked; whether such a day exists and has come is settled later by
    // IsClaimable and ClaimReward.
    day = param->intData[0];
    return true;
}

// An analytics notification of a claim: [day] and [the drawn reward's label].
void SendClaimAnalytics(Notification n, std::int32_t day, const Data::DailyRewardData& rewards) {
    NotificationParam param(Mode::intData | Mode::stringData);
    param.intData.Add(day);
    // A day without a drawn reward still adds an empty label, so the receiver finds one string
    // beside the day either way.
    const Data::RewardData* reward = rewards.DrawnReward(day);
    param.stringData.Add(reward != nullptr ? reward->id : std::string());
    Dovrak::Engine::Core::GameElement::App()->Notify(n, &param);
}

// Used after a claim attempt on a day that has come and after each check of the next day, so one
// claim may send the pair twice.
void SendUpdates() {
    auto* app = Dovrak::Engine::Core::GameElement::App();
    app->Notify(Notification::UpdateRewardView);
    app->Notify(Notification::UpdateRewardStatus);
}

}  // namespace

Dovrak::Engine::Core::HandlerTable DailyRewardsController::Handlers() const {
    using C = DailyRewardsController;
    using Dovrak::Engine::Core::Handle;
    // The rows are static, so they are built at compile time and outlive the call that returns
    // them. A handler added to the class is not reached by its notification until it has a row
    // here.
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::GameLoaded, Handle<&C::OnGameLoaded>},
        {Notification::SecondTick, Handle<&C::OnSecondTick>},
        {Notification::ClaimReward, Handle<&C::OnClaimReward>},
        {Notification::ClaimRewardDiamond, Handle<&C::OnClaimRewardDiamond>},
        {Notification::ClaimRewardVideo, Handle<&C::OnClaimRewardVideo>},
        {Notification::ClaimRewardWatchedVideo, Handle<&C::OnClaimRewardWatchedVideo>},
    });
    return kRows;
}

std::int32_t DailyRewardsController::RewardDaysSince(const std::string& date,
                                                     std::int32_t secondsPerDay) {
    // A clock set back must not count days backwards: the current day would
    // turn negative and every claim be refused.
    const std::int32_t seconds = DateTimeUtility::EvaluateSeconds(date);
    // A day length of zero is caught here too, as it would otherwise be a division by zero below.
    if (seconds <= 0 || secondsPerDay <= 0) {
        return 0;
    }
    // Integer division drops the part of a day that has begun: with 86400 seconds a day, 200000
    // seconds give 2.
    return seconds / secondsPerDay;
}

void DailyRewardsController::OnGameLoaded(Param) {
    auto* data = App()->GetLevelData();
    auto* rewards = App()->GetDailyRewardsData();
    if (rewards == nullptr) {
        return;
    }
    // Both multipliers go back to the neutral 1, the same value the end of a reward timer gives
    // them.
    data->xStaminaEnergy = 1;
    data->xSpeedPower = 1;
    const std::string last = data->LastRewardDayString();
    const std::string start = data->RewardDayStartStaring();
    // SetUpNewDailyRewards writes both stamps, so a save lacking either has no calendar that could
    // be continued.
    if (last.empty() || start.empty()) {
        SetUpNewDailyRewards();
        return;
    }
    if (!DateTimeUtility::ParseDateText(last) || !DateTimeUtility::ParseDateText(start)) {
        D::LogError("the reward calendar's dates \"" + start + "\" and \"" + last +
                        "\" cannot both be read; a new calendar starts",
                    this);
        SetUpNewDailyRewards();
        return;
    }
    const std::int32_t perDay = data->completeSecondsForOneRewardDay;
    const std::int32_t sinceLast = RewardDaysSince(last, perDay);
    const std::int32_t sinceStart = RewardDaysSince(start, perDay);
    // Set before the check for a new day, because ClaimReward and IsClaimable compare against it
    // even when this load brings no new day.
    data->currentRewardDay = sinceStart;
    // Less than a whole day since the last stamp: the statuses stay as saved, apart from a day
    // whose wait is over, and the reward view is not asked for.
    if (sinceLast < 1) {
        OpenDaysLeftWaiting();
        return;
    }
    // The stamp moves to the present moment, not to the end of a whole day, so the next new day is
    // measured from this load. The start stamp stays as it is and keeps numbering the days.
    data->SetLastRewardDayString(DateTimeUtility::NowText());
    if (sinceStart >= 2) {
        SetUpNewDailyRewards();
        data->isRewardViewToBeShown = true;
        return;
    }
    bool earlierUnclaimed = false;
    for (std::int32_t day = 0; day < sinceStart; ++day) {
        Data::DayReward* entry = rewards->Day(day);
        if (entry == nullptr || entry->rewardStatus == RewardStatus::Claimed) {
            continue;
        }
        // The earliest unclaimed day can be claimed late, and the days after it wait their turn.
        // With day 1 current and day 0 unclaimed, day 0 becomes ClaimLate and day 1 Unlock;
        // claiming day 0 then lets CheckAndUnlockNextReward open day 1.
        entry->rewardStatus = earlierUnclaimed ? RewardStatus::Unlock : RewardStatus::ClaimLate;
        earlierUnclaimed = true;
    }
    // Day gives null for an index outside the calendar, in which case there is no status to set.
    if (Data::DayReward* today = rewards->Day(sinceStart)) {
        today->rewardStatus = earlierUnclaimed ? RewardStatus::Unlock : RewardStatus::Claim;
    }
    data->isRewardViewToBeShown = true;
}

void DailyRewardsController::OpenDaysLeftWaiting() {
    // A day waits at Unlock while the reward claimed before it runs; a reward
    // never outlives its run, so after a load such a day would wait for a timer
    // that is gone. It opens as the end of that reward would have opened it.
    auto* rewards = App()->GetDailyRewardsData();
    const auto days = static_cast<std::int32_t>(rewards->actualDailyRewards.size());
    // Starts at 1 because each day is compared with the one before it; day 0 has nothing to wait
    // for.
    for (std::int32_t day = 1; day < days; ++day) {
        if (rewards->Day(day)->rewardStatus == RewardStatus::Unlock &&
            rewards->Day(day - 1)->rewardStatus == RewardStatus::Claimed) {
            D::Log("day " + std::to_string(day) +
                       " waited for a reward that ended with the last run; it opens",
                   this);
            // The claimed day is passed, not the waiting one, as the callee opens the day after
            // its argument. The search ends here, since any later waiting day now waits for the
            // one just opened.
            CheckAndUnlockNextReward(day - 1);
            return;
        }
    }
}

void DailyRewardsController::SetUpNewDailyRewards() {
    auto* data = App()->GetLevelData();
    auto* rewards = App()->GetDailyRewardsData();
    // The clock is read once for both stamps, so the day count and the wait for the next day start
    // from the same moment.
    const std::string now = DateTimeUtility::NowText();
    data->SetRewardDayStartStaring(now);
    data->SetLastRewardDayString(now);
    rewards->SetUpDailyRewards(RandomSource());
    data->currentRewardDay = 0;
    // Day 0 is opened after the draw, so the status lands on the entry of the new calendar. It
    // needs no waiting, as the current day is 0 as well.
    if (Data::DayReward* first = rewards->Day(0)) {
        first->rewardStatus = RewardStatus::Claim;
    }
    data->isRewardViewToBeShown = true;
}

void DailyRewardsController::OnSecondTick(Param) {
    HandleSecondsTick();
}

void DailyRewardsController::HandleSecondsTick() {
    auto* data = App()->GetLevelData();
    if (data->isRewardTimerOn) {
        // The timer counts ticks of one second: a value of 3 ends on the third tick, and a value
        // of 0 or less ends on the first.
        data->currentRewardTimer -= 1;
        if (data->currentRewardTimer <= 0) {
            // All timed effects are cleared whatever the reward was, which works because there is
            // a single timer. They are cleared before the next day opens, so the views told by
            // that step already find the reward ended.
            data->isRewardTimerOn = false;
            data->rewardType = RewardType::None;
            data->isUnlimitedTapper = false;
            data->xSpeedPower = 1;
            data->xStaminaEnergy = 1;
            // The claim happened many ticks ago, so its day is taken from lastClaimedRewardDay,
            // which ClaimReward stored.
            CheckAndUnlockNextReward(data->lastClaimedRewardDay);
        }
    }
    App()->Notify(Notification::UpdateRewardView);
}

void DailyRewardsController::OnClaimReward(Param param) {
    std::int32_t day = 0;
    if (DayFrom(param, "ClaimReward", day)) {
        HandleClaimReward(day);
    }
}

bool DailyRewardsController::IsClaimable(std::int32_t dayIndex) const {
    const auto* data = App()->GetLevelData();
    const Data::DayReward* day = App()->GetDailyRewardsData()->Day(dayIndex);
    // Null is tested first, as the status is read after it. With day 1 current, day 0 at ClaimLate
    // can be claimed, while day 2 cannot, whatever its status.
    return day != nullptr && dayIndex <= data->currentRewardDay &&
           (day->rewardStatus == RewardStatus::Claim ||
            day->rewardStatus == RewardStatus::ClaimLate);
}

void DailyRewardsController::OnClaimRewardDiamond(Param param) {
    std::int32_t day = 0;
    if (!DayFrom(param, "ClaimRewardDiamond", day)) {
        return;
    }
    auto* app = App();
    auto* data = app->GetLevelData();
    data->claimRewardDay = day;
    // Charged only for a day the claim will pay: a refused claim keeps the diamonds.
    if (!IsClaimable(day)) {
        // The refused claim still takes the common path, so it is logged there, and for a day that
        // has come the views are refreshed too.
        HandleClaimReward(day);
        return;
    }
    const IdleCurrency price(data->rewardClaimDiamondValue);
    // A balance equal to the price is enough: at a price of 50, having 50 leaves 0, while 49 shows
    // the notice and leaves the day unclaimed.
    if (IdleCurrency::Compare(data->Diamonds(), price) < 0) {
        app->Notify(Notification::NotEnoughDiamondsShow);
        return;
    }
    // The balance is lowered before anything is sent, so the handlers of the notifications below
    // read the new amount.
    data->SetDiamonds(data->Diamonds() - price);
    NotificationParam spend(Mode::stringData);
    spend.stringData.Add(std::to_string(data->rewardClaimDiamondValue));
    spend.stringData.Add("Reward Claimed Diamonds");
    app->Notify(Notification::HardCurrencyAnalytics, &spend);
    app->Notify(Notification::DiamondsChanged);
    SendClaimAnalytics(Notification::ClaimDailyRewardDiamondAnalytics, data->claimRewardDay,
                       *app->GetDailyRewardsData());
    HandleClaimReward(data->claimRewardDay);
}

void DailyRewardsController::OnClaimRewardVideo(Param param) {
    std::int32_t day = 0;
    if (!DayFrom(param, "ClaimRewardVideo", day)) {
        return;
    }
    auto* data = App()->GetLevelData();
    // Nothing is paid here. The day and the video's purpose are stored, and the claim follows when
    // ClaimRewardWatchedVideo arrives.
    data->claimRewardDay = day;
    data->rvType = Data::RVType::ClaimRewardVideo;
    data->rvPlacementType = Data::RewardPlacementType::ClaimReward;
    App()->Notify(Notification::ShowRewardVideo);
}

void DailyRewardsController::OnClaimRewardWatchedVideo(Param param) {
    std::int32_t day = 0;
    if (!DayFrom(param, "ClaimRewardWatchedVideo", day)) {
        return;
    }
    SendClaimAnalytics(Notification::ClaimDailyRewardVideoAnalytics,
                       App()->GetLevelData()->claimRewardDay, *App()->GetDailyRewardsData());
    HandleClaimReward(day);
}

void DailyRewardsController::HandleClaimReward(std::int32_t dayIndex) {
    if (!ClaimReward(dayIndex)) {
        return;
    }
    const auto* data = App()->GetLevelData();
    D::Log("dayIndex = " + std::to_string(dayIndex) +
               ", rewardDay = " + std::to_string(data->currentRewardDay),
           this);
    if (const Data::DayReward* next = App()->GetDailyRewardsData()->Day(dayIndex + 1)) {
        D::Log("next Reward status = " + std::to_string(static_cast<int>(next->rewardStatus)),
               this);
    }
    // A time-based reward has just started the timer in Apply, so the next day stays shut until
    // HandleSecondsTick ends it. The same holds when an earlier reward is still running.
    if (!data->isRewardTimerOn) {
        CheckAndUnlockNextReward(dayIndex);
    }
}

bool DailyRewardsController::ClaimReward(std::int32_t dayIndex) {
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* rewards = app->GetDailyRewardsData();
    Data::DayReward* day = rewards->Day(dayIndex);
    // A day outside the calendar has no reward to give: refused as one to come.
    if (dayIndex > data->currentRewardDay || day == nullptr) {
        D::LogError("Reward for day " + std::to_string(dayIndex) + " cannot be claimed on " +
                        std::to_string(data->currentRewardDay),
                    this);
        return false;
    }
    data->lastClaimedRewardDay = dayIndex;
    // Has to come before the status changes below, as it tests for Claim. A day claimed late is
    // not reported from here.
    if (day->rewardStatus == RewardStatus::Claim) {
        SendClaimAnalytics(Notification::ClaimDailyRewardAnalytics, dayIndex, *rewards);
    }
    const Data::RewardData* reward = rewards->GetCorrectData(day->indexOfReward);
    if ((day->rewardStatus == RewardStatus::Claim ||
         day->rewardStatus == RewardStatus::ClaimLate) &&
        reward != nullptr) {
        // The day is closed before the reward is paid, because Apply sends notifications: a
        // handler that looks at the day finds it claimed, and a second claim ends in the branch
        // below.
        day->rewardStatus = RewardStatus::Claimed;
        Apply(*reward);
    } else {
        D::LogError("Cannot claim day " + std::to_string(dayIndex) + " reward", this);
    }
    SendUpdates();
    return true;
}

void DailyRewardsController::Apply(const Data::RewardData& reward) {
    auto* app = App();
    auto* data = app->GetLevelData();
    // The fraction is cut off, so 2.9 pays as 2. Diamonds and multipliers use this number, while
    // time travel and popularity take the unrounded value.
    const auto whole = static_cast<std::int32_t>(reward.fData);
    data->rewardType = reward.rewardType;
    if (reward.applicationType == RewardApplicationType::TimeBased) {
        // There is one timer, so a new time-based reward replaces the remaining time of a running
        // one instead of adding to it.
        data->isRewardTimerOn = true;
        data->currentRewardTimer = static_cast<std::int32_t>(reward.tData);
        data->currentRewardValue = whole;
    }
    switch (reward.rewardType) {
        case RewardType::Diamond: {
            const IdleCurrency amount(whole);
            data->SetDiamonds(data->Diamonds() + amount);
            data->diamondsToBeAdded = amount;
            app->Notify(Notification::DiamondsChanged);
            app->Notify(Notification::DiamondsAddedShow);
            break;
        }
        case RewardType::TimeTravel: {
            // The trip is a gift, so its diamond cost is zeroed, replacing the price of any
            // earlier trip.
            data->currentTTDiamondCost = IdleCurrency();
            data->currenttt = reward.fData;
            data->currentEarningFromTT = IdleCurrency();
            if (const auto* level = app->GetIdleData()->GetCurrentLevel()) {
                const IdleCurrency seconds(reward.fData);
                // Earnings are the rate per second of the current mode times the seconds
                // travelled: 2 a second over 3600 seconds gives 7200. Without a current level they
                // stay at the zero set above. All of it is stored before TimeTravelStarted goes
                // out, so its handlers can read it.
                data->currentEarningFromTT =
                    level->mode == Dovrak::IdleGameEngine::IdleLevelType::MuscleBuilding
                        ? level->energyUnitPerSecond * seconds
                        : level->unitPerSecond * seconds;
            }
            app->Notify(Notification::CloseAllPopUp);
            app->Notify(Notification::TimeTravelStarted);
            break;
        }
        case RewardType::Speed_Power:
            if (reward.bonusType == RewardBonusType::xBonus) {
                data->xSpeedPower = whole;
            }
            break;
        case RewardType::Stamina_Energy:
            if (reward.bonusType == RewardBonusType::xBonus) {
                data->xStaminaEnergy = whole;
            }
            if (reward.bonusType == RewardBonusType::TapperUnlimited) {
                data->isUnlimitedTapper = true;
            }
            break;
        case RewardType::Popularity: {
            const IdleCurrency amount(reward.fData);
            data->popularityToBeAdded = amount;
            data->SetPopularity(data->Popularity() + amount);
            app->Notify(Notification::PopularityChanged);
            app->Notify(Notification::PopularityAddedShow);
            break;
        }
        case RewardType::Hydration:  // acts through its timer
        case RewardType::None:
            break;
    }
}

void DailyRewardsController::CheckAndUnlockNextReward(std::int32_t dayIndex) {
    auto* rewards = App()->GetDailyRewardsData();
    Data::DayReward* next = rewards->Day(dayIndex + 1);
    // A day that is still Locked has not come and is left alone, as is one that can be claimed
    // already.
    if (next != nullptr && next->rewardStatus == RewardStatus::Unlock) {
        if (const Data::DayReward* after = rewards->Day(dayIndex + 2)) {
            // The day after tells whether the opened one is late. If that day waits as well, it
            // has come too, so the opened day is ClaimLate; if it is Locked, the opened day is the
            // newest and becomes Claim. With days 1 and 2 both at Unlock, claiming day 0 makes day
            // 1 ClaimLate.
            if (after->rewardStatus == RewardStatus::Unlock) {
                next->rewardStatus = RewardStatus::ClaimLate;
            } else if (after->rewardStatus == RewardStatus::Locked) {
                next->rewardStatus = RewardStatus::Claim;
            }
        } else {
            // The last day of the calendar has no day after it to compare with and opens as Claim.
            next->rewardStatus = RewardStatus::Claim;
        }
    }
    SendUpdates();
}

}  // namespace Brawnex::Scripts::ControllerRelated

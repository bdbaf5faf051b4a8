// The daily-reward calendar on the booted main scene and the fake clock:
// launches on the same and later reward days and with the clock set back,
// late claims of immediate and timed rewards, refused claims, diamond claims
// and a relaunch while a reward runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/data/DailyRewardData.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Data = Brawnex::Scripts::Data;
using Data::RewardStatus;
using Data::RewardType;
using Dovrak::IdleGameEngine::DateTimeUtility;
using Dovrak::IdleGameEngine::IdleCurrency;
using N = Notification;
using std::chrono::hours;
using std::chrono::seconds;

// Catalogue entries of assets/tuning/daily_rewards.json the tests pin days to.
constexpr int kFiftyDiamonds = 0;
// These are positions in the catalogue, written as they are into `indexOfReward`, so reordering
// the JSON file breaks the tests that pin them.
constexpr int kTimeTravel = 3;
constexpr int kDoubleSpeed = 4;  // 2x for 300 seconds
constexpr int kDoubleStamina = 5;
constexpr int kUnlimitedTappers = 6;
constexpr int kHydration = 7;  // held full for 600 seconds
constexpr int kPopularity = 8;

// Claims travel as notifications that carry the day number, and the results are read back from the
// calendar, the level, `delivered` and `debugLog`. Boot has run once before each test body; tests
// with tables boot again for every row.
class DailyRewards : public GameFixture {
public:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }

    // Fetched on every call, so the helpers still reach the right calendar after `Relaunch` has
    // built the game again.
    Data::DailyRewardData& Calendar() { return *scene.app->GetDailyRewardsData(); }
    RewardStatus Status(int day) { return Calendar().actualDailyRewards.at(day).rewardStatus; }
    // Replaces the drawn reward of a day, so the outcome does not hang on the draw. It must run
    // before the claim, and after any relaunch that could draw a new calendar.
    void Pin(int day, int reward) { Calendar().actualDailyRewards.at(day).indexOfReward = reward; }
    // The day goes in as the first integer of the parameter. It is not checked here, so tests can
    // send days outside the calendar.
    void Send(Notification n, int day) {
        NotificationParam param(0);
        param.intData.Add(day);
        scene.app->Notify(n, &param);
    }
    // One `SecondTick` counts as one second for a running reward. The fake clock does not move, so
    // ticking never brings on a new reward day.
    void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) {
            scene.app->Notify(N::SecondTick);
        }
    }
    // Saves, closes and opens the game again `later` on the clock.
    void Relaunch(std::chrono::milliseconds later) {
        // Only what is saved here reaches the next run. The time is read before `Build` and set
        // after it, so the new run starts exactly `later` after the old one, whatever building
        // does to the clock. A negative `later` sets the clock back.
        scene.app->Notify(N::SaveGame);
        const Platform::LocalTime then = clock->Now();
        Build();
        clock->Set(then + later);
        // The frames must come after the clock is set, because the load compares the saved stamps
        // with the current time.
        Frames(5);  // the load, well inside the first second
    }
    // `from` is a size of `delivered` noted earlier, which limits the count to what came after
    // that point. Clearing the list in between would put the start beyond its end.
    std::size_t Count(Notification n, std::size_t from = 0) const {
        return static_cast<std::size_t>(
            std::count(delivered.begin() + static_cast<long>(from), delivered.end(), n));
    }
    bool LoggedPart(const std::string& part) const {
        return std::any_of(debugLog.begin(), debugLog.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }
};

TEST_F(DailyRewards, AFirstLaunchDrawsACalendarWithDayZeroToClaim) {
    ASSERT_EQ(Calendar().actualDailyRewards.size(), Calendar().dailyRewardsHolder.size());
    EXPECT_EQ(Status(0), RewardStatus::Claim);
    for (std::size_t day = 1; day < Calendar().actualDailyRewards.size(); ++day) {
        EXPECT_EQ(Status(static_cast<int>(day)), RewardStatus::Locked) << day;
    }
    EXPECT_EQ(Level().currentRewardDay, 0);
    EXPECT_TRUE(Level().isRewardViewToBeShown);
    // Both stamps hold the fake clock's time at boot, with the hour as well as the date, and later
    // launches are measured from it.
    EXPECT_EQ(Level().RewardDayStartStaring(), "12/23/2026 09:00:00");
    EXPECT_EQ(Level().LastRewardDayString(), "12/23/2026 09:00:00");
    EXPECT_EQ(Level().xSpeedPower, 1);
    EXPECT_EQ(Level().xStaminaEnergy, 1);
}

TEST_F(DailyRewards, RelaunchesFollowTheRewardDays) {
    const RewardStatus Claimed = RewardStatus::Claimed, Claim = RewardStatus::Claim,
                       Late = RewardStatus::ClaimLate, Unlock = RewardStatus::Unlock,
                       Locked = RewardStatus::Locked;
    struct Row {
        const char* name;
        bool claimDayZero;
        std::chrono::milliseconds later;
        RewardStatus day0, day1;
        int currentDay;
        bool popUpDue;
        bool newCalendar;
    };
    // Reward days are full 24-hour spans from the first stamp, not calendar dates: 20 or 23 hours
    // later is already the next date but still day 0, and 24 hours exactly is day 1. From 48 hours
    // on, day 1 has been missed and a new calendar starts, whether or not day 0 was claimed. A
    // clock set back changes nothing.
    const Row rows[] = {
        {"same day", false, hours(20), Claim, Locked, 0, false, false},
        {"same day, claimed", true, hours(23), Claimed, Locked, 0, false, false},
        {"a day later, claimed", true, hours(25), Claimed, Claim, 1, true, false},
        {"a day later, not claimed", false, hours(24), Late, Unlock, 1, true, false},
        {"two days later, claimed", true, hours(48), Claim, Locked, 0, true, true},
        {"two days later, not claimed", false, hours(70), Claim, Locked, 0, true, true},
        {"clock back a day", false, -hours(24), Claim, Locked, 0, false, false},
        {"clock back three days, claimed", true, -hours(72), Claimed, Locked, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Boot();
        // An immediate reward leaves no timer running, so the state of day 1 after the relaunch
        // depends on the elapsed time alone.
        Pin(0, kFiftyDiamonds);
        if (row.claimDayZero) {
            Send(N::ClaimReward, 0);
        }
        // Copied before the relaunch, since a changed start stamp is how the test recognises a new
        // calendar.
        const std::string start = Level().RewardDayStartStaring();
        Relaunch(row.later);
        EXPECT_EQ(Status(0), row.day0);
        EXPECT_EQ(Status(1), row.day1);
        EXPECT_EQ(Level().currentRewardDay, row.currentDay);
        EXPECT_EQ(Level().isRewardViewToBeShown, row.popUpDue);
        EXPECT_EQ(Level().RewardDayStartStaring() != start, row.newCalendar);
        if (row.popUpDue) {
            EXPECT_EQ(Level().LastRewardDayString(), DateTimeUtility::NowText());
        }
        // The next row is a new player: no save and no backup of one.
        runtime.reset();
        // The game is closed first, so nothing can still write to the folder while its entries are
        // deleted.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            std::filesystem::remove_all(entry.path());
        }
    }
}

TEST_F(DailyRewards, AStampThatIsNotADateStartsANewCalendarWithALog) {
    Send(N::ClaimReward, 0);
    // The bad stamp reaches the next run through the save that `Relaunch` makes. Day 0 was claimed
    // and only an hour passes, so with a good stamp it would still be `Claimed`; finding it at
    // `Claim` proves the restart.
    Level().SetRewardDayStartStaring("13/45/2026 99:00:00");
    Relaunch(hours(1));
    EXPECT_EQ(Status(0), RewardStatus::Claim);
    EXPECT_EQ(Level().RewardDayStartStaring(), DateTimeUtility::NowText());
    EXPECT_TRUE(Level().isRewardViewToBeShown);
    EXPECT_TRUE(LoggedPart("a new calendar starts"));
}

// Day 0 is claimed late while day 1 waits behind it.
class LateClaim : public DailyRewards {
public:
    // Skipping the claim for a whole day gives the starting state for these tests. The asserts are
    // fatal, so if the state is not reached the test body does not run.
    void SetUp() override {
        DailyRewards::SetUp();
        Relaunch(hours(24));
        ASSERT_EQ(Status(0), RewardStatus::ClaimLate);
        ASSERT_EQ(Status(1), RewardStatus::Unlock);
    }
};

TEST_F(LateClaim, AnImmediateRewardOpensTheNextDayAtOnce) {
    Pin(0, kFiftyDiamonds);
    const IdleCurrency before = Level().Diamonds();
    Send(N::ClaimReward, 0);
    EXPECT_EQ(Status(0), RewardStatus::Claimed);
    // Nothing has to run out after an immediate reward, so the waiting day becomes claimable
    // within the same notification.
    EXPECT_EQ(Status(1), RewardStatus::Claim);
    EXPECT_EQ(IdleCurrency::Compare(Level().Diamonds(), before + IdleCurrency(50)), 0);
    EXPECT_FALSE(Level().isRewardTimerOn);
}

TEST_F(LateClaim, ATimedRewardOpensTheNextDayWhenItsSecondsRunOut) {
    Pin(0, kDoubleSpeed);
    Send(N::ClaimReward, 0);
    EXPECT_EQ(Status(0), RewardStatus::Claimed);
    EXPECT_EQ(Status(1), RewardStatus::Unlock);
    EXPECT_TRUE(Level().isRewardTimerOn);
    EXPECT_EQ(Level().xSpeedPower, 2);
    EXPECT_EQ(Level().currentRewardTimer, 300);
    // The reward lasts 300 ticks: after 299 the doubled speed is still on and day 1 still waits,
    // and the next one ends both.
    Tick(299);
    EXPECT_EQ(Status(1), RewardStatus::Unlock);
    EXPECT_EQ(Level().xSpeedPower, 2);
    // Noted just before the last tick, so the single status update counted below comes from the
    // timer running out and not from the claim.
    const std::size_t from = delivered.size();
    Tick();
    EXPECT_EQ(Status(1), RewardStatus::Claim);
    EXPECT_FALSE(Level().isRewardTimerOn);
    EXPECT_EQ(Level().rewardType, RewardType::None);
    EXPECT_EQ(Level().xSpeedPower, 1);
    EXPECT_EQ(Count(N::UpdateRewardStatus, from), 1u);
}

TEST_F(LateClaim, AWatchedVideoClaimsTheDayItWasShownFor) {
    Pin(0, kPopularity);
    const std::size_t from = delivered.size();
    // Asking for a video only stores the day and the kind of video and requests the showing. The
    // claim itself needs the second notification.
    Send(N::ClaimRewardVideo, 0);
    EXPECT_EQ(Count(N::ShowRewardVideo, from), 1u);
    EXPECT_EQ(Level().rvType, Data::RVType::ClaimRewardVideo);
    EXPECT_EQ(Level().rvPlacementType, Data::RewardPlacementType::ClaimReward);
    EXPECT_EQ(Status(0), RewardStatus::ClaimLate);  // nothing until the video ends
    // The test plays the part of the finished video and hands back the stored day, which ties the
    // reward to the day it was requested for.
    Send(N::ClaimRewardWatchedVideo, Level().claimRewardDay);
    EXPECT_EQ(Count(N::ClaimDailyRewardVideoAnalytics, from), 1u);
    EXPECT_EQ(Status(0), RewardStatus::Claimed);
    EXPECT_EQ(Status(1), RewardStatus::Claim);
}

TEST_F(DailyRewards, EachRewardActsAsItsTypeSays) {
    struct Row {
        const char* name;
        int reward;
        Notification sent;  // N::None when the reward sends nothing of its own
    };
    const Row rows[] = {
        {"diamonds", kFiftyDiamonds, N::DiamondsAddedShow},
        {"time travel", kTimeTravel, N::TimeTravelStarted},
        {"double speed", kDoubleSpeed, N::None},
        {"double stamina", kDoubleStamina, N::None},
        {"unlimited tappers", kUnlimitedTappers, N::None},
        {"hydration", kHydration, N::None},
        {"popularity", kPopularity, N::PopularityAddedShow},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Booting again keeps the speed, stamina or timer of one row's reward from showing up in
        // the next row's checks.
        Boot();
        Pin(0, row.reward);
        const IdleCurrency diamonds = Level().Diamonds();
        const IdleCurrency popularity = Level().Popularity();
        const std::size_t from = delivered.size();
        Send(N::ClaimReward, 0);
        EXPECT_EQ(Status(0), RewardStatus::Claimed);
        EXPECT_EQ(Count(N::ClaimDailyRewardAnalytics, from), 1u);
        if (row.sent != N::None) {
            EXPECT_EQ(Count(row.sent, from), 1u);
        }
        const auto& reward = *Calendar().GetCorrectData(row.reward);
        EXPECT_EQ(Level().rewardType, reward.rewardType);
        // The expected timer state comes from the catalogue entry, so a reward changed between
        // immediate and timed there needs no change here.
        EXPECT_EQ(Level().isRewardTimerOn,
                  reward.applicationType == Data::RewardApplicationType::TimeBased);
        // Every row checks all the effects, not just its own, so a reward that also paid diamonds
        // or popularity by mistake would be caught.
        EXPECT_EQ(IdleCurrency::Compare(Level().Diamonds(), row.reward == kFiftyDiamonds
                                                                ? diamonds + IdleCurrency(50)
                                                                : diamonds),
                  0);
        EXPECT_EQ(IdleCurrency::Compare(Level().Popularity(), row.reward == kPopularity
                                                                  ? popularity + IdleCurrency(10)
                                                                  : popularity),
                  0);
        EXPECT_EQ(Level().xSpeedPower, row.reward == kDoubleSpeed ? 2 : 1);
        EXPECT_EQ(Level().xStaminaEnergy, row.reward == kDoubleStamina ? 2 : 1);
        EXPECT_EQ(Level().isUnlimitedTapper, row.reward == kUnlimitedTappers);
        if (row.reward == kTimeTravel) {
            // The jump is 3600 seconds, one hour, and its diamond cost equals a default amount,
            // since the reward pays for it.
            EXPECT_EQ(Level().currenttt, 3600.0f);
            EXPECT_EQ(IdleCurrency::Compare(Level().currentTTDiamondCost, IdleCurrency()), 0);
        }
    }
}

TEST_F(DailyRewards, ADayNotYetComeOrOutsideTheCalendarIsRefusedSilently) {
    // The size is the first index past the last day. Together with -1 it probes both ends of the
    // range, while days 1 and 2 exist but are still locked.
    const int outside = static_cast<int>(Calendar().actualDailyRewards.size());
    Level().SetDiamonds(IdleCurrency(100));
    for (Notification how : {N::ClaimReward, N::ClaimRewardDiamond}) {
        for (int day : {1, 2, outside, -1}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(how)) + " day " + std::to_string(day));
            // Cleared on each pass, so the log line found below has to come from this very
            // attempt.
            debugLog.clear();
            const std::size_t from = delivered.size();
            Send(how, day);
            EXPECT_EQ(Status(0), RewardStatus::Claim);
            EXPECT_EQ(Status(1), RewardStatus::Locked);
            // "Silently" is meant for the player: no view, status or balance notification goes
            // out, and only the debug log records the refusal.
            EXPECT_EQ(Count(N::UpdateRewardView, from), 0u);
            EXPECT_EQ(Count(N::UpdateRewardStatus, from), 0u);
            EXPECT_EQ(Count(N::DiamondsChanged, from), 0u);
            EXPECT_EQ(IdleCurrency::Compare(Level().Diamonds(), IdleCurrency(100)), 0);
            EXPECT_TRUE(LoggedPart("cannot be claimed on 0"));
        }
    }
}

TEST_F(DailyRewards, DiamondClaims) {
    const int price = Level().rewardClaimDiamondValue;
    // A price of zero would make the charged and uncharged rows look alike and the short balance
    // negative.
    ASSERT_GT(price, 0);
    struct Row {
        const char* name;
        int balance;
        bool claimedBefore;
        int balanceAfter;
        bool claimed;
        Notification told;
    };
    // A balance equal to the price is enough, and one diamond less is refused with nothing taken.
    // Where the claim succeeds, exactly the price goes: 17 leaves 7 at a price of 10.
    const Row rows[] = {
        {"exact balance", price, false, 0, true, N::HardCurrencyAnalytics},
        {"more than enough", price + 7, false, 7, true, N::ClaimDailyRewardDiamondAnalytics},
        {"one short", price - 1, false, price - 1, false, N::NotEnoughDiamondsShow},
        // Already taken: the claim is refused, so nothing is charged.
        {"already claimed", price * 3, true, price * 3, true, N::UpdateRewardStatus},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Boot();
        Pin(0, kPopularity);  // pays no diamonds: the balance shows only the charge
        if (row.claimedBefore) {
            Send(N::ClaimReward, 0);
        }
        // Set after the earlier claim, so every row starts from the balance in its table. `from`
        // is noted afterwards too, so that claim's own notifications are not counted.
        Level().SetDiamonds(IdleCurrency(row.balance));
        const std::size_t from = delivered.size();
        Send(N::ClaimRewardDiamond, 0);
        // The amount's own rounding leaves 17 - 10 a hair under 7; 0 stays exact.
        EXPECT_NEAR(Level().Diamonds().RealValue(), row.balanceAfter, 1e-9);
        EXPECT_EQ(Status(0) == RewardStatus::Claimed, row.claimed);
        // The requested day is stored even when the claim is then refused.
        EXPECT_EQ(Level().claimRewardDay, 0);
        EXPECT_GE(Count(row.told, from), 1u);
        // The spending event must appear once when diamonds were taken and not at all otherwise,
        // so the expected count follows from the change in balance.
        EXPECT_EQ(Count(N::HardCurrencyAnalytics, from), row.balanceAfter != row.balance ? 1u : 0u);
        if (row.claimedBefore) {
            EXPECT_TRUE(LoggedPart("Cannot claim day 0 reward"));
        }
    }
}

// Day 0 claimed late with a timed reward keeps day 1 waiting; the reward ends
// with the run, so the next launch of the same reward day opens day 1.
TEST_F(DailyRewards, ADayWaitingForARewardOfTheLastRunOpensAtTheNextLaunch) {
    Relaunch(hours(24));
    ASSERT_EQ(Status(0), RewardStatus::ClaimLate);
    ASSERT_EQ(Status(1), RewardStatus::Unlock);
    Pin(0, kDoubleStamina);
    Send(N::ClaimReward, 0);
    ASSERT_TRUE(Level().isRewardTimerOn);
    ASSERT_EQ(Status(1), RewardStatus::Unlock);
    // Thirty seconds stay within the same reward day, so day 1 can only have opened because the
    // launch found its predecessor claimed and no reward running.
    Relaunch(seconds(30));
    EXPECT_EQ(Status(0), RewardStatus::Claimed);
    EXPECT_EQ(Status(1), RewardStatus::Claim);
    // Only the waiting day opens; the one after it must still wait for its own reward day.
    EXPECT_EQ(Status(2), RewardStatus::Locked);
}

TEST_F(DailyRewards, ARewardRunningWhenTheGameClosesEndsWithIt) {
    Pin(0, kDoubleStamina);
    Send(N::ClaimReward, 0);
    ASSERT_EQ(Level().xStaminaEnergy, 2);
    Relaunch(seconds(30));
    // The doubled stamina would outlast a timer that was lost with the run, so the launch has to
    // put the multipliers, the timer flag and the reward type back together.
    EXPECT_EQ(Level().xStaminaEnergy, 1);
    EXPECT_EQ(Level().xSpeedPower, 1);
    EXPECT_FALSE(Level().isRewardTimerOn);
    EXPECT_EQ(Level().rewardType, RewardType::None);
    EXPECT_EQ(Status(0), RewardStatus::Claimed);
    // The calendar does survive the relaunch: the day stays claimed and keeps the pinned reward.
    // Only the running effect is dropped.
    EXPECT_EQ(Calendar().actualDailyRewards.at(0).indexOfReward, kDoubleStamina);
}

}  // namespace

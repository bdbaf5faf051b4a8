// The daily-reward calendar on the play screen: the picture and texts of each
// kind of reward, a week of cards in every status, the buttons a player
// presses on a card and what the controller makes of them, and the gift
// button's running-reward timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/DailyRewardData.hpp"
#include "game/views/DailyRewardViews.hpp"

namespace {

using Brawnex::Scripts::Data::DayReward;
using Brawnex::Scripts::Data::RewardApplicationType;
using Brawnex::Scripts::Data::RewardBonusType;
using Brawnex::Scripts::Data::RewardData;
using Brawnex::Scripts::Data::RewardStatus;
using Brawnex::Scripts::Data::RewardType;
using Brawnex::Scripts::ViewRelated::AmountText;
using Brawnex::Scripts::ViewRelated::DurationText;
using Brawnex::Scripts::ViewRelated::RewardViewType;
using Brawnex::Scripts::ViewRelated::ViewTypeOf;
using Dovrak::Engine::Core::Notification;
using Dovrak::IdleGameEngine::IdleLevelType;
using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;

// Builds one catalogue row. The application type is not passed in but follows from t: above zero
// the reward is TimeBased, otherwise Immediate. So Hydration with 100 and 600 is time based, while
// Diamond with 50 and 0 is paid at once.
RewardData Reward(RewardType type, RewardBonusType bonus, float f, float t, std::string id = "") {
    RewardData r;
    r.id = std::move(id);
    r.rewardType = type;
    r.bonusType = bonus;
    r.fData = f;
    r.tData = t;
    r.applicationType = t > 0 ? RewardApplicationType::TimeBased : RewardApplicationType::Immediate;
    return r;
}

// One kind of reward with the picture expected in each game: cardio is read with FatBurning,
// muscle with MuscleBuilding.
struct PictureCase {
    RewardType type;
    RewardBonusType bonus;
    RewardViewType cardio;
    RewardViewType muscle;
};

TEST(DailyRewardPicture, FollowsTheRewardAndTheGameMode) {
    using B = RewardBonusType;
    using V = RewardViewType;
    // The first four kinds keep one picture in both games. Speed_Power and Stamina_Energy split by
    // game, but only for xBonus and TapperUnlimited; an automatic tapper or no bonus gives None,
    // which the cards must cope with as well.
    const PictureCase cases[] = {
        {RewardType::Hydration, B::None, V::Hydration, V::Hydration},
        {RewardType::Diamond, B::None, V::Diamond, V::Diamond},
        {RewardType::TimeTravel, B::None, V::TimeTravel, V::TimeTravel},
        {RewardType::Popularity, B::None, V::Popularity, V::Popularity},
        {RewardType::Speed_Power, B::xBonus, V::Speed, V::Power},
        {RewardType::Speed_Power, B::TapperUnlimited, V::UnlimitedSpeedTapper,
         V::UnlimitedPowerTapper},
        {RewardType::Speed_Power, B::TapperAuto, V::None, V::None},
        {RewardType::Speed_Power, B::None, V::None, V::None},
        {RewardType::Stamina_Energy, B::xBonus, V::Stamina, V::Energy},
        {RewardType::Stamina_Energy, B::TapperUnlimited, V::UnlimitedStaminaTapper,
         V::UnlimitedEnergyTapper},
        {RewardType::Stamina_Energy, B::TapperAuto, V::None, V::None},
        {RewardType::None, B::None, V::None, V::None},
    };
    for (const PictureCase& c : cases) {
        // The amount stays 2 and the time 0 in each row, so only the type, the bonus and the game
        // can change the picture.
        const RewardData r = Reward(c.type, c.bonus, 2, 0);
        // The numbers of the type and bonus in the message tell which row failed, since the loop
        // gives no other hint.
        EXPECT_EQ(ViewTypeOf(r, IdleLevelType::FatBurning), c.cardio)
            << static_cast<int>(c.type) << "/" << static_cast<int>(c.bonus);
        EXPECT_EQ(ViewTypeOf(r, IdleLevelType::MuscleBuilding), c.muscle)
            << static_cast<int>(c.type) << "/" << static_cast<int>(c.bonus);
    }
}

// The view is given next to the reward because AmountText takes both: the same amount is written
// differently from one picture to another.
struct TextCase {
    RewardData reward;
    RewardViewType view;
    std::string amount;
    std::string duration;
};

TEST(DailyRewardTexts, AmountsAreWholeSecondsOnlyWhereTheyAreTimes) {
    using B = RewardBonusType;
    using V = RewardViewType;
    // Fractions are cut, not rounded: 2.9 reads "2" and 300.7 reads "300s". A time of zero leaves
    // the bare "s". The unlimited tapper and the popularity of -1 show the reward's id instead of
    // a number, while the popularity of 10 in the fixture's week shows "10" on its card.
    const TextCase cases[] = {
        {Reward(RewardType::TimeTravel, B::None, 300, 0), V::TimeTravel, "300s", "s"},
        {Reward(RewardType::Hydration, B::None, 100, 600), V::Hydration, "100s", "600s"},
        {Reward(RewardType::Diamond, B::None, 50, 0), V::Diamond, "50", "s"},
        {Reward(RewardType::Speed_Power, B::xBonus, 2.9f, 300.7f), V::Speed, "2", "300s"},
        {Reward(RewardType::Stamina_Energy, B::TapperUnlimited, 0, 300,
                "Unlimited Stamina_Energy tapper (300)"),
         V::UnlimitedStaminaTapper, "Unlimited Stamina_Energy tapper (300)", "300s"},
        {Reward(RewardType::Popularity, B::None, -1, 0, "-1 Popularity"), V::Popularity,
         "-1 Popularity", "s"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(AmountText(c.reward, c.view), c.amount) << c.amount;
        EXPECT_EQ(DurationText(c.reward), c.duration) << c.amount;
    }
}

// Starts each test with a client chosen, the pop-ups closed and a known week in the application's
// own calendar data. The helpers change that data and read back what the cards drew from it.
class DailyRewardViewsTest : public TestSupport::PlayScreenFixture {
protected:
    // The base set-up comes first, as the scene used below belongs to it. The client is chosen
    // before anything else so that its pop-up does not stand in front of the calendar.
    void SetUp() override {
        PlayScreenFixture::SetUp();
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
        // A pop-up left open would stay in Level().popUps, which the first test expects to hold
        // the calendar alone.
        scene.app->Notify(Notification::CloseAllPopUp);
        // A week of our own: one reward of each kind the cards draw.
        auto& calendar = *scene.app->GetDailyRewardsData();
        // The order matters: days refer to these rows by position and the tests rely on it, for
        // example day 0 paying 50 diamonds, day 1 the speed bonus and day 3 the unlimited tapper.
        calendar.rewardsHolder = {
            Reward(RewardType::Diamond, RewardBonusType::None, 50, 0, "50 Diamond"),
            Reward(RewardType::Speed_Power, RewardBonusType::xBonus, 2, 300, "2x Speed_Power"),
            Reward(RewardType::TimeTravel, RewardBonusType::None, 300, 0, "300 TimeTravel"),
            Reward(RewardType::Stamina_Energy, RewardBonusType::TapperUnlimited, 0, 300,
                   "Unlimited Stamina_Energy tapper (300)"),
            Reward(RewardType::Popularity, RewardBonusType::None, 10, 0, "10 Popularity"),
            Reward(RewardType::Hydration, RewardBonusType::None, 100, 600, "100% Hydration"),
            Reward(RewardType::Speed_Power, RewardBonusType::TapperAuto, 1, 0, "Automatic"),
        };
        // Seven entries make Days()[0] to Days()[6] valid. Day and reward index are equal, so card
        // n draws row n. The statuses are not set here; a test that depends on them sets its own.
        calendar.actualDailyRewards.resize(7);
        for (int i = 0; i < 7; ++i) {
            calendar.actualDailyRewards[i].day = i;
            calendar.actualDailyRewards[i].indexOfReward = i;
        }
    }
    // Days count from 0 in the data but from 1 in the layout: Card(0) is the path ending in Day1.
    static std::string Card(int day) {
        return "PopUps/DailyRewards/Panel/Days/Day" + std::to_string(day + 1);
    }
    // Asks whether the player could see the object, so its parents must be active too. A path that
    // does not exist counts as not shown.
    bool Shown(const std::string& path) const {
        const auto* o = Object(path);
        return o != nullptr && o->IsActiveInHierarchy();
    }
    // Gives the live entries, not a copy. A write changes the calendar at once, but the cards keep
    // their old look until something redraws them.
    std::vector<DayReward>& Days() { return scene.app->GetDailyRewardsData()->actualDailyRewards; }
    // Stores the week and today's index first and notifies last, so the redraw sees both. The list
    // must not be longer than Days(), as the index is not checked.
    void SetStatuses(std::vector<RewardStatus> statuses, int today) {
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            Days()[i].rewardStatus = statuses[i];
        }
        Level().currentRewardDay = today;
        scene.app->Notify(Notification::UpdateRewardStatus);
    }
    // The one status group of the card that shows ("" when none or several do).
    std::string StatusShown(int day) const {
        std::string shown;
        int count = 0;
        for (const char* group : {"Locked", "Claim", "Unlock", "ClaimLate", "Claimed"}) {
            // Looks at the group's own flag and not at its parents, so a card's status can be read
            // while the calendar is closed.
            if (Object(Card(day) + "/" + group)->IsActiveSelf()) {
                shown = group;
                ++count;
            }
        }
        return count == 1 ? shown : "";
    }
    // Opens the calendar as a player would, through the gift button, and gives the panel half a
    // second to appear. A failed ASSERT ends only this helper; the calling test goes on with the
    // failure recorded.
    void OpenCalendar() {
        ASSERT_TRUE(Press("Gym/DailyReward/Open"));
        Seconds(0.5);
        ASSERT_TRUE(Shown("PopUps/DailyRewards/Panel"));
    }
};

TEST_F(DailyRewardViewsTest, TheGiftButtonOpensTheCalendarAndItsCrossClosesIt) {
    EXPECT_EQ(MissingObjects(), 0);
    // Compares with the authored days in dailyRewardsHolder, not with the seven entries the
    // fixture wrote into actualDailyRewards.
    EXPECT_EQ(Object("PopUps/DailyRewards/Panel/Days")->GetChildren().size(),
              scene.app->GetDailyRewardsData()->dailyRewardsHolder.size())
        << "a card for every authored day";
    OpenCalendar();
    // Comparing the whole list proves both that the calendar is registered and that it is
    // registered once, with nothing else.
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::DailyRewards});
    EXPECT_FALSE(Object("Controls")->IsActiveSelf()) << "hidden while a pop-up is open";
    ASSERT_TRUE(Press("PopUps/DailyRewards/Panel/Close"));
    EXPECT_FALSE(Object("PopUps/DailyRewards")->IsActiveSelf());
    // Closing has to undo all three effects of opening: the visible pop-up, its entry in the
    // registry and the hidden controls.
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_TRUE(Object("Controls")->IsActiveSelf());
}

TEST_F(DailyRewardViewsTest, OpeningTheCalendarDrawsTheStatusesOfNow) {
    // As after a relaunch: the calendar moved on after the cards were last drawn.
    SetStatuses(std::vector<RewardStatus>(7, RewardStatus::Locked), 0);
    // Written straight into the data with no notification, so the cards still say Locked just
    // below. Only the opening itself can then bring the new statuses up.
    Days()[0].rewardStatus = RewardStatus::ClaimLate;
    Days()[1].rewardStatus = RewardStatus::Unlock;
    EXPECT_EQ(StatusShown(0), "Locked");
    OpenCalendar();
    EXPECT_EQ(StatusShown(0), "ClaimLate");
    EXPECT_EQ(StatusShown(1), "Unlock");
}

TEST_F(DailyRewardViewsTest, EachCardShowsItsDaysRewardAndNoOtherPicture) {
    struct Expected {
        const char* picture;  // none: the reward has no picture of its own
        const char* amount;
        const char* time;
    };
    // A null time means the time text is not checked. Day 3 does run for 300 seconds, but the text
    // expected on its card is the id, which already holds that number.
    const Expected week[] = {
        {"Diamond", "50", nullptr},
        {"Speed", "2", "300s"},
        {"TimeTravel", "300s", nullptr},
        {"UnlimitedStamina", "Unlimited Stamina_Energy tapper (300)", nullptr},
        {"Popularity", "10", nullptr},
        {"Hydration", "100s", "600s"},
        {nullptr, nullptr, nullptr},  // an automatic tapper
    };
    SetStatuses(std::vector<RewardStatus>(7, RewardStatus::Locked), 0);
    OpenCalendar();
    for (int day = 0; day < 7; ++day) {
        const std::string rewards = Card(day) + "/Rewards";
        int pictures = 0;
        // Counts every active child rather than looking only for the right one, so a second
        // picture left on beside it fails the test.
        for (const auto& child : Object(rewards)->GetChildren()) {
            pictures += child->IsActiveSelf() ? 1 : 0;
        }
        const Expected& e = week[day];
        EXPECT_EQ(pictures, e.picture == nullptr ? 0 : 1) << "day " << day;
        // Without a picture there is no path to build from its name, so the count of zero is the
        // whole check for that day.
        if (e.picture == nullptr) {
            continue;
        }
        const std::string picture = rewards + "/" + e.picture;
        EXPECT_TRUE(Shown(picture)) << "day " << day;
        EXPECT_EQ(Text(picture + "/Amount"), e.amount) << "day " << day;
        if (e.time != nullptr) {
            EXPECT_EQ(Text(picture + "/Time"), e.time) << "day " << day;
        }
    }
}

TEST_F(DailyRewardViewsTest, ADayWhoseRewardIsNotInTheCatalogueShowsOnlyItsStatus) {
    // The catalogue has rows 0 to 6, so 99 points past its end. The view must report this, hide
    // the pictures and still draw the status.
    Days()[6].indexOfReward = 99;
    SetStatuses(std::vector<RewardStatus>(7, RewardStatus::Claimed), 6);
    for (const auto& picture : Object(Card(6) + "/Rewards")->GetChildren()) {
        EXPECT_FALSE(picture->IsActiveSelf()) << picture->name;
    }
    EXPECT_EQ(StatusShown(6), "Claimed");
    // The count only has to be above zero: the message may be logged again on each redraw.
    EXPECT_TRUE(std::count(debugLog.begin(), debugLog.end(),
                           "the reward of day 6 is not in the catalogue"));
}

TEST_F(DailyRewardViewsTest, TheMuscleGameShowsPowerWhereTheGymShowsSpeed) {
    // The game has to be switched before SetStatuses, because its notification is what draws the
    // cards and picks their pictures.
    Current().mode = IdleLevelType::MuscleBuilding;
    SetStatuses(std::vector<RewardStatus>(7, RewardStatus::Locked), 0);
    // The calendar is never opened here, so the pictures' own flags are read; Shown would be false
    // for all of them.
    EXPECT_TRUE(Object(Card(1) + "/Rewards/Power")->IsActiveSelf());
    EXPECT_FALSE(Object(Card(1) + "/Rewards/Speed")->IsActiveSelf());
    EXPECT_TRUE(Object(Card(3) + "/Rewards/UnlimitedEnergy")->IsActiveSelf());
}

TEST_F(DailyRewardViewsTest, EveryStatusShowsItsOwnButtonsOnly) {
    using S = RewardStatus;
    struct Case {
        const char* what;
        std::vector<RewardStatus> week;
        int today;
    };
    // Each row is a full week of seven statuses, day 0 first, with the index of today.
    const Case cases[] = {
        {"a new calendar",
         {S::Claim, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked},
         0},
        {"the first day taken, the second is today",
         {S::Claimed, S::Claim, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked},
         1},
        {"a missed day waits for a late claim, today behind it",
         {S::ClaimLate, S::Unlock, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked},
         1},
        {"a whole week taken", std::vector<S>(7, S::Claimed), 6},
    };
    // Indexed by the number of the status, so the order must match the RewardStatus enum: Locked
    // is 0, Claim 1, Unlock 2, ClaimLate 3 and Claimed 4.
    const char* names[] = {"Locked", "Claim", "Unlock", "ClaimLate", "Claimed"};
    for (const Case& c : cases) {
        // The weeks are drawn one after another on the same cards, so a group left on from the
        // previous week would make two show and StatusShown return "".
        SetStatuses(c.week, c.today);
        for (int day = 0; day < 7; ++day) {
            EXPECT_EQ(StatusShown(day), names[static_cast<int>(c.week[day])])
                << c.what << ", day " << day;
        }
    }
}

TEST_F(DailyRewardViewsTest, TodaysClaimPaysItsDiamondsAndMarksTheCardTaken) {
    SetStatuses(
        {RewardStatus::Claim, RewardStatus::Locked, RewardStatus::Locked, RewardStatus::Locked,
         RewardStatus::Locked, RewardStatus::Locked, RewardStatus::Locked},
        0);
    OpenCalendar();
    // Read just before the press, so the difference below is the claim's alone.
    const auto before = Level().Diamonds();
    ASSERT_TRUE(Press(Card(0) + "/Claim/Button"));
    Frames(2);
    EXPECT_EQ(Days()[0].rewardStatus, RewardStatus::Claimed);
    EXPECT_EQ(Level().Diamonds(), before + Dovrak::IdleGameEngine::IdleCurrency(50));
    EXPECT_EQ(StatusShown(0), "Claimed") << "redrawn on the controller's update";
    // Taking today's reward does not open tomorrow's: day 1 stays Locked, unlike the late claim in
    // the next test, which opens a day already reached.
    EXPECT_EQ(StatusShown(1), "Locked");
}

TEST_F(DailyRewardViewsTest, AMissedDayIsClaimedLateByVideoOrDiamondsOrWaitsItsTurn) {
    using S = RewardStatus;
    // Day 0 was missed and today is day 1, whose card stays at Unlock for as long as day 0 is not
    // taken.
    const std::vector<S> missed{S::ClaimLate, S::Unlock, S::Locked, S::Locked,
                                S::Locked,    S::Locked, S::Locked};
    // With diamonds: the price is charged, the day taken, the next day opens.
    SetStatuses(missed, 1);
    OpenCalendar();
    EXPECT_EQ(Text(Card(0) + "/ClaimLate/Diamonds/Price"),
              std::to_string(Level().rewardClaimDiamondValue));
    // The balance is set to exactly the price. Paying brings it to 0 and the reward adds 50, so
    // the final 50 proves both the charge and the payment.
    Level().SetDiamonds(Dovrak::IdleGameEngine::IdleCurrency(Level().rewardClaimDiamondValue));
    ASSERT_TRUE(Press(Card(0) + "/ClaimLate/Diamonds"));
    Frames(2);
    EXPECT_EQ(Days()[0].rewardStatus, S::Claimed);
    EXPECT_EQ(Days()[1].rewardStatus, S::Claim);
    EXPECT_EQ(Level().Diamonds(), Dovrak::IdleGameEngine::IdleCurrency(50))
        << "the price paid, then the day's 50 added";
    EXPECT_EQ(StatusShown(1), "Claim");
    Seconds(0.5);
    // This pop-up has to be closed before the next part presses a button on the cards beneath it.
    ASSERT_TRUE(Press("PopUps/DiamondsAdded/Panel/Ok")) << "what was added shows over the days";

    // By video: the day waits for the video's end.
    SetStatuses(missed, 1);
    // Emptied so that the ShowRewardVideo found below can only come from this press.
    delivered.clear();
    ASSERT_TRUE(Press(Card(0) + "/ClaimLate/Video"));
    Frames(1);
    // The level remembers which day the video is for, counted from 0, so 0 means the missed first
    // day.
    EXPECT_EQ(Level().claimRewardDay, 0);
    EXPECT_TRUE(Delivered(Notification::ShowRewardVideo));

    // Today's card behind the missed day says to take the earlier one first.
    scene.app->Notify(Notification::CloseAllPopUp);
    // The week is put back because the steps above changed it, and the calendar is opened afresh
    // after all pop-ups were closed.
    SetStatuses(missed, 1);
    OpenCalendar();
    ASSERT_TRUE(Press(Card(1) + "/Unlock/Button"));
    Seconds(0.5);
    EXPECT_TRUE(Shown("PopUps/CollectPreviousDay/Panel"));
    // The calendar may still be in the list below, so only the last entry is compared.
    EXPECT_EQ(Level().popUps.back(), PopUpType::CollectPreviousDayReward);
    ASSERT_TRUE(Press("PopUps/CollectPreviousDay/Panel/Ok"));
    EXPECT_FALSE(Object("PopUps/CollectPreviousDay")->IsActiveSelf());
    EXPECT_EQ(Days()[1].rewardStatus, S::Unlock) << "nothing claimed";
}

TEST_F(DailyRewardViewsTest, TheGiftButtonCountsDownTheRunningRewardWithItsPicture) {
    struct Case {
        bool on;
        RewardType type;
        const char* shown;  // the timer's picture, none without a timer
    };
    const Case cases[] = {
        {true, RewardType::Speed_Power, "Speed"},
        {true, RewardType::Stamina_Energy, "Stamina"},
        {true, RewardType::Hydration, "Water"},
        {false, RewardType::Speed_Power, nullptr},
    };
    // The timer's fields are set by hand and drawn by the notification, without waiting for the
    // controller. The last case turns the timer off after three that showed a picture, so what
    // they left on has to go.
    for (const Case& c : cases) {
        Level().isRewardTimerOn = c.on;
        Level().currentRewardTimer = 120;
        Level().rewardType = c.type;
        scene.app->Notify(Notification::UpdateRewardView);
        EXPECT_EQ(Object("Gym/DailyReward/Timer")->IsActiveSelf(), c.on);
        for (const char* picture : {"Speed", "Stamina", "Water"}) {
            // Each picture must be on exactly when it is the expected one. The null check comes
            // first, since a std::string cannot be made from a null pointer; with no timer all
            // three must be off.
            EXPECT_EQ(Object(std::string("Gym/DailyReward/Timer/") + picture)->IsActiveSelf(),
                      c.shown != nullptr && std::string(c.shown) == picture)
                << picture;
        }
        if (c.on) {
            EXPECT_EQ(Text("Gym/DailyReward/Timer/Seconds"), "120");
        }
    }
    // The muscle game's button shows its own pictures of the same rewards.
    const auto muscle = [this](const std::string& picture) {
        // Reads the same timer pictures on the muscle screen; a missing object counts as not
        // shown.
        const auto* o = Object("MuscleScreen/Screen/Gym/DailyReward/Timer/" + picture);
        return o != nullptr && o->IsActiveSelf();
    };
    Current().mode = IdleLevelType::MuscleBuilding;
    const std::pair<RewardType, const char*> muscleCases[] = {
        {RewardType::Speed_Power, "Power"},
        {RewardType::Stamina_Energy, "Energy"},
        {RewardType::Hydration, "Water"},
    };
    for (const auto& [type, shown] : muscleCases) {
        Level().isRewardTimerOn = true;
        Level().rewardType = type;
        scene.app->Notify(Notification::UpdateRewardView);
        for (const char* picture : {"Power", "Energy", "Water"}) {
            EXPECT_EQ(muscle(picture), std::string(shown) == picture) << shown << " " << picture;
        }
        // Both screens have a picture named Water, so this checks that the cardio one stays off
        // while the muscle game is being drawn.
        EXPECT_FALSE(Object("Gym/DailyReward/Timer/Water")->IsActiveSelf()) << shown;
    }
    Current().mode = IdleLevelType::FatBurning;

    // The controller counts down each second and the button follows.
    Level().isRewardTimerOn = true;
    // From 2, the first 1.05 seconds hold one tick and leave 1; the second 1.05 hold the next,
    // which reaches 0 and hides the timer. The extra 0.05 keeps the checks clear of the tick
    // itself.
    Level().currentRewardTimer = 2;
    Level().rewardType = RewardType::Speed_Power;
    Seconds(1.05);
    EXPECT_EQ(Text("Gym/DailyReward/Timer/Seconds"), "1");
    Seconds(1.05);
    EXPECT_FALSE(Object("Gym/DailyReward/Timer")->IsActiveSelf()) << "over";
}

}  // namespace

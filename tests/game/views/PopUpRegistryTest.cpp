// The registry of open pop-ups on the play screen: draw order, the group
// hidden while any is open, close-all, and which view each row shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/D.hpp"
#include "engine/editable/PopUpType.hpp"
#include "game/GameFixture.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/SectionViews.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::DataRelated::PopUpType;

// One case: the notifications are sent in order, then the list of open pop-ups, the drawing order
// and the visible objects are compared with the other fields.
struct RegistryRow {
    const char* name;
    std::vector<Notification> sent;
    std::vector<PopUpType> open;
    const char* front;  // the last child of the pop-up holder; "" to skip
    bool hiddenGroupShown;
    // The list has to be complete, because a pop-up object that is not named here is expected to
    // be hidden.
    std::vector<const char*> shown;  // pop-up objects (below PopUps/) that are up
};

class Registry : public PlayScreenFixture, public ::testing::WithParamInterface<RegistryRow> {};

// The list of open pop-ups and the objects on screen are checked separately, since they can
// differ: the loading screen stays up while the list is empty.
TEST_P(Registry, FollowsTheRowsNotifications) {
    const RegistryRow& row = GetParam();
    scene.app->Notify(Notification::CloseAllPopUp);  // the new player's client chooser
    // A leftover entry would shift the expected lists and keep the group hidden in the rows that
    // expect it back.
    ASSERT_TRUE(Level().popUps.empty());
    for (Notification n : row.sent) {
        scene.app->Notify(n);
    }
    EXPECT_EQ(Level().popUps, row.open);
    const Platform::SceneObject* holder = Object("PopUps");
    if (*row.front != '\0') {
        // Later children are drawn over earlier ones, so the pop-up raised last has to be the last
        // child of the holder.
        EXPECT_EQ(holder->GetChildren().back()->name, row.front);
    }
    EXPECT_EQ(Object("Controls")->IsActiveSelf(), row.hiddenGroupShown);
    // The group covers more than the controls; the speed selector has to follow the same rule.
    EXPECT_EQ(Object("Gym/SpeedSelector")->IsActiveSelf(), row.hiddenGroupShown);
    // Both directions are checked: a named pop-up must be up and an unnamed one must be down. The
    // object's own flag is read, so a hidden parent cannot mask a pop-up left on.
    const auto check = [&row](const Platform::SceneObject& popUp) {
        const bool expected = std::find_if(row.shown.begin(), row.shown.end(), [&](const char* s) {
                                  return popUp.name == s;
                              }) != row.shown.end();
        EXPECT_EQ(popUp.IsActiveSelf(), expected) << popUp.name;
    };
    for (const auto& child : holder->GetChildren()) {
        // The store's layout is a holder of pop-ups, not one.
        if (child->name == "StoreLayout") {
            // The notes sit one level deeper in their own holder, so that holder's children are
            // checked in place of the holder itself.
            for (const auto& popUp : child->GetChildren()) {
                if (popUp->name == "StoreNotes") {
                    for (const auto& note : popUp->GetChildren()) {
                        check(*note);
                    }
                } else {
                    check(*popUp);
                }
            }
            continue;
        }
        check(*child);
    }
    EXPECT_EQ(MissingObjects(), 0);
}

using N = Notification;
using P = PopUpType;
// The list and the drawing order are kept apart. Opening Settings, NotEnoughDiamonds and Settings
// again leaves the list as Settings, NotEnoughDiamonds, while Settings becomes the last child.
// Rows that end with nothing open leave the front empty, because no particular child has to be
// last then. The row names become test names, so they must be unique and hold no spaces or
// punctuation other than underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, Registry,
    ::testing::Values(
        RegistryRow{"TheLastOpenedIsDrawnOnTop",
                    {N::SettingsOpen, N::NotEnoughDiamondsShow},
                    {P::Settings, P::NotEnoughDiamonds},
                    "NotEnoughDiamonds",
                    false,
                    {"Settings", "NotEnoughDiamonds"}},
        RegistryRow{"OpeningAgainRaisesWithoutASecondEntry",
                    {N::SettingsOpen, N::NotEnoughDiamondsShow, N::SettingsOpen},
                    {P::Settings, P::NotEnoughDiamonds},
                    "Settings",
                    false,
                    {"Settings", "NotEnoughDiamonds"}},
        RegistryRow{"ClosingOneOfTwoKeepsTheGroupHiddenAndTheOrder",
                    {N::SettingsOpen, N::NotEnoughDiamondsShow, N::SettingsClose},
                    {P::NotEnoughDiamonds},
                    "NotEnoughDiamonds",
                    false,
                    {"NotEnoughDiamonds"}},
        RegistryRow{"ClosingTheLastShowsTheGroupAgain",
                    {N::SettingsOpen, N::SettingsClose},
                    {},
                    "",
                    true,
                    {}},
        RegistryRow{"ClosingOneNotOpenChangesNothing", {N::UnlockPopUpClose}, {}, "", true, {}},
        RegistryRow{"CloseAllLeavesTheLoadingScreenUpAndTheGroupAsItWas",
                    {N::SettingsOpen, N::ShowLoading, N::CloseAllPopUp},
                    {},
                    "",
                    false,
                    {"Loading"}},
        RegistryRow{"TheOfflinePopUpWaitsForTheTutorials", {N::ShowOfflineTimer}, {}, "", true, {}},
        RegistryRow{"ALockButtonPresentsItsExercise",
                    {N::CyclingLockButtonPressed},
                    {P::UnlockNewExercise},
                    "Unlock",
                    false,
                    {"Unlock"}},
        // Before its tutorial is done, a time travel raises the tutorial's offer view.
        RegistryRow{"ATimeTravelClosesTheOthers",
                    {N::SettingsOpen, N::TimeTravelStarted},
                    {P::TimeTravel},
                    "TimeTravelOffer",
                    false,
                    {"TimeTravel"}},
        RegistryRow{"BothNotEnoughPopUpsCloseTogether",
                    {N::NotEnoughStaminaShow, N::NotEnoughDiamondsShow, N::NotEnoughPopUpHide},
                    {},
                    "",
                    true,
                    {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlayScreenFixture, TheUnlockPopUpShowsOnlyThePressedExerciseWithItsPrice) {
    scene.app->Notify(Notification::CloseAllPopUp);
    scene.app->Notify(Notification::CyclingLockButtonPressed);
    EXPECT_TRUE(Object("PopUps/Unlock/Panel/Cycling")->IsActiveSelf());
    // The exercises share one panel, so the ones that were not pressed have to be hidden
    // explicitly.
    for (const char* other : {"CrossTraining", "Skipping", "StairClimbing"}) {
        EXPECT_FALSE(Object(std::string("PopUps/Unlock/Panel/") + other)->IsActiveSelf());
    }
    const auto* cycling = Current().GetCorrectInfo(Dovrak::IdleGameEngine::IdleUnitType::Cycling);
    ASSERT_NE(cycling, nullptr);
    auto price = cycling->unlockCost;
    EXPECT_EQ(Text("PopUps/Unlock/Panel/Cycling/Price"), price.ToShortString("#.##"));
    // No frame has run since the pop-up opened, so the panel is still at its starting scale of
    // zero.
    EXPECT_EQ(Object("PopUps/Unlock/Panel")->localScale.x, 0) << "the entrance grows it";
    // Half a second at 30 frames a second, enough for the entrance to reach full size.
    Frames(15);
    EXPECT_FLOAT_EQ(Object("PopUps/Unlock/Panel")->localScale.x, 1);
    scene.app->Notify(Notification::UnlockPopUpClose);
    EXPECT_FALSE(Object("PopUps/Unlock")->IsActiveSelf());
    // Closing resets the scale at once, without a frame in between, so the next opening can grow
    // from zero again.
    EXPECT_EQ(Object("PopUps/Unlock/Panel")->localScale.x, 0);
}

TEST_F(PlayScreenFixture, TheTimeMachineCountsDownItsStayInRealTimeThenShowsTheResult) {
    scene.app->Notify(Notification::CloseAllPopUp);
    // Both values are set before the notification that starts the stay. The show time is in
    // seconds of real time, while the travelled time of 120 appears in the title as 2 minutes.
    Level().ttShowTime = 2;
    Level().currenttt = 120;
    runtime->SetTimeScale(3);  // a raised game speed does not shorten the stay
    scene.app->Notify(Notification::TimeTravelStarted);
    EXPECT_EQ(Text("PopUps/TimeTravel/Panel/Title"),
              "Time travelling for <color=#FFD23F>2 minutes</color>");
    EXPECT_EQ(Text("PopUps/TimeTravel/Panel/Countdown/Seconds"), "2");
    // Earlier deliveries are dropped so that the checks below see only what the countdown sends.
    delivered.clear();
    // 45 frames are 1.5 s, which leaves half a second, and the label shows it rounded up as 1.
    // Counted at the tripled game speed, 4.5 s would have passed and the stay would be over.
    Frames(45);
    EXPECT_EQ(Text("PopUps/TimeTravel/Panel/Countdown/Seconds"), "1");
    EXPECT_FALSE(Delivered(Notification::TimeTravelComplete));
    // 65 frames in total are about 2.17 s, just past the two-second stay.
    Frames(20);
    EXPECT_TRUE(Delivered(Notification::TimeTravelComplete));
    // The result takes the place of the time machine in the list instead of being added to it.
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::TimeTravelFinished});
    EXPECT_FALSE(Object("PopUps/TimeTravel")->IsActiveSelf());
    EXPECT_TRUE(Object("PopUps/TimeTravelFinished")->IsActiveSelf());
    EXPECT_EQ(Text("PopUps/TimeTravelFinished/Panel/Earned"),
              Level().currentEarningFromTT.ToShortString("#.##"));
}

}  // namespace

namespace {

TEST_F(PlayScreenFixture,
       ClosingTheOfflinePopUpWithRewardsDueOpensThemJustAfterTwoAndAHalfSeconds) {
    scene.app->Notify(Notification::CloseAllPopUp);
    // The case without rewards runs first, while the list is still empty. Run second, it would
    // start with the rewards pop-up already open.
    for (bool due : {false, true}) {
        Level().isRewardViewToBeShown = due;
        // Without clearing, deliveries from an earlier step would count for this round.
        delivered.clear();
        scene.app->Notify(Notification::OfflineClosed);
        Frames(74);  // 2.47 s
        EXPECT_FALSE(Delivered(Notification::ShowDailyRewardsPopUp));
        // 77 frames are about 2.57 s, so together with the check at 74 frames the delay is pinned
        // to a narrow window around 2.5 s.
        Frames(3);
        EXPECT_EQ(Delivered(Notification::ShowDailyRewardsPopUp), due);
        // The rewards are preceded or accompanied by a close-all, and neither is sent when no
        // reward is due.
        EXPECT_EQ(Delivered(Notification::CloseAllPopUp), due);
    }
    // A single entry shows that the round without rewards opened nothing.
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::DailyRewards});
}

TEST_F(PlayScreenFixture, TheSpeedSelectorCyclesThroughItsFourStates) {
    // The two arrays are paired by index. A press on one speed shows the button of the state it
    // switches to: x1Pressed brings up X2, x3Pressed brings up Pause, and SpinPausePressed returns
    // to X1.
    const char* shown[] = {"X2", "X3", "Pause", "X1"};
    const Notification pressed[] = {Notification::x1Pressed, Notification::x2Pressed,
                                    Notification::x3Pressed, Notification::SpinPausePressed};
    for (int i = 0; i < 4; ++i) {
        scene.app->Notify(pressed[i]);
        // All four buttons are checked after each press, so an old one left visible beside the new
        // one fails.
        for (const char* x : {"X1", "X2", "X3", "Pause"}) {
            EXPECT_EQ(Object(std::string("Gym/SpeedSelector/") + x)->IsActiveSelf(),
                      std::string(x) == shown[i])
                << "after " << i << " presses: " << x;
        }
        const auto* spinner = scene.app->GetUiElements()->turntable.Get();
        // The turntable follows the button now shown, not the one pressed. After the first press
        // it turns at the x2 value, and at index 2 it has a multiplier of 0 and may not spin.
        const float expected[] = {static_cast<float>(Level().x2Spin),
                                  static_cast<float>(Level().x3Spin), 0,
                                  static_cast<float>(Level().x1Spin)};
        EXPECT_FLOAT_EQ(spinner->multiplier, expected[i]);
        EXPECT_EQ(spinner->canSpin, i != 2);
    }
}

}  // namespace

namespace {

TEST_F(PlayScreenFixture, AFinishedWeekIsClaimedFromItsPanelAndItsPopUp) {
    scene.app->Notify(Notification::CloseAllPopUp);
    EXPECT_FALSE(Object("Status/Week/Claim")->IsActiveSelf());
    // The finished week is set up by hand, with a round earning so that the payout can be checked
    // exactly. The notification comes last because the state has to be ready when it is handled.
    Current().weekPercentage = 1;
    Level().weekEarning1x = Dovrak::IdleGameEngine::IdleCurrency(200);
    scene.app->Notify(Notification::WeekCompleted);
    Frames(2);
    ASSERT_TRUE(Object("Status/Week/Claim")->IsActiveSelf());
    // The balance is read after the frames above and just before the press, so the difference is
    // the claim alone.
    const auto before = Current().unit.RealValue();
    const int week = Current().week;
    ASSERT_TRUE(Press("Status/Week/Claim"));
    Frames(15);
    EXPECT_EQ(Current().week, week + 1);
    // The claim on the panel pays already, before the pop-up is answered. The exact sum also means
    // that nothing else pays in during these 15 frames.
    EXPECT_DOUBLE_EQ(Current().unit.RealValue(), before + 200);
    EXPECT_FALSE(Object("Status/Week/Claim")->IsActiveSelf());
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::WeekClaimPopUp});
    // The pop-up names the day just trained: the claim has already counted it.
    EXPECT_EQ(Text("PopUps/WeekClaim/Panel/Body"), "You have completed\n<color=#90F682>Day " +
                                                       std::to_string(week + 1) +
                                                       "</color> of Training!");
    // The label has moved on to the next day. Starting from week 0, the claim makes it 1, the
    // pop-up says Day 1 and the label says DAY-2.
    EXPECT_EQ(Text("Status/Week/Day"), "DAY-" + std::to_string(Current().week + 1));
    // This second claim button is checked for closing the pop-up; the payout has been verified
    // before it.
    ASSERT_TRUE(Press("PopUps/WeekClaim/Panel/Claim"));
    Frames(1);
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_FALSE(Object("PopUps/WeekClaim")->IsActiveSelf());
}

}  // namespace

namespace {

TEST_F(PlayScreenFixture, TheSettingsSwitchesTurnTheSettingsAndShowTheirState) {
    scene.app->Notify(Notification::CloseAllPopUp);
    ASSERT_TRUE(Press("Top/Settings"));
    // The pop-up gets half a second to open before the switch inside it is pressed.
    Frames(15);
    ASSERT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::Settings});
    // The state is read instead of assumed, so the test holds whether music starts on or off.
    const bool before = Level().IsMusicOn();
    ASSERT_TRUE(Press("PopUps/Settings/Panel/Rows/MusicToggle/Switch"));
    Frames(1);
    EXPECT_EQ(Level().IsMusicOn(), !before);
    // On and Off are separate objects, so both are checked to rule out showing the two together or
    // neither.
    EXPECT_EQ(Object("PopUps/Settings/Panel/Rows/MusicToggle/Switch/On")->IsActiveSelf(), !before);
    EXPECT_EQ(Object("PopUps/Settings/Panel/Rows/MusicToggle/Switch/Off")->IsActiveSelf(), before);
    ASSERT_TRUE(Press("PopUps/Settings/Panel/Close"));
    Frames(1);
    EXPECT_TRUE(Level().popUps.empty());
}

}  // namespace

namespace {

TEST_F(PlayScreenFixture, TheUnlockHandPointsOnceAndThePickersHandEachTimeItOpens) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    const auto* cross =
        Current().GetCorrectInfo(Dovrak::IdleGameEngine::IdleUnitType::CrossTraining);
    const auto* cycling = Current().GetCorrectInfo(Dovrak::IdleGameEngine::IdleUnitType::Cycling);
    ASSERT_TRUE(cross != nullptr && cycling != nullptr);
    // The test relies on this order of prices. Were cycling the cheaper one, the first balance
    // would afford both and the later rise would unlock nothing further.
    ASSERT_TRUE(cross->unlockCost < cycling->unlockCost);
    Current().unit = cross->unlockCost;  // enough for cross training only
    // The balance is written straight into the state, so the notification is sent by hand to make
    // the views look at it.
    scene.app->Notify(Notification::UnitsUpdated);
    EXPECT_TRUE(Object("UnlockHand")->IsActiveSelf());
    // The second round tells the two hands apart. The picker's hand returns at each opening, while
    // the main hand stays hidden even though the balance still affords cross training.
    for (int round = 0; round < 2; ++round) {
        scene.app->Notify(Notification::ExpandExercise);
        EXPECT_FALSE(Object("UnlockHand")->IsActiveSelf());
        EXPECT_TRUE(Object("ExerciseList/Panel/CrossTraining/Hand")->IsActiveSelf()) << round;
        EXPECT_FALSE(Object("ExerciseList/Panel/Cycling/Hand")->IsActiveSelf()) << round;
        scene.app->Notify(Notification::CollapseExercise);
        scene.app->Notify(Notification::UnitsUpdated);
        EXPECT_FALSE(Object("UnlockHand")->IsActiveSelf()) << "the main hand points once";
    }
    // The main hand is held back for what it has already pointed at, not for good, so a newly
    // affordable exercise brings it out again.
    Current().unit = cycling->unlockCost;  // a further exercise becomes affordable
    scene.app->Notify(Notification::UnitsUpdated);
    EXPECT_TRUE(Object("UnlockHand")->IsActiveSelf());
}

}  // namespace

namespace {

// A game without screens (a headless run): every pop-up it opens or closes has
// no view. Each type says so once, by name, not on every close-all.
class NoScreens : public TestSupport::GameFixture {};

// Opening and closing go through the same lookup of a view that is not there. Three rounds would
// give repeated lines if the report were not limited to once for a type.
TEST_F(NoScreens, APopUpWithoutAViewIsNamedOnce) {
    Build();
    Frames(2);
    for (int i = 0; i < 3; ++i) {
        scene.app->Notify(Notification::SettingsOpen);
        scene.app->Notify(Notification::CloseAllPopUp);
    }
    const auto lines = [this](std::string_view text) {
        // A position of 0 means the line starts with the text, so a mention further inside a line
        // does not count.
        return std::count_if(debugLog.begin(), debugLog.end(),
                             [text](const std::string& line) { return line.find(text) == 0; });
    };
    // When the debug log is switched off at compile time there are no lines to count, so these
    // checks are left out.
    if constexpr (Dovrak::Utilities::kDebugLogEnabled) {
        EXPECT_EQ(lines("the pop-up view to show or hide is null: Settings has no view"), 1);
        // This pop-up is not opened by the test, so its line comes from the close-all going
        // through types that are not open.
        EXPECT_EQ(lines("the pop-up view to show or hide is null: TrainerPopUp has no view"), 1);
        // The shorter prefix would also catch a report about Settings in other words. Equal counts
        // mean there is none.
        EXPECT_EQ(lines("the pop-up view to show or hide is null: Settings"),
                  lines("the pop-up view to show or hide is null: Settings has no view"));
    }
    // The registry itself keeps working without views.
    scene.app->Notify(Notification::SettingsOpen);
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::Settings});
}

}  // namespace

// The start of a game, the choice of client and the gameplay rows that are not
// about exercising: each test boots the main scene and drives it by notification.
#include <gtest/gtest.h>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/data/TutorialData.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleLevelClientType;
using Idle::IdleUnitType;

// Does not boot in its set-up: the tests call Boot themselves, because one of them alters the data
// between Build and the first frames, and one boots anew for each of its cases.
class Gameplay : public GameFixture {
protected:
    void Send(Notification n, std::int32_t first) {
        // The parameter lives on this stack frame, so receivers may use it only until Notify
        // returns.
        NotificationParam p(0);
        p.intData.Add(first);
        scene.app->Notify(n, &p);
    }
    std::size_t Count(Notification n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }
    Idle::IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    // Amounts carry a few ulps from their steps of ten; compare as plain numbers.
    static double Plain(const IdleCurrency& amount) { return amount.RealValue(); }
};

TEST_F(Gameplay, BootReachesTheScreenSetUp) {
    Boot();
    EXPECT_TRUE(Delivered(Notification::ExerciseOrderSet));
    EXPECT_TRUE(Delivered(Notification::SetUi));
    EXPECT_TRUE(Delivered(Notification::PopulateBodyScoreView));
    EXPECT_TRUE(Level().canEvaluateOfflineTimer);
    EXPECT_TRUE(Level().isMatching);
}

// Treadmill and None are replaced by Arms, while Legs is kept. The unlocked flag is cleared first
// so that LevelChanged must set it, and one unlock is reported in each case, even when the
// selection stays.
TEST_F(Gameplay, MuscleGameStartsOnArmsUnlessAMuscleExerciseIsSelected) {
    for (auto [selected, expected] : {std::pair{IdleUnitType::Treadmill, IdleUnitType::Arms},
                                      {IdleUnitType::None, IdleUnitType::Arms},
                                      {IdleUnitType::Legs, IdleUnitType::Legs}}) {
        Boot();
        Current().mode = Idle::IdleLevelType::MuscleBuilding;
        Current().currentExercise = selected;
        Current().isDefaultMuscleExerciseUnlocked = false;
        delivered.clear();
        scene.app->Notify(Notification::LevelChanged);
        EXPECT_EQ(Current().currentExercise, expected);
        EXPECT_TRUE(Current().isDefaultMuscleExerciseUnlocked);
        EXPECT_EQ(Count(Notification::ExerciseUnlockedAnalytics), 1u);
    }
}

TEST_F(Gameplay, FirstStartWithAFemaleClientIsReportedOnce) {
    Boot();
    delivered.clear();
    Send(Notification::ClientSelected, static_cast<std::int32_t>(IdleLevelClientType::Female));
    EXPECT_EQ(Current().playerClientType, IdleLevelClientType::Female);
    EXPECT_EQ(Count(Notification::FemaleAccessedAnalytics), 1u);
    // The list is not cleared here, so a count still at 1 shows that coming back to the female
    // client reports nothing new.
    Send(Notification::ClientSelected, static_cast<std::int32_t>(IdleLevelClientType::Male));
    Send(Notification::ClientSelected, static_cast<std::int32_t>(IdleLevelClientType::Female));
    EXPECT_EQ(Count(Notification::FemaleAccessedAnalytics), 1u);
}

TEST_F(Gameplay, UnlockingAClientNeedsThePopularityAndRestartsPlay) {
    Boot();
    const auto type = IdleLevelClientType::BlackMale;
    // Refers to the client's own level, since Current() reaches it only once that client is
    // selected. The same object is checked before and after the unlock.
    Idle::IdleLevel& locked = Idle().idleLevels[static_cast<std::size_t>(Idle().GetLevel(type))];
    ASSERT_TRUE(locked.isLocked);
    const IdleCurrency cost = locked.costToUnlock;
    const std::int32_t before = Level().CurrentLevel();

    // With no popularity the press unlocks nothing and keeps the current level, yet LevelChanged
    // still arrives once.
    Level().SetPopularity(IdleCurrency(0.0));
    delivered.clear();
    Send(Notification::ClientLockedPressed, static_cast<std::int32_t>(type));
    EXPECT_EQ(Count(Notification::NotEnoughPopularityShow), 1u);
    EXPECT_EQ(Count(Notification::LevelChanged), 1u);  // the current client restarts
    EXPECT_EQ(Level().CurrentLevel(), before);
    EXPECT_TRUE(locked.isLocked);

    // The price comes from the copy made before the presses. Exactly 5 must remain, so a second
    // charge would show.
    Level().SetPopularity(cost + IdleCurrency(5.0));
    delivered.clear();
    Send(Notification::ClientLockedPressed, static_cast<std::int32_t>(type));
    EXPECT_FALSE(locked.isLocked);
    EXPECT_EQ(Current().playerClientType, type);
    EXPECT_EQ(Count(Notification::LevelChanged), 1u);  // the unlocked client starts once
    EXPECT_NEAR(Plain(Level().Popularity()), 5.0, 1e-9);
}

TEST_F(Gameplay, ClientTypesWithoutALevelChangeNothing) {
    Boot();
    const std::int32_t before = Level().CurrentLevel();
    delivered.clear();
    // 99 belongs to no level. The first choice is still recorded as made, but no level starts; the
    // later selection leaves the level number as it was.
    Send(Notification::ChooseClientInitially, 99);
    EXPECT_TRUE(Level().IsCharacterChosen());
    EXPECT_TRUE(delivered.size() <= 2u);  // the property write's DataChanged and the param
    EXPECT_FALSE(Delivered(Notification::LevelChanged));
    Send(Notification::ClientSelected, 99);
    EXPECT_EQ(Level().CurrentLevel(), before);
}

TEST_F(Gameplay, RowsThatWaitForTheTutorials) {
    Boot();
    ASSERT_FALSE(Level().IsSequentialTutorialsOver());
    delivered.clear();
    scene.app->Notify(Notification::DisabledUpgradePressed);
    EXPECT_FALSE(Delivered(Notification::TimeTravelByVideoTutorial));

    // A week already running stays running when the tutorials finish, and the trivia timer starts.
    Level().isWeekRunning = true;
    scene.app->Notify(Notification::SequentialTutorialFinished);
    EXPECT_TRUE(Level().isWeekRunning);
    EXPECT_TRUE(Delivered(Notification::StartTriviaTimer));
}

TEST_F(Gameplay, CheatAddsPopularityOnce) {
    Boot();
    Level().SetPopularity(IdleCurrency(0.0));
    // From a balance of zero a second payment would show as twice the amount.
    scene.app->Notify(Notification::CheatActivated);
    const double expected = Level().cheatPopularity;
    EXPECT_NEAR(Plain(Level().Popularity()), expected, 1e-9 * expected);
}

// The value of 40 stays set for both claims and only the kind changes, so the unchanged balance
// after the Stamina claim comes from the kind and not from an empty value.
TEST_F(Gameplay, FloatingRewardsPayOnlyTheirOwnKinds) {
    Boot();
    const IdleCurrency diamonds = Level().Diamonds();
    Level().currentRRV = Brawnex::Scripts::Data::RRVType::Stamina;
    Level().currentRRVValue = 40;
    scene.app->Notify(Notification::RRVClaimed);
    EXPECT_EQ(IdleCurrency::Compare(Level().Diamonds(), diamonds), 0);

    Level().currentRRV = Brawnex::Scripts::Data::RRVType::Diamonds;
    scene.app->Notify(Notification::RRVClaimed);
    EXPECT_NEAR(Plain(Level().Diamonds()), Plain(diamonds) + 40, 1e-9);
}

TEST_F(Gameplay, CorrectTriviaAnswerInMusclePaysEnergyHalfASecondLater) {
    Boot();
    Current().mode = Idle::IdleLevelType::MuscleBuilding;
    Current().energyUnit = IdleCurrency(0.0);
    Current().unit = IdleCurrency(0.0);
    Level().triviaReward = IdleCurrency(100);
    scene.app->Notify(Notification::AnsweredCorrect);
    // The two waits add up to 18 frames, 0.6 s, so the payment falls inside the second one. It
    // goes to energyUnit alone.
    Frames(3);  // 0.1 s
    EXPECT_EQ(Current().energyUnit.Value, 0.0);
    Frames(15);  // past 0.5 s of game time
    EXPECT_NEAR(Plain(Current().energyUnit), 100.0, 1e-9);
    EXPECT_EQ(Current().unit.Value, 0.0);
    EXPECT_TRUE(Delivered(Notification::TriviaWon));
}

TEST_F(Gameplay, TutorialPauseCountsRealTime) {
    Boot();
    scene.app->GetTutorialData()->pauseBeforeSpeedTapper = 1.0f;
    runtime->SetTimeScale(0);  // a frozen game does not freeze the pause
    delivered.clear();
    scene.app->Notify(Notification::StaminaUpgradeTutorialComplete);
    // 29 frames are just under the 1 s pause and 32 just over it. The last 60 frames check that
    // the notification is not sent again.
    Frames(29);
    EXPECT_FALSE(Delivered(Notification::StartSpeedTapper));
    Frames(3);
    EXPECT_EQ(Count(Notification::StartSpeedTapper), 1u);
    Frames(60);
    EXPECT_EQ(Count(Notification::StartSpeedTapper), 1u);
}

// Build is used without Boot so that the order can be shortened before the first frames run the
// start. One entry less gives 12 types against 13 infos: PlayGame still arrives, but
// ExerciseOrderSet does not follow.
TEST_F(Gameplay, MismatchedExerciseOrderStopsTheScreenSetUp) {
    Build();
    Level().muscleExerciseOrder.pop_back();
    Frames(3);
    EXPECT_TRUE(Delivered(Notification::PlayGame));
    EXPECT_FALSE(Delivered(Notification::ExerciseOrderSet));
    EXPECT_FALSE(Level().isMatching);
    ASSERT_FALSE(debugLog.empty());
    // Searches the whole log, because other messages may stand before or after this one.
    EXPECT_NE(std::find_if(debugLog.begin(), debugLog.end(),
                           [](const std::string& m) {
                               return m ==
                                      "Order types (12) is mismatching present info count (13)";
                           }),
              debugLog.end());
}

}  // namespace

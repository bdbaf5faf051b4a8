// The exercising loop on the booted main scene: production, purchases,
// unlocks, the raised game speed and muscle repetitions.
#include <gtest/gtest.h>

#include "engine/core/NotificationParam.hpp"
#include "engine/editable/TimerData.hpp"
#include "game/GameFixture.hpp"
#include "game/controllers/GameplayController.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "idle_engine/UpdateElement.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleUnitType;

// Tests edit the level data directly, send notifications and read back the level or the delivered
// list. Boot has already added to that list, so a test that counts or orders notifications clears
// it first.
class Exercising : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
    Idle::IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    Idle::IdleHolderData& Holder() { return *scene.app->GetIdleHolderData(); }
    static double Plain(const IdleCurrency& amount) { return amount.RealValue(); }
    std::size_t Count(Notification n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }
    void Notify(Notification n) { scene.app->Notify(n); }
    // Copies the list from the first occurrence of the given notification, that one included, so
    // that a test can check what followed it. If it was never delivered, the result is empty.
    std::vector<Notification> From(Notification first) const {
        const auto it = std::find(delivered.begin(), delivered.end(), first);
        return {it, delivered.end()};
    }
    // Writes the state directly instead of going through a level change. The energy gauge is
    // filled so that an empty one cannot get in the way of a start.
    void MuscleMode(IdleUnitType exercise) {
        Current().mode = Idle::IdleLevelType::MuscleBuilding;
        Current().currentExercise = exercise;
        Current().energyValue = 100;
    }
};

// In both modes the first tick adds the bare rate of 3. The second runs with the reward on and
// xStaminaEnergy at 2 and adds 12, four times the rate, for a total of 15.
TEST_F(Exercising, EverySecondAddsTheRateAndAFloatingStaminaRewardDoublesIt) {
    for (auto mode : {Idle::IdleLevelType::FatBurning, Idle::IdleLevelType::MuscleBuilding}) {
        Current().mode = mode;
        IdleCurrency& currency =
            mode == Idle::IdleLevelType::FatBurning ? Current().unit : Current().energyUnit;
        IdleCurrency& rate = mode == Idle::IdleLevelType::FatBurning
                                 ? Current().unitPerSecond
                                 : Current().energyUnitPerSecond;
        rate = IdleCurrency(3);
        currency = IdleCurrency(0.0);
        Level().isRRVOn = false;
        Notify(Notification::SecondTick);
        EXPECT_NEAR(Plain(currency), 3.0, 1e-9);
        Level().isRRVOn = true;
        Level().currentRRV = Brawnex::Scripts::Data::RRVType::Stamina;
        Level().xStaminaEnergy = 2;
        Notify(Notification::SecondTick);
        EXPECT_NEAR(Plain(currency), 3.0 + 12.0, 1e-9);
        // Factor and reward are put back, because the next pass of the loop expects the bare rate
        // again from its first tick.
        Level().xStaminaEnergy = 1;
        Level().isRRVOn = false;
    }
}

// Starts on the last row from which a step can be bought. The press charges that row's cost, moves
// to row n - 1 and takes the rate from the row that was paid for, not from the one reached.
TEST_F(Exercising, RateBoughtAtTheEndOfTheTable) {
    const auto& table = Holder().unitData.idleUnitDataList;
    const auto n = static_cast<std::int32_t>(table.size());
    Current().currentIndexOfUnit = n - 2;
    Current().unit = table[static_cast<std::size_t>(n - 2)].cost + IdleCurrency(1000);
    Notify(Notification::StaminaIncrementButtonTapped);
    EXPECT_EQ(Current().currentIndexOfUnit, n - 1);
    // The balance was a table cost plus 1000, and subtracting a large cost loses low digits, so
    // the tolerance grows with the cost.
    EXPECT_NEAR(Plain(Current().unit), 1000,
                1e-6 * Plain(table[static_cast<std::size_t>(n - 2)].cost));
    EXPECT_EQ(IdleCurrency::Compare(Current().unitPerSecond,
                                    table[static_cast<std::size_t>(n - 2)].staminaIncrement),
              0);

    // Marked complete: the press pays nothing and only completes the button.
    Current().isUnitBoostCompleted = true;
    const IdleCurrency before = Current().unit;
    delivered.clear();
    Notify(Notification::StaminaIncrementButtonTapped);
    EXPECT_EQ(IdleCurrency::Compare(Current().unit, before), 0);
    EXPECT_EQ(Count(Notification::CompleteButton), 1u);
    EXPECT_EQ(Current().currentIndexOfUnit, n - 1);
}

TEST_F(Exercising, TreadmillUpgradeFromButtonToNewSpeed) {
    auto* treadmill = Current().GetCorrectInfo(IdleUnitType::Treadmill);
    const auto& table = Holder().treadmillData.idleInfoDataList;
    treadmill->currentIndex = 0;
    Current().unit = table[0].cost + IdleCurrency(5);
    delivered.clear();
    Notify(Notification::TreadmillUpdated);
    EXPECT_EQ(treadmill->currentIndex, 1);
    EXPECT_NEAR(Plain(Current().unit), 5, 1e-9);
    // The list must match to its end: an extra, missing or reordered notification after the
    // upgrade fails the test.
    const auto sequence = From(Notification::TreadmillUpdated);
    const std::vector<Notification> expected = {
        Notification::TreadmillUpdated, Notification::UpdateInfoButton,
        Notification::IdleButtonsUpdated, Notification::UpdateExerciseSpeed};
    EXPECT_EQ(sequence, expected);
}

// The balance is twice the last cost, so lack of money cannot be why nothing is charged: no row
// follows the last. isComplete is cleared first so that its later value comes from the press.
TEST_F(Exercising, LastSpeedStepChargesNothingAndIsMarkedComplete) {
    auto* arms = Current().GetCorrectInfo(IdleUnitType::Arms);
    const auto& table = Holder().armsData.idleInfoDataList;
    const auto last = static_cast<std::int32_t>(table.size()) - 1;
    arms->currentIndex = last;
    arms->idleActivation.isComplete = false;
    Current().energyUnit = table.back().cost * 2;
    Notify(Notification::ArmsUpdated);
    EXPECT_EQ(arms->currentIndex, last);
    EXPECT_NEAR(Plain(Current().energyUnit), 2 * Plain(table.back().cost),
                1e-6 * Plain(table.back().cost));
    EXPECT_TRUE(arms->idleActivation.isComplete);
    EXPECT_TRUE(Idle().isMuscleExerciseSpeedUpdated);
}

TEST_F(Exercising, UnlockNeedsTheStaminaThenSelectsAndCollapses) {
    Current().unit = IdleCurrency(1);
    delivered.clear();
    Notify(Notification::CrossTrainingUnlock);
    EXPECT_EQ(Count(Notification::NotEnoughStaminaShow), 1u);
    EXPECT_FALSE(Current().GetCorrectInfo(IdleUnitType::CrossTraining)->isUnlocked);

    Current().unit = Level().crossTrainingCost + IdleCurrency(7);
    delivered.clear();
    Notify(Notification::CrossTrainingUnlock);
    EXPECT_TRUE(Current().GetCorrectInfo(IdleUnitType::CrossTraining)->isUnlocked);
    EXPECT_EQ(Current().currentExercise, IdleUnitType::CrossTraining);
    EXPECT_NEAR(Plain(Current().unit), 7, 1e-6 * Plain(Level().crossTrainingCost));
    EXPECT_TRUE(Delivered(Notification::ExerciseUnlockedAnalytics));
    // The panel collapses 0.2 s after the unlock, not at once.
    const auto collapsesAfterUnlock = [this] {
        // Only a CollapseExercise after HideExpansionObjects counts, so one sent earlier is
        // ignored. If HideExpansionObjects never came, the tail is empty and the answer is false.
        const auto tail = From(Notification::HideExpansionObjects);
        return std::find(tail.begin(), tail.end(), Notification::CollapseExercise) != tail.end();
    };
    EXPECT_FALSE(collapsesAfterUnlock());
    Frames(8);  // 0.27 s of game time
    EXPECT_TRUE(collapsesAfterUnlock());
}

// The first tap while exercising starts a run of 10 frames, and each frame uses up one. A tap
// during the run adds 10 times xSpeedPower, that is 20, so after 3 frames and two more taps 10 - 3
// + 20 + 20 = 47 remain.
TEST_F(Exercising, SpeedTapsRaiseTheGameSpeedForTheirFrames) {
    Level().numberOfFramesForSpeedUp = 10;
    Level().xSpeedPower = 2;
    auto* gameplay = dynamic_cast<Brawnex::Scripts::ControllerRelated::GameplayController*>(
        scene.app->GetController(Dovrak::Engine::Core::ControllerType::GameplayController));
    ASSERT_NE(gameplay, nullptr);

    const float perspiration = Current().playerPerspiration;
    Notify(Notification::SpeedTapperTapped);  // not exercising: nothing at all
    EXPECT_FALSE(gameplay->isRoutineRunning);
    EXPECT_EQ(Current().playerPerspiration, perspiration);

    Notify(Notification::ExerciseStarted);
    ASSERT_TRUE(Idle().isExercising);
    Notify(Notification::SpeedTapperTapped);
    EXPECT_TRUE(gameplay->isRoutineRunning);
    EXPECT_EQ(runtime->GetTime().timeScale, Level().tapToSpeedMultiplier);
    Frames(3);
    Notify(Notification::SpeedTapperTapped);
    Notify(Notification::SpeedTapperTapped);
    EXPECT_EQ(gameplay->speedUp, 10.0f - 3 + 20 + 20);
    // Three taps counted at 0.005 each; the tap before the start added nothing.
    EXPECT_NEAR(Current().playerPerspiration, perspiration + 0.015f, 1e-6);
    Frames(46);
    EXPECT_TRUE(gameplay->isRoutineRunning);
    Frames(1);  // the frame that uses up the last one
    EXPECT_FALSE(gameplay->isRoutineRunning);
    EXPECT_EQ(runtime->GetTime().timeScale, 1.0f);

    // One more tap would bring 0.999 to 1.004; the value is held at 1.
    Current().playerPerspiration = 0.999f;
    Notify(Notification::SpeedTapperTapped);
    EXPECT_EQ(Current().playerPerspiration, 1.0f);
}

// The tap pays unitPerSecond into unit although the level is in muscle building, and leaves
// energyUnit alone.
TEST_F(Exercising, ATapperTapIsASecondOfStaminaWhateverTheMode) {
    MuscleMode(IdleUnitType::Arms);
    Current().unit = IdleCurrency(0.0);
    Current().unitPerSecond = IdleCurrency(4);
    Current().energyUnit = IdleCurrency(0.0);
    Notify(Notification::StaminaTapperTapped);
    EXPECT_NEAR(Plain(Current().unit), 4, 1e-9);
    EXPECT_EQ(Current().energyUnit.Value, 0.0);
}

// At 1/30 s a frame the 2 s repetition spans 60 frames and the 0.5 s pause 15. The repetition ends
// only once its time is exceeded, hence on frame 61, and the bar is filling again three frames
// after the pause.
TEST_F(Exercising, AMuscleRepetitionOfTwoSecondsThenItsPause) {
    MuscleMode(IdleUnitType::Arms);
    auto* arms = Current().GetCorrectInfo(IdleUnitType::Arms);
    // Taken by reference, because the repetition time must be written into the holder's table and
    // not into a copy.
    auto& table = Holder().armsData.idleInfoDataList;
    table[static_cast<std::size_t>(arms->currentIndex)].speed = 2.0f;
    scene.app->GetTimerData()->waitBeforeDecreasingRepBar = 0.5f;
    delivered.clear();
    Notify(Notification::ExerciseStarted);
    ASSERT_TRUE(Idle().isExercising);
    Frames(60);  // exactly 2 s: not yet more than the repetition
    EXPECT_EQ(Count(Notification::RepFinished), 0u);
    Frames(1);
    EXPECT_EQ(Count(Notification::RepFinished), 1u);
    EXPECT_EQ(Level().currentFillAmount, 0.0f);
    Frames(15);  // the pause: the bar stays empty
    EXPECT_EQ(Level().currentFillAmount, 0.0f);
    Frames(3);
    EXPECT_GT(Level().currentFillAmount, 0.0f);  // the next repetition started by itself

    Notify(Notification::ExerciseStopped);
    EXPECT_FALSE(Idle().isExercising);
    EXPECT_FALSE(scene.app->GetUpdater()->DoesIdExist("updaterForTapper"));
}

// A raised game speed shortens a repetition by its factor: a 2 s repetition
// at speed k ends after 2 / k real seconds.
class RepetitionAtSpeed : public Exercising, public ::testing::WithParamInterface<float> {};

TEST_P(RepetitionAtSpeed, EndsAfterTheRepetitionDividedByTheSpeed) {
    const float speed = GetParam();
    MuscleMode(IdleUnitType::Arms);
    auto* arms = Current().GetCorrectInfo(IdleUnitType::Arms);
    auto& table = Holder().armsData.idleInfoDataList;
    table[static_cast<std::size_t>(arms->currentIndex)].speed = 2.0f;
    runtime->SetTimeScale(speed);
    delivered.clear();
    Notify(Notification::ExerciseStarted);
    ASSERT_TRUE(Idle().isExercising);
    int frames = 0;
    // The limit of 200 frames makes the test fail instead of hang if no repetition finishes; the
    // slowest case expects 30.
    while (Count(Notification::RepFinished) == 0 && frames < 200) {
        Frames(1);
        ++frames;
    }
    const double expected = 2.0 / speed * 30;  // frames of 1/30 s
    // The window admits the exact count and one frame more, for example 30 or 31 at speed 2,
    // because the end falls on the first frame past the repetition.
    EXPECT_GE(frames, expected - 0.5) << speed;
    EXPECT_LE(frames, expected + 1.5) << speed;
}

INSTANTIATE_TEST_SUITE_P(Speeds, RepetitionAtSpeed, ::testing::Values(2.0f, 3.0f, 4.0f));

// Expanding the panel stops a running exercise, and collapsing it sends a new ExerciseStarted. The
// list is cleared in between so that the first start cannot satisfy the last check.
TEST_F(Exercising, PanelCollapseResumesTheExerciseThatRan) {
    Notify(Notification::ExerciseStarted);
    ASSERT_TRUE(Idle().isExercising);
    Notify(Notification::ExpandExercise);
    EXPECT_FALSE(Idle().isExercising);
    delivered.clear();
    Notify(Notification::CollapseExercise);
    EXPECT_TRUE(Idle().isExercising);
    EXPECT_TRUE(Delivered(Notification::ExerciseStarted));
}

TEST_F(Exercising, DryGaugeRefusesToStart) {
    // A gauge of 4 is not yet empty, but already too low to start.
    Current().hydrationValue = 4;
    delivered.clear();
    Notify(Notification::ExerciseStarted);
    EXPECT_FALSE(Idle().isExercising);
    EXPECT_TRUE(Delivered(Notification::ShowDehydrationPopUp));
    EXPECT_TRUE(Delivered(Notification::DehydratedAnalytics));
}

}  // namespace

// The client on its machine: the playback speed from the exercise's step,
// and the figure and the belt moving only while it exercises.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/editable/LevelCommonData.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ExerciseViews.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/view/Animator.hpp"

namespace {

using namespace TestSupport;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleUnitType;

// One case: the speed written into the exercise's step, the cardio maximum, and the playback speed
// expected from the two.
struct SpeedRow {
    const char* name;
    IdleUnitType exercise;
    float stepSpeed;
    float cap;
    float playback;
};

class PlaybackSpeed : public PlayScreenFixture, public ::testing::WithParamInterface<SpeedRow> {};

TEST_P(PlaybackSpeed, FollowsTheStepUpToTheCap) {
    const SpeedRow row = GetParam();
    auto* info = Current().GetCorrectInfo(row.exercise);
    ASSERT_NE(info, nullptr);
    // The view reads the speed of the step the client is on, so the test overwrites the list entry
    // at currentIndex and not a fixed one.
    scene.app->GetIdleHolderData()
        ->GetCorrectInfoData(row.exercise)
        ->idleInfoDataList[static_cast<std::size_t>(info->currentIndex)]
        .speed = row.stepSpeed;
    // A multiplier of 1 leaves the step's speed as it is, so only the cap can limit the result.
    Level().speedMultiplierCardio = 1;
    Level().speedCardioMax = row.cap;
    Current().currentExercise = row.exercise;
    auto& view = *scene.app->GetUiElements()->exerciseStatusHandler->exerciseView;
    // The exercise is changed first, because the speed is worked out for the exercise the view
    // holds.
    view.ChangeExercise(row.exercise);
    view.UpdateExerciseSpeed();
    EXPECT_FLOAT_EQ(view.PlaybackSpeed(), row.playback);
    EXPECT_FLOAT_EQ(Object("Gym/Client")->GetComponent<Platform::Animator>()->speed, row.playback);
}

// The treadmill plays at a tenth of its step: 12 gives 1.2 under a cap of 2, and 1 under a cap of
// 1. Skipping uses its step unscaled, so 1.5 stays 1.5.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlaybackSpeed,
    ::testing::Values(SpeedRow{"Treadmill", IdleUnitType::Treadmill, 12, 2, 1.2f},
                      SpeedRow{"TreadmillCapped", IdleUnitType::Treadmill, 12, 1, 1},
                      SpeedRow{"Skipping", IdleUnitType::Skipping, 1.5f, 3, 1.5f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlayScreenFixture, TheFigureAndTheBeltMoveOnlyWhileExercising) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    Current().currentExercise = IdleUnitType::Treadmill;
    scene.app->Notify(Dovrak::Engine::Core::Notification::ExerciseChanged);
    ASSERT_TRUE(Press("Controls/Start"));
    Frames(10);
    ASSERT_TRUE(Idle().isExercising);
    const auto* leg = Object("Gym/Client/LegLeft");
    const auto* marks = Object("Gym/Machines/Treadmill/Belt/Marks");
    float travel = 0;
    float belt = 0;
    // The largest distance over 20 frames is kept, since a swinging leg passes through zero and a
    // single frame could catch it there.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        travel = std::max(travel, std::abs(leg->localPosition.y));
        belt = std::max(belt, std::abs(marks->localPosition.x));
    }
    EXPECT_GT(travel, 5) << "the legs swing";
    EXPECT_GT(belt, 5) << "the belt runs";
    ASSERT_TRUE(Press("Controls/Stop"));
    Frames(30);
    EXPECT_FALSE(Idle().isExercising);
    // The belt halts wherever it happens to be, so its place is noted and compared ten frames
    // later; the leg instead has to return to 0.
    const float beltStopped = marks->localPosition.x;
    Frames(10);
    EXPECT_EQ(leg->localPosition.y, 0);
    EXPECT_EQ(marks->localPosition.x, beltStopped);
    EXPECT_TRUE(Object("Controls/Start")->IsActiveSelf());
}

}  // namespace

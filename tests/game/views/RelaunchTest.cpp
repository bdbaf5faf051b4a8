// The game closed while the client exercises and opened again: play goes on
// as it was, with the exercise running and the screen showing it.
#include <gtest/gtest.h>

#include "game/PlayScreenFixture.hpp"
#include "game/data/TutorialData.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::Data::TutorialType;
namespace Idle = Dovrak::IdleGameEngine;

class Relaunch : public PlayScreenFixture {
protected:
    // A new player through the first steps, pressing START on the treadmill.
    void StartOnTheTreadmill() {
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Seconds(0.5);
        ASSERT_TRUE(Press("Tutorial/HelpGetSlim/Banner/Action"));
        Seconds(0.5);
        ASSERT_TRUE(Press("Controls/Picker"));
        Seconds(0.5);
        ASSERT_TRUE(Press("ExerciseList/Panel/Treadmill/Select"));
        Seconds(0.5);
        ASSERT_TRUE(Press("Controls/Start"));
        Seconds(2);
        ASSERT_TRUE(Idle().isExercising);
        ASSERT_TRUE(
            scene.app->GetTutorialData()->IsTutorialComplete(TutorialType::StartExercising));
    }
    // Closing sends the app to the background first (it saves), then the process ends.
    void CloseAndOpen() {
        runtime->SetApplicationPaused(true);
        Build();
        const auto built =
            Brawnex::Scripts::ViewRelated::BuildPlayScreen(*runtime, *runtime->GetScene());
        ASSERT_TRUE(built.ok()) << built.error().Text();
        Frames(5);
    }
};

TEST_F(Relaunch, ResumesTheExerciseThatWasRunning) {
    StartOnTheTreadmill();
    CloseAndOpen();
    EXPECT_TRUE(Idle().isExercising);
    EXPECT_EQ(Current().currentExercise, Idle::IdleUnitType::Treadmill);
    EXPECT_FALSE(Object("Controls/Start")->IsActiveSelf()) << "START is for a stopped client";
    const float weight = Current().weightOfPlayer;
    Seconds(30);
    EXPECT_LT(Current().weightOfPlayer, weight) << "the client burns without a press";
}

TEST_F(Relaunch, AStoppedClientStaysStopped) {
    StartOnTheTreadmill();
    ASSERT_TRUE(Press("Controls/Stop"));
    Seconds(1);
    ASSERT_FALSE(Idle().isExercising);
    CloseAndOpen();
    EXPECT_FALSE(Idle().isExercising);
    EXPECT_TRUE(Object("Controls/Start")->IsActiveInHierarchy());
}

TEST_F(Relaunch, ANewPlayerStartsStoppedForTheTutorialsPress) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Seconds(0.5);
    CloseAndOpen();
    EXPECT_FALSE(Idle().isExercising);
}

}  // namespace

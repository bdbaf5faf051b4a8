// The Numbers row of the settings pop-up rewrites the numbers of both play screens at once,
// the labels written only when their value changes as well as the counters.
#include <gtest/gtest.h>

#include <string>

#include "game/PlayScreenFixture.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ExerciseViews.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/NumberNotation.hpp"

namespace {

using Dovrak::Engine::Core::Notification;
using TestSupport::PlayScreenFixture;
namespace Idle = Dovrak::IdleGameEngine;

constexpr const char* kRows = "PopUps/Settings/Panel/Rows/";

class NotationLabels : public PlayScreenFixture {
protected:
    // Every exercise lock of both screens asks 2.5e9; the screen is written while the suffixes
    // are chosen.
    void PriceTheLocks() {
        auto* locks = scene.app->GetUiElements()->exerciseButtonsStatus.Get();
        ASSERT_NE(locks, nullptr);
        for (const auto& entry : locks->exerciseButtons) {
            if (auto* info = Idle().GetInfoForLevel(entry.exerciseType)) {
                info->unlockCost = Idle::IdleCurrency(2.5e9);
            }
        }
        locks->SetStatus();
        scene.app->GetUiElements()->screenElementsUpdater->SetAll();
    }
    // The settings pop-up opened by its gear; the Numbers row pressed `times`.
    void PressNumbers(const std::string& gear, int times) {
        scene.app->Notify(Notification::CloseAllPopUp);
        Frames(2);
        ASSERT_TRUE(Press(gear));
        Frames(15);
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(Press(std::string(kRows) + "Notation/Switch"));
        }
    }
};

TEST_F(NotationLabels, TheFatBurningScreenFollowsTheNumbersRowAtOnce) {
    Current().unit = Idle::IdleCurrency(1234567);
    Frames(2);
    PriceTheLocks();
    ASSERT_EQ(Text("Top/Stamina/Value"), "1.23M");
    ASSERT_EQ(Text("ExerciseList/Panel/Cycling/Locked/Price"), "2.5B");

    PressNumbers("Top/Settings", 1);
    // No frame has run: the labels were rewritten by the press itself.
    EXPECT_EQ(Text("Top/Stamina/Value"), "1.23e6");
    EXPECT_EQ(Text("ExerciseList/Panel/Cycling/Locked/Price"), "2.5e9");
    PressNumbers("Top/Settings", 2);  // engineering, then long names
    EXPECT_EQ(Text("Top/Stamina/Value"), "1.23 million");
    EXPECT_EQ(Text("ExerciseList/Panel/Cycling/Locked/Price"), "2.5 billion");
    PressNumbers("Top/Settings", 1);  // back to the suffixes
    EXPECT_EQ(Text("Top/Stamina/Value"), "1.23M");
    EXPECT_EQ(Text("ExerciseList/Panel/Cycling/Locked/Price"), "2.5B");
}

TEST_F(NotationLabels, TheMuscleScreenFollowsTheNumbersRowAtOnce) {
    // A client in the muscle game with every introduction over, booted again on that save.
    SkipEveryTutorial();
    SetMuscleGame(45678);
    Relaunch();
    Frames(5);
    Level().popUps.clear();
    scene.app->Notify(Notification::CloseAllPopUp);
    Frames(2);
    ASSERT_EQ(Current().mode, Idle::IdleLevelType::MuscleBuilding);
    PriceTheLocks();
    const std::string energy = Text("MuscleScreen/Screen/Top/Energy/Value");
    ASSERT_EQ(energy.back(), 'K') << energy;
    ASSERT_EQ(Text("MuscleScreen/Screen/ExerciseList/Panel/Legs/Locked/Price"), "2.5B");

    PressNumbers("MuscleScreen/Screen/Top/Settings", 1);
    EXPECT_EQ(Text("MuscleScreen/Screen/Top/Energy/Value").substr(0, 3), "4.5");
    EXPECT_NE(Text("MuscleScreen/Screen/Top/Energy/Value").find("e4"), std::string::npos);
    EXPECT_EQ(Text("MuscleScreen/Screen/ExerciseList/Panel/Legs/Locked/Price"), "2.5e9");
}

TEST_F(NotationLabels, TheNextGameOnTheThreadStartsFromItsOwnChoice) {
    PressNumbers("Top/Settings", 1);
    ASSERT_EQ(Idle::CurrentNumberNotation(), Idle::NumberNotation::Scientific);
    // The game goes, its scene with it: the thread does not keep the choice for whatever it
    // runs next.
    runtime.reset();
    EXPECT_EQ(Idle::CurrentNumberNotation(), Idle::NumberNotation::Suffixes);
    // The next game reads the stored choice back.
    Build();
    Frames(2);
    EXPECT_EQ(Idle::CurrentNumberNotation(), Idle::NumberNotation::Scientific);
}

}  // namespace

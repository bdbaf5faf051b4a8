// The paused flag: starts unpaused, toggles, and announces every change.
#include <gtest/gtest.h>

#include "engine/core/PauseResumeController.hpp"
#include "engine/core/TestGame.hpp"

namespace {

using namespace TestSupport;
using Strings = std::vector<std::string>;

TEST(PauseResumeController, StartsUnpausedAndTogglesBack) {
    TestGame game;
    auto& pause = game.Add<PauseResumeController>("pause");
    game.Recorder("r");
    game.Activate();
    game.runtime.Frame(0.01);
    // GameResumed is the first thing a launch announces.
    ASSERT_FALSE(game.log.empty());
    EXPECT_EQ(game.log.front(), "r:GameResumed");

    game.log.clear();
    game.app->Notify(Notification::PauseResumeToggle);
    EXPECT_TRUE(pause.IsPaused());
    game.app->Notify(Notification::PauseResumeToggle);
    EXPECT_FALSE(pause.IsPaused());
    // The controller answers before "r" hears the toggle: delivery is depth-first.
    EXPECT_EQ(game.log, (Strings{"r:GamePaused", "r:PauseResumeToggle", "r:GameResumed",
                                 "r:PauseResumeToggle"}));

    game.app->Notify(Notification::PauseGame);
    EXPECT_TRUE(game.app->IsGamePaused());
    game.app->Notify(Notification::ResumeGame);
    EXPECT_FALSE(game.app->IsGamePaused());
}

}  // namespace

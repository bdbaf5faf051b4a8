// Lookups through the hub and the static App reference.
#include <gtest/gtest.h>

#include "engine/core/PauseResumeController.hpp"
#include "engine/core/TestGame.hpp"

namespace {

using namespace TestSupport;

// The null entry comes before both recorders, so the lookup has to step over it instead of
// stopping or dereferencing it. A type nobody has gives null.
TEST(ApplicationGame, GetControllerReturnsTheFirstLiveOneOfThatType) {
    TestGame game;
    game.app->controllers->emplace_back(nullptr);
    auto& first = game.Recorder("first");
    auto& second = game.Recorder("second");
    first.type = second.type = ControllerType::MainController;
    game.Activate();

    EXPECT_EQ(game.app->GetController(ControllerType::MainController), &first);
    EXPECT_EQ(game.app->GetController(ControllerType::GameplayController), nullptr);

    game.runtime.GetScene()->Destroy(first.GetSceneObject());
    // A frame runs between the Destroy and the next lookup, which must then fall through to the
    // second controller.
    game.runtime.Frame(0.01);
    EXPECT_EQ(game.app->GetController(ControllerType::MainController), &second);
}

// A matching type alone isn't enough: the impostor carries the pause type but is a recorder, so
// the game counts as running.
TEST(ApplicationGame, IsGamePausedNeedsTheRealPauseController) {
    TestGame game;
    auto& impostor = game.Recorder("impostor");
    impostor.type = ControllerType::PauseResumeController;
    game.Activate();
    EXPECT_FALSE(game.app->IsGamePaused());  // type 1, wrong class

    TestGame real;
    auto& pause = real.Add<PauseResumeController>("pause");
    real.Activate();
    real.runtime.Frame(0.01);
    // Checked before Pause too, so the later true comes from that call.
    EXPECT_FALSE(real.app->IsGamePaused());
    pause.Pause();
    EXPECT_TRUE(real.app->IsGamePaused());
}

TEST(ApplicationGame, AppIsFoundByTypeAndRefreshedWhenTheSceneChanges) {
    auto game = std::make_unique<TestGame>();
    game->Activate();
    EXPECT_EQ(GameElement::App(), game->app);

    // A new scene on the same runtime has a new hub.
    Platform::Scene& next = game->runtime.NewScene("Next");
    // Null until the new scene gets its hub, rather than the hub of the previous scene.
    EXPECT_EQ(GameElement::App(), nullptr);
    auto& hub = next.CreateObject("Hub").AddComponent<ApplicationGame>();
    EXPECT_EQ(GameElement::App(), &hub);
}

}  // namespace

// The engine's button and the script on it: listeners in order, removal while
// clicking, the interactable flag, and a click reaching the button controller
// the way a player's press does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/PauseResumeController.hpp"
#include "engine/core/TestGame.hpp"
#include "engine/editable/ButtonController.hpp"
#include "engine/editable/ButtonScript.hpp"
#include "platform/core/Button.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Editable::ButtonController;
using Dovrak::Engine::Editable::ButtonScript;
using Dovrak::Engine::Editable::ButtonType;
using Strings = std::vector<std::string>;

// ---- Platform::Button ----

class ButtonTest : public ::testing::Test {
protected:
    // Must stay declared before button: members are initialised in declaration order, and the
    // initialiser of button creates its object in this game's scene.
    TestGame game;
    Platform::Button& button =
        game.runtime.GetScene()->CreateObject("B").AddComponent<Platform::Button>();
    Strings calls;
};

TEST_F(ButtonTest, ClickCallsTheListenersInOrderUntilRemoved) {
    auto a = button.AddListener([this] { calls.push_back("a"); });
    const auto b = button.AddListener([this] { calls.push_back("b"); });
    button.Click();
    a.Reset();
    EXPECT_FALSE(a);
    a.Reset();  // once removed, a reset does nothing
    button.Click();
    EXPECT_EQ(calls, (Strings{"a", "b", "b"}));
    EXPECT_EQ(button.ListenerCount(), 1u);
}

TEST_F(ButtonTest, AListenerEndsWithItsTokenWhereverTheTokenMoved) {
    std::vector<Platform::Subscription> kept;
    {
        auto token = button.AddListener([this] { calls.push_back("a"); });
        kept.push_back(std::move(token));
        EXPECT_FALSE(token);  // the moved-from token removes nothing when it ends
    }
    button.Click();
    EXPECT_EQ(calls, Strings{"a"});
    kept.clear();
    button.Click();
    EXPECT_EQ(calls, Strings{"a"});
    EXPECT_EQ(button.ListenerCount(), 0u);

    // A released listener stays for the button's life.
    button.AddListener([this] { calls.push_back("kept"); }).Release();
    button.Click();
    EXPECT_EQ(calls, (Strings{"a", "kept"}));
}

TEST(ButtonToken, OutlivingTheButtonIsSafe) {
    auto button = std::make_unique<Platform::Button>();
    int calls = 0;
    Platform::Subscription token = button->AddListener([&calls] { ++calls; });
    button->Click();
    button.reset();
    token.Reset();  // the button is gone: nothing is removed, nothing is touched
    EXPECT_EQ(calls, 1);
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresClicks) {
    const auto a = button.AddListener([this] { calls.push_back("a"); });
    button.interactable = false;
    button.Click();
    EXPECT_TRUE(calls.empty());
    button.interactable = true;
    button.Click();
    EXPECT_EQ(calls, Strings{"a"});
}

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectSafely) {
    Platform::Subscription second;
    std::vector<Platform::Subscription> thirds;
    // The first listener removes the second and adds a third: the second is
    // not called, the third waits for the next click.
    const auto first = button.AddListener([this, &second, &thirds] {
        calls.push_back("first");
        second.Reset();
        thirds.push_back(button.AddListener([this] { calls.push_back("third"); }));
    });
    second = button.AddListener([this] { calls.push_back("second"); });
    button.Click();
    EXPECT_EQ(calls, Strings{"first"});
    calls.clear();
    button.Click();
    EXPECT_EQ(calls, (Strings{"first", "third"}));
    EXPECT_EQ(button.ListenerCount(), 3u);  // first, and one third per click
}

// ---- ButtonScript ----

class ButtonScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Logs the name of every notification the observer is given, so a test can compare the
        // whole sequence, and an empty log means nothing was sent at all.
        game.center->SetDeliveryObserver([this](Notification n, const NotificationParam*, int) {
            names.emplace_back(NotificationName(n));
        });
    }
    // A button object as the scene data would build it: the button, then its script.
    ButtonScript& MakeButton(ButtonType type) {
        auto& object = game.runtime.GetScene()->CreateObject("TreadmillUpgradeButton");
        button = &object.AddComponent<Platform::Button>();
        auto& script = object.AddComponent<ButtonScript>();
        // The type is set after the component is added but before Start runs, so the first frame
        // already sees it.
        script.type = type;
        return script;
    }
    // Call it once the objects are built. Activation and one short frame let the scripts start,
    // which is when the listener is added; clearing the log last keeps startup notifications out
    // of the comparisons.
    void Start() {
        game.Activate();
        game.runtime.Frame(0.01);
        names.clear();
    }

    TestGame game;
    Platform::Button* button = nullptr;
    Strings names;
};

TEST_F(ButtonScriptTest, AClickReachesTheButtonControllerWithTheTypeOfTheMoment) {
    game.Add<ButtonController>("ButtonController");
    auto& script = MakeButton(ButtonType::TreadmillUpgrade);
    Start();
    // The test never assigns this field: the script has found the button that sits on its own
    // object.
    EXPECT_EQ(script.button.Get(), button);

    button->Click();
    EXPECT_EQ(names, (Strings{"ButtonPressed", "HapticImpactHeavy", "TreadmillUpdated"}));

    names.clear();
    // Changed after the script has started and without starting it again. The last notification
    // switches from TreadmillUpdated to PlayGame, so the type is read at the click and must not be
    // captured when the listener is added.
    script.type = ButtonType::Play;
    button->Click();
    EXPECT_EQ(names, (Strings{"ButtonPressed", "HapticImpactHeavy", "PlayGame"}));
}

TEST_F(ButtonScriptTest, APausedGameIgnoresTheClick) {
    auto& pause = game.Add<PauseResumeController>("PauseResumeController");
    game.Add<ButtonController>("ButtonController");
    MakeButton(ButtonType::TreadmillUpgrade);
    Start();
    pause.Pause();
    // Cleared after pausing, so whatever the pause itself sends is not mistaken for a result of
    // the click. The log then has to stay empty, without even ButtonPressed.
    names.clear();
    button->Click();
    EXPECT_TRUE(names.empty());
}

TEST_F(ButtonScriptTest, WithoutAButtonControllerTheClickIsIgnored) {
    // A controller labelled ButtonController that is not one does not count.
    game.Recorder("impostor").type = ControllerType::ButtonController;
    MakeButton(ButtonType::TreadmillUpgrade);
    Start();
    button->Click();
    EXPECT_TRUE(names.empty());
}

TEST_F(ButtonScriptTest, NoListenerBeforeStartAndNoneLeftAfterTheScriptIsDestroyed) {
    game.Add<ButtonController>("ButtonController");
    auto& script = MakeButton(ButtonType::TreadmillUpgrade);
    // Activation is run without the frame that Start would add, which exposes the moment before
    // the script has started.
    game.Activate();
    EXPECT_EQ(button->ListenerCount(), 0u);  // the listener is added at start
    game.runtime.Frame(0.01);
    EXPECT_EQ(button->ListenerCount(), 1u);

    // Destroys the script component alone; its object and the button live on, so the button
    // pointer stays usable below. The script reference must not be used after the next frame.
    game.runtime.GetScene()->Destroy(script);
    game.runtime.Frame(0.01);
    EXPECT_EQ(button->ListenerCount(), 0u);
    names.clear();
    // A listener left behind would call into the destroyed script here.
    button->Click();
    EXPECT_TRUE(names.empty());
}

TEST_F(ButtonScriptTest, AScriptWithoutAButtonDoesNothing) {
    game.Add<ButtonController>("ButtonController");
    auto& script = game.runtime.GetScene()->CreateObject("Loose").AddComponent<ButtonScript>();
    Start();
    // With no button on the object the field stays null, and starting must get through that
    // without adding a listener.
    EXPECT_EQ(script.button.Get(), nullptr);
    EXPECT_TRUE(names.empty());
}

}  // namespace

// Screen transitions: staged waits in real time, the pause they hold, and
// which completion resumes the game when a close and an open overlap.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/TestGame.hpp"
#include "platform/core/view/TweenScheduler.hpp"
#include "ui_presets/PopUpController.hpp"
#include "ui_presets/UiScreenHandler.hpp"

namespace {

using namespace TestSupport;
using Dovrak::UIPresets::ScreenType;
using Dovrak::UIPresets::UiElement;
using Dovrak::UIPresets::UiScreen;
using Dovrak::UIPresets::UiScreenElements;
using Dovrak::UIPresets::UiScreenHandler;

// Checks how screens and preset pop-ups open and close over real time by sending notifications and
// reading the scene and the game's log. The fixture's helpers create objects, register screens
// with the handler and step the clock; cases set up their objects first, then activate the game,
// then send. Transitions take time, so a case runs frames up to a chosen moment before it looks at
// visibility and at the counts of PauseGame, ResumeGame and TransitionComplete. The preset pop-up
// cases add a PopUpController to the same game and check its entrance animation as well.
class Screens : public ::testing::Test {
protected:
    Platform::SceneObject& Object(const std::string& name, bool active) {
        Platform::SceneObject& o = game.runtime.GetScene()->CreateObject(name);
        o.SetActive(active);
        return o;
    }
    UiScreen& Screen(ScreenType type, bool active, std::vector<UiElement> show,
                     std::vector<UiElement> hide) {
        Platform::SceneObject& o =
            Object("Screen" + std::to_string(static_cast<int>(type)), active);
        UiScreen& screen = o.AddComponent<UiScreen>();
        screen.screenType = type;
        // Each direction gets exactly one stage, holding the given elements. An empty list
        // therefore still makes a stage, one with nothing to wait for or switch.
        screen.showOrderElements = {UiScreenElements{std::move(show)}};
        screen.hideOrderElements = {UiScreenElements{std::move(hide)}};
        handler->screens.emplace_back(&screen);
        return screen;
    }
    // The screen type travels as the first integer of the parameter, which lives only for this
    // call.
    void Send(Notification n, ScreenType type) {
        NotificationParam param(0);
        param.intData.Add(static_cast<std::int32_t>(type));
        game.app->Notify(n, &param);
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(game.log.begin(), game.log.end(), entry));
    }
    // Frames of 1/32 s (exact in binary, like the waits below) up to `seconds`.
    void Until(double seconds) {
        // The limit is a reading of the unscaled clock, not a length of time, so callers wanting a
        // delay add it to the current reading. A limit already reached runs no frame.
        while (game.runtime.GetTime().unscaledTime < seconds) {
            game.runtime.Frame(1.0 / 32);
        }
    }

    // The handler and the recorder below are initialized from the game, so it has to be declared
    // before them.
    TestGame game;
    UiScreenHandler* handler = &game.Add<UiScreenHandler>("Screens");
    RecordingController& recorder = game.Recorder("R");
};

// One timing of the overlap between a close and an open; the times count from the moment the new
// screen is asked for.
struct OverlapRow {
    const char* name;
    float closeWait;      // the closing screen's stage waits this long, then hides
    int opensCompleted;   // open transitions of the new screen completed by 3 s
    double resumedBy;     // the game resumes no later than this
    double notResumedAt;  // and not before this
};

class Overlap : public Screens, public ::testing::WithParamInterface<OverlapRow> {};

// Both rows open the same screen in 0.875 s and differ only in how long the old one takes to
// close. With a close at 0.5 s the open restarts and completes again at 0.5 + 0.875 = 1.375 s, yet
// the game resumes at the first completion, 0.875 s. With a close at 1.5 s there is one open
// completion and no restart.
TEST_P(Overlap, TheFirstCompletedOpenResumesAndAnEarlierCloseRestartsTheOpen) {
    const OverlapRow row = GetParam();
    Platform::SceneObject& a = Object("A", true);
    Platform::SceneObject& b = Object("B", false);
    Platform::SceneObject& c = Object("C", false);
    // Open: 0.25 s, show B, 0.25 s, show C, 0.25 s, then 0.125 s: done at 0.875 s.
    Screen(ScreenType::MainMenu, false, {UiElement{0.25f, 0.25f, 0.125f, {&b, &c}, false, ""}}, {});
    // This screen starts active and the menu inactive, which is what makes it the one to close
    // when the menu is asked for.
    Screen(ScreenType::GamePlay, true, {}, {UiElement{row.closeWait, 0, 0, {&a}, false, ""}});
    game.Activate();
    game.Frames(1, 0.25);
    // Activation and the first frame have already moved the clock, so the row's times are added to
    // this reading.
    const double start = game.runtime.GetTime().unscaledTime;
    Send(Notification::ShowScreen, ScreenType::MainMenu);
    EXPECT_EQ(Count("R:PauseGame"), 1);
    EXPECT_EQ(handler->screenToClose, ScreenType::GamePlay);

    // The two limits are 27/32 s and 28/32 s, one frame apart, so together they pin the resume to
    // a single frame.
    Until(start + row.notResumedAt);
    EXPECT_EQ(Count("R:ResumeGame"), 0);
    Until(start + row.resumedBy);
    EXPECT_EQ(Count("R:ResumeGame"), 1);
    EXPECT_TRUE(b.IsActiveSelf());
    EXPECT_TRUE(c.IsActiveSelf());
    // Three seconds cover the latest event of either row, the close at 1.5 s.
    Until(start + 3);
    EXPECT_FALSE(a.IsActiveSelf());
    // The 1 is the close's own completion: three in all when the close is first, two when the open
    // is.
    EXPECT_EQ(Count("R:TransitionComplete"), 1 + row.opensCompleted);
    EXPECT_EQ(Count("R:ResumeGame"), 1) << "a later completion resumes nothing";
    EXPECT_EQ(handler->screenToShow, ScreenType::None);
    EXPECT_EQ(handler->screenToClose, ScreenType::None);
}

// The last argument names each case after its row, so a failure reports CloseFirst or OpenFirst
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Rows, Overlap,
                         ::testing::Values(
                             // The close is done at 0.5 s: the open starts again then.
                             OverlapRow{"CloseFirst", 0.5f, 2, 0.875, 0.84375},
                             // The open is done first; the close at 1.5 s starts nothing.
                             OverlapRow{"OpenFirst", 1.5f, 1, 0.875, 0.84375}),
                         [](const auto& row) { return std::string(row.param.name); });

// Opening shows the item and then waits 0.25 s; closing waits 0.25 s and then hides it. Each half
// second of frames is thus long enough for one whole transition, and each transition pauses and
// resumes the game once.
TEST_F(Screens, APopUpScreenOpensOverTheOthersWithItsBackdropAndClosesWithIt) {
    Platform::SceneObject& panel = Object("Backdrop", false);
    Platform::SceneObject& gameScreen = Object("Game", true);
    handler->popUpPanel = &panel;
    Platform::SceneObject& item = Object("Item", false);
    UiScreen& settings =
        Screen(ScreenType::Settings, false, {UiElement{0, 0, 0.25f, {&item}, false, ""}},
               {UiElement{0.25f, 0, 0, {&item}, false, ""}});
    settings.isPopUp = true;
    game.Activate();
    Send(Notification::ShowScreen, ScreenType::Settings);
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_TRUE(gameScreen.IsActiveSelf()) << "a pop-up screen closes nothing";
    EXPECT_EQ(handler->currentOpenedPopUp, ScreenType::Settings);
    Until(0.5);
    EXPECT_EQ(Count("R:ResumeGame"), 1);

    // Made active by hand, so the check after the close cannot pass merely because the object was
    // created inactive.
    settings.GetSceneObject().SetActive(true);
    // No type is sent: the handler has to close the pop-up it remembers as open.
    game.app->Notify(Notification::HidePopUpScreen);
    EXPECT_EQ(Count("R:PauseGame"), 2);
    Until(1.0);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_FALSE(settings.GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(item.IsActiveSelf());
    EXPECT_EQ(Count("R:ResumeGame"), 2);
    EXPECT_EQ(handler->currentOpenedPopUp, ScreenType::None);
}

TEST_F(Screens, APresetPopUpOfAnUnknownTypeHidesTheOthersAndShowsNoBackdrop) {
    auto& popUps = game.Add<Dovrak::UIPresets::PopUpController>("PopUps");
    Platform::SceneObject& backdrop = Object("Dim", false);
    Platform::SceneObject& settings = Object("SettingsPopUp", true);
    popUps.bgPanel = &backdrop;
    popUps.popUps = {{Dovrak::UIPresets::PopUpType::Settings, &settings}};
    game.Activate();
    NotificationParam param(0);
    // PopUpType has only 0 and 1, so 7 matches no entry. The settings pop-up starts active to show
    // that hiding comes before the lookup.
    param.intData.Add(7);
    game.app->Notify(Notification::OpenPopUp, &param);
    EXPECT_FALSE(settings.IsActiveSelf());
    EXPECT_FALSE(backdrop.IsActiveSelf());
    EXPECT_EQ(popUps.currentPopUp.Get(), nullptr);

    NotificationParam settingsType(0);
    // 0 is PopUpType::Settings, so the same controller opens normally after the failed lookup.
    settingsType.intData.Add(0);
    game.app->Notify(Notification::OpenPopUp, &settingsType);
    EXPECT_TRUE(settings.IsActiveSelf());
    EXPECT_TRUE(backdrop.IsActiveSelf());
    game.app->Notify(Notification::ClosePopUp);
    EXPECT_FALSE(settings.IsActiveSelf());
    EXPECT_EQ(settings.localScale.x, 0);
    EXPECT_FALSE(backdrop.IsActiveSelf());
}

// Settings has no entrance, so the controller adds its own 0.3 s grow on real time, which ends
// within the 0.5 s run here although the time scale is 0. Store brings a 2 s grow, and that one
// must be used unchanged.
TEST_F(Screens, PresetPopUpsGrowInOnRealTimeWhileTheGameStandsStill) {
    auto& popUps = game.Add<Dovrak::UIPresets::PopUpController>("PopUps");
    Platform::SceneObject& backdrop = Object("Dim", false);
    Platform::SceneObject& settings = Object("SettingsPopUp", false);  // no entrance of its own
    Platform::SceneObject& store = Object("StorePopUp", false);
    Platform::TweenSpec own;  // the layout's: a slower grow on game time
    own.property = Platform::TweenProperty::Scale;
    own.from = {0, 0, 0};
    own.to = {1, 1, 1};
    own.duration = 2;
    own.autoPlay = false;
    game.runtime.GetScene()->GetTweens().Add(store, "popUpShow", own);
    popUps.bgPanel = &backdrop;
    popUps.popUps = {{Dovrak::UIPresets::PopUpType::Settings, &settings},
                     {Dovrak::UIPresets::PopUpType::Store, &store}};
    game.Activate();
    game.runtime.SetTimeScale(0);
    const auto open = [&](Dovrak::UIPresets::PopUpType type) {
        NotificationParam param(0);
        param.intData.Add(static_cast<std::int32_t>(type));
        game.app->Notify(Notification::OpenPopUp, &param);
    };
    // The second round finds the tween added by the first. A controller that added one at every
    // opening would fail the count after the loop.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        open(Dovrak::UIPresets::PopUpType::Settings);
        EXPECT_EQ(settings.localScale.x, 0);  // grows from nothing
        Until(game.runtime.GetTime().unscaledTime + 0.5);
        EXPECT_FLOAT_EQ(settings.localScale.x, 1);
        const Platform::Tween* grow =
            game.runtime.GetScene()->GetTweens().Find(settings, "popUpShow");
        ASSERT_NE(grow, nullptr);
        EXPECT_EQ(grow->Spec().clock, Platform::TweenClock::Real);
        game.app->Notify(Notification::ClosePopUp);
        EXPECT_EQ(settings.localScale.x, 0);
    }
    EXPECT_EQ(game.runtime.GetScene()->GetTweens().FindAll(settings).size(), 1u)
        << "the standard entrance is given once";
    // One of its own is the one that runs.
    open(Dovrak::UIPresets::PopUpType::Store);
    // The store's tween follows game time and would not move at scale 0.
    game.runtime.SetTimeScale(1);
    Until(game.runtime.GetTime().unscaledTime + 1);
    // Half way, out-quad gives 1 - 0.5 * 0.5 = 0.75. The 0.3 s standard entrance would already
    // have reached 1, and the tolerance leaves room for a frame more or less.
    EXPECT_NEAR(store.localScale.x, 0.75f, 0.05f);  // out-quad half way through 2 s
    EXPECT_EQ(game.runtime.GetScene()->GetTweens().FindAll(store).size(), 1u);
}

}  // namespace

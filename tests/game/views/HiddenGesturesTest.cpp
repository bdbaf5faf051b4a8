// The hidden gestures of the play screen: two taps within maxDelay on the
// double-tap button bring back a screen hidden for recording (two slower
// taps do not), and the cheat needs both corners held for longer than
// cheatTimer (one corner alone never does it), once per hold.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/NotificationParam.hpp"
#include "engine/editable/ToggleType.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/views/HiddenGestureViews.hpp"
#include "platform/core/Button.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ViewRelated::CheatView;
using Brawnex::Scripts::ViewRelated::CheatViewHolder;
using Brawnex::Scripts::ViewRelated::DoubleTapRevealObjects;
using Dovrak::Engine::Core::Notification;

// Presses or holds the play screen's hidden buttons, lets time pass with Seconds and checks what
// the game sent or showed. Cheats() counts over all notifications delivered since the start, so a
// test notes the count first and compares the difference. Hold times are built from the level's
// own cheatTimer, which is why the tables give seconds relative to it and not full lengths.
class HiddenGestures : public PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
    }
    int Cheats() const {
        return static_cast<int>(
            std::count(delivered.begin(), delivered.end(), Notification::CheatActivated));
    }
    // The path must name an object that has a Button, since neither lookup is checked.
    Platform::Button& ButtonAt(const std::string& path) {
        return *Object(path)->GetComponent<Platform::Button>();
    }
    float CheatSeconds() { return static_cast<float>(Level().cheatTimer); }
};

struct TapCase {
    float gap;  // seconds between the taps
    bool reveals;
};
class DoubleTap : public HiddenGestures, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DoubleTap, TwoTapsWithinTheDelayBringTheScreenBack) {
    Dovrak::Engine::Core::NotificationParam hide(Dovrak::Engine::Core::Mode::intData);
    hide.intData.Add(
        static_cast<std::int32_t>(Dovrak::Engine::Editable::ToggleType::RestOfUiShowHide));
    // The screen is hidden through the game's own toggle, which takes the part to hide from the
    // first entry of intData and brings up the double-tap button in the same step.
    scene.app->Notify(Notification::ToggleOff, &hide);
    ASSERT_FALSE(Object("Status")->IsActiveSelf());
    ASSERT_TRUE(Object("DoubleTap")->IsActiveSelf());
    auto* view = Object("DoubleTap")->GetComponent<DoubleTapRevealObjects>();
    ASSERT_NE(view, nullptr);
    // The gaps in the table rest on this value: 0.1 and 0.3 lie inside it, 0.6 and 2.0 outside. If
    // the layout's delay changes, the rows must change too.
    ASSERT_FLOAT_EQ(view->maxDelay, 0.4f);

    ASSERT_TRUE(Press("DoubleTap"));
    Seconds(GetParam().gap);
    const bool second = Press("DoubleTap");
    ASSERT_TRUE(second);
    EXPECT_EQ(Object("Status")->IsActiveSelf(), GetParam().reveals);
    EXPECT_EQ(Object("Gym")->IsActiveSelf(), GetParam().reveals);
    EXPECT_EQ(Object("DoubleTap")->IsActiveSelf(), !GetParam().reveals);
    // After a reveal the count is back to 0. A tap that comes too late is not thrown away but
    // counts as the first of a new pair, so it leaves 1 and not 2.
    EXPECT_EQ(view->numberofClicks, GetParam().reveals ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, DoubleTap,
                         ::testing::Values(TapCase{0.1f, true}, TapCase{0.3f, true},
                                           TapCase{0.6f, false}, TapCase{2.0f, false}));

TEST_F(HiddenGestures, TheDoubleTapButtonShowsOnlyWhileTheScreenIsHidden) {
    EXPECT_FALSE(Object("DoubleTap")->IsActiveSelf());
    Dovrak::Engine::Core::NotificationParam rest(Dovrak::Engine::Core::Mode::intData);
    rest.intData.Add(
        static_cast<std::int32_t>(Dovrak::Engine::Editable::ToggleType::RestOfUiShowHide));
    scene.app->Notify(Notification::ToggleOff, &rest);
    EXPECT_TRUE(Object("DoubleTap")->IsActiveSelf());
    // The same parameter serves both ways; only the notification decides between hiding and
    // showing.
    scene.app->Notify(Notification::ToggleOn, &rest);
    EXPECT_FALSE(Object("DoubleTap")->IsActiveSelf());
}

struct HoldCase {
    const char* name;
    bool left, right;
    float extraSeconds;  // held this long past cheatTimer (negative: released before)
    int cheats;
};
class CheatHold : public HiddenGestures, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(CheatHold, BothCornersHeldPastTheTimerSendTheCheatOnce) {
    const HoldCase& c = GetParam();
    ASSERT_GT(CheatSeconds(), 0);
    const int before = Cheats();
    if (c.left) {
        ButtonAt("Cheat/Left").SetHeld(true);
    }
    if (c.right) {
        ButtonAt("Cheat/Right").SetHeld(true);
    }
    // With -1 the corners are let go one second before the timer runs out; with 20 they stay down
    // long after it, and still only one cheat may come.
    Seconds(CheatSeconds() + c.extraSeconds);
    // Both are let go whatever the row held. In LeftOnly the right corner is released without
    // having been held, and the holder's count below must still end at 0, not at -1.
    ButtonAt("Cheat/Left").SetHeld(false);
    ButtonAt("Cheat/Right").SetHeld(false);
    // Gives a cheat that arrives late, after the release, the time to show up in the count.
    Seconds(1);
    EXPECT_EQ(Cheats() - before, c.cheats);
    auto* holder = Object("Cheat")->GetComponent<CheatViewHolder>();
    EXPECT_EQ(holder->heldDownElements, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, CheatHold,
                         ::testing::Values(HoldCase{"LeftOnly", true, false, 10, 0},
                                           HoldCase{"RightOnly", false, true, 10, 0},
                                           HoldCase{"BothTooShort", true, true, -1, 0},
                                           HoldCase{"BothLongEnough", true, true, 0.5f, 1},
                                           HoldCase{"BothHeldOn", true, true, 20, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HiddenGestures, LettingGoOfACornerStartsTheCountdownAgain) {
    const int before = Cheats();
    ButtonAt("Cheat/Left").SetHeld(true);
    ButtonAt("Cheat/Right").SetHeld(true);
    Seconds(CheatSeconds() - 1);
    // No frame runs between letting go and holding again, so the restart has to come from the
    // change itself and not from a frame that finds the corner free.
    ButtonAt("Cheat/Right").SetHeld(false);
    ButtonAt("Cheat/Right").SetHeld(true);
    // Were the timer 5 s, the left corner would now have been down for 8 s, but both together for
    // only 4 s since the restart, so nothing is sent. The 2 s that follow make it 6 s and bring
    // the cheat.
    Seconds(CheatSeconds() - 1);
    EXPECT_EQ(Cheats(), before);
    Seconds(2);
    EXPECT_EQ(Cheats(), before + 1);
}

TEST_F(HiddenGestures, TheCheatCountsGameTime) {
    const int before = Cheats();
    runtime->SetTimeScale(0);
    ButtonAt("Cheat/Left").SetHeld(true);
    ButtonAt("Cheat/Right").SetHeld(true);
    Seconds(CheatSeconds() + 2);
    EXPECT_EQ(Cheats(), before);
    // The corners are still held from the pause. Only from here does game time pass, and a full
    // timer plus half a second of it sends one cheat.
    runtime->SetTimeScale(1);
    Seconds(CheatSeconds() + 0.5f);
    EXPECT_EQ(Cheats(), before + 1);
}

TEST_F(HiddenGestures, AnInactiveHolderIgnoresTheHold) {
    Object("Cheat")->GetComponent<CheatViewHolder>()->isInactive = true;
    const int before = Cheats();
    ButtonAt("Cheat/Left").SetHeld(true);
    ButtonAt("Cheat/Right").SetHeld(true);
    // Longer than a working holder would need, so the missing cheat is due to isInactive alone.
    Seconds(CheatSeconds() + 1);
    EXPECT_EQ(Cheats(), before);
}

struct SingleCase {
    const char* name;
    float heldFor;  // seconds past cheatTimer
    bool inactive;
    int cheats;
};
class SingleCheat : public HiddenGestures, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SingleCheat, OneElementHeldPastTheTimerSendsTheCheatOnce) {
    const SingleCase& c = GetParam();
    // A hidden element of our own beside the screen's.
    Platform::SceneObject& element = Object("Cheat")->CreateChild("Single");
    element.rect = {400, 0, 140, 36};
    auto& button = element.AddComponent<Platform::Button>();
    auto& view = element.AddComponent<CheatView>();
    // Set before the first frame and before the hold, so the view never runs in the wrong state.
    view.isInactive = c.inactive;
    Frames(1);
    const int before = Cheats();
    button.SetHeld(true);
    Seconds(CheatSeconds() + c.heldFor);
    // Only the Short row lets go here. The others keep the button down through the next wait, so
    // Long is held for twice the timer plus 1.5 s, enough for a second cheat if the view allowed
    // one.
    if (c.heldFor < 0) {
        button.SetHeld(false);
    }
    // Released by the cheat itself: a finger held on does not send it again.
    Seconds(CheatSeconds() + 1);
    EXPECT_EQ(Cheats() - before, c.cheats);
    // In the Long row the button itself is still held at this point; it is the view that has
    // dropped its own flag.
    EXPECT_FALSE(view.isHeldDown);
    button.SetHeld(false);
}

INSTANTIATE_TEST_SUITE_P(Rows, SingleCheat,
                         ::testing::Values(SingleCase{"Short", -1, false, 0},
                                           SingleCase{"Long", 0.5f, false, 1},
                                           SingleCase{"Inactive", 2, true, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

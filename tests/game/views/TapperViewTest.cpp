// The tapper buttons as drawn: supply and cool-down fills, the video offer
// while resting, the rings of a tapper not bought for good, the cool-down
// text, and what a press on a tapper says.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Controller.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/TapperPress.hpp"
#include "game/views/TapperView.hpp"
#include "platform/core/view/Image.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ViewRelated::TapperPressHandler;
using Brawnex::Scripts::ViewRelated::TapperView;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::IdleGameEngine::TapperType;

// Puts tapper values and level tuning in place, has the tapper view redraw, and reads fills and
// visibility from the drawn buttons. The fill and ring suites call UpdateTapper by hand, so no
// frame changes the values between setting and reading. The later tests go the other way, from a
// press to the notification or the event it causes. The cool-down text needs no screen and is
// tested without the fixture.
class TapperLooks : public PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
    }
    // Returns a reference into the current client's list, so changes reach the game itself. A
    // reference must be returned even when the type is missing: the failure is recorded and the
    // first tapper stands in so that the test can finish.
    Dovrak::IdleGameEngine::TapperData& Tapper(TapperType type) {
        for (auto& t : Current().tapperData) {
            if (t.tapperType == type) {
                return t;
            }
        }
        ADD_FAILURE() << "no such tapper";
        return Current().tapperData.at(0);
    }
    TapperView& View() { return *scene.app->GetUiElements()->tapperView.Get(); }
    // A missing object or image gives -1, which lies outside the range of a fill. Returning 0
    // would let a wrong path pass as an empty bar.
    float Fill(const std::string& path) {
        const auto* o = Object(path);
        const auto* image = o == nullptr ? nullptr : o->GetComponent<Platform::Image>();
        return image == nullptr ? -1.0f : image->GetFillAmount();
    }
    bool Shown(const std::string& path) { return Object(path)->IsActiveSelf(); }
};

// The inputs come first: the tapper's own values, then the level's tuning. The two expected fills
// are fractions from 0 to 1.
struct FillCase {
    const char* name;
    float taps;
    std::int32_t maxTaps;
    bool coolingDown;
    float coolDown, secondsToRefill, partialTapStart;
    float supplyFill, coolDownFill;
};

class TapperFills : public TapperLooks, public ::testing::WithParamInterface<FillCase> {};

TEST_P(TapperFills, FollowTheTapsAndTheRest) {
    const FillCase& c = GetParam();
    auto& tapper = Tapper(TapperType::Stamina);
    tapper.tapperValue = c.taps;
    tapper.isCoolingDown = c.coolingDown;
    tapper.tapperCoolDownValue = c.coolDown;
    // The tuning lives in the level data and not in the tapper, so both have to be set before the
    // view is asked to redraw.
    Level().maxTaps = c.maxTaps;
    Level().secondsToRefill = c.secondsToRefill;
    Level().partialTapStart = c.partialTapStart;
    View().UpdateTapper();
    const float supply = Fill("Tappers/Stamina/Tap/Supply/Fill");
    const float rest = Fill("Tappers/Stamina/CoolDown/Progress/Fill");
    // Dividing by a zero maximum gives infinity, or NaN for 0 / 0. The separate check makes a NaN
    // show up under its own name instead of as a puzzling difference.
    EXPECT_FALSE(std::isnan(supply));
    EXPECT_FALSE(std::isnan(rest));
    EXPECT_NEAR(supply, c.supplyFill, 1e-5);
    EXPECT_NEAR(rest, c.coolDownFill, 1e-5);
    // The two sides replace each other: the tap button while there is supply, the cool-down while
    // it rests. The fills above are checked on the hidden side as well.
    EXPECT_EQ(Shown("Tappers/Stamina/Tap"), !c.coolingDown);
    EXPECT_EQ(Shown("Tappers/Stamina/CoolDown"), c.coolingDown);
}

// Supply is whole taps over the maximum, so 30.9 of 60 counts as 30 and gives 0.5, not 0.515. The
// rest is the elapsed value over the refill time: 20 of 60 gives one sixth.
INSTANTIATE_TEST_SUITE_P(
    Table, TapperFills,
    ::testing::Values(FillCase{"HalfTheTaps", 30, 60, false, 0, 60, 0.5f, 0.5f, 0},
                      FillCase{"PartTapsCountWhole", 30.9f, 60, false, 0, 60, 0.5f, 0.5f, 0},
                      FillCase{"RestingASixth", 0, 60, true, 20, 60, 0.5f, 0, 1.0f / 6},
                      FillCase{"FullSupply", 60, 60, false, 0, 60, 0.5f, 1, 0},
                      // Tuning from a remote value may be 0: an empty fill, never NaN.
                      FillCase{"NoMaxTaps", 30, 0, false, 0, 60, 0.5f, 0, 0},
                      FillCase{"NoRefillTime", 0, 60, true, 20, 0, 0.5f, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

struct RingCase {
    const char* name;
    bool perpetual;
    bool coolingDown;
};

class TapperRings : public TapperLooks, public ::testing::WithParamInterface<RingCase> {};

TEST_P(TapperRings, ShowOnlyForATapperNotBoughtForGood) {
    const RingCase& c = GetParam();
    // Ownership is a flag of the level while resting belongs to the tapper, so the two can be
    // combined freely.
    Level().SetIsSpeedTapperPerpetual(c.perpetual);
    Tapper(TapperType::Speed).isCoolingDown = c.coolingDown;
    View().UpdateTapper();
    EXPECT_EQ(Shown("Tappers/Speed/Rings"), !c.perpetual);
    // Guards against one tapper's purchase clearing the rings of both.
    EXPECT_TRUE(Shown("Tappers/Stamina/Rings")) << "the other tapper keeps its rings";
}

// The four combinations of bought and resting. Only the first decides; resting changes nothing
// about the rings.
INSTANTIATE_TEST_SUITE_P(Table, TapperRings,
                         ::testing::Values(RingCase{"Usable", false, false},
                                           RingCase{"Resting", false, true},
                                           RingCase{"PerpetualUsable", true, false},
                                           RingCase{"PerpetualResting", true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TapperCoolDownText, NamesTheTapperInItsColourRightBeforeTheRest) {
    // Starts with its own space, so the name is joined to it directly. For None the name is empty
    // and the text begins with that space.
    const std::string rest = " is <color=#28B711>Cooling Down</color>";
    const std::vector<std::pair<TapperType, std::string>> cases = {
        {TapperType::Speed, "<color=#3794CD>Speed</color>"},
        {TapperType::Stamina, "<color=#2EA930>Stamina</color>"},
        {TapperType::Energy, "<color=#00A5A9>Energy</color>"},
        {TapperType::Power, "<color=#D55462>Power</color>"},
        {TapperType::None, ""},
    };
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(TapperView::CoolDownText(type), name + rest);
    }
}

// Writes down the tapper types of the taps it hears.
class TapListener : public Dovrak::Engine::Core::Controller {
public:
    std::vector<std::int32_t> taps;
    // Taps without integer data are skipped, since reading the first entry of an empty list would
    // be out of range. Other notifications are ignored.
    void OnNotificationReceived(Notification n, const NotificationParam* param) override {
        if (n == Notification::TapperTapped && param != nullptr && param->intData.size() > 0) {
            taps.push_back(param->intData[0]);
        }
    }
};

TEST_F(TapperLooks, APressOnATapperSaysWhichTapperItWas) {
    // The listener is a component in the scene, which owns it. The controllers list gets just a
    // pointer, and being in that list is what lets it hear notifications.
    auto& listener = scene.app->controllerObject->CreateChild("Taps").AddComponent<TapListener>();
    scene.app->controllers->emplace_back(&listener);
    ASSERT_TRUE(Press("Tappers/Stamina/Tap"));
    ASSERT_TRUE(Press("Tappers/Speed/Tap"));
    // Compares the order as well as the values, so a press that notified twice, or named the wrong
    // tapper, would fail.
    EXPECT_EQ(listener.taps,
              (std::vector<std::int32_t>{static_cast<std::int32_t>(TapperType::Stamina),
                                         static_cast<std::int32_t>(TapperType::Speed)}));
}

TEST_F(TapperLooks, TheHandlerRunsTheScenesEventAndTakesOverThePressLook) {
    auto* handler = Object("Tappers/Stamina/Tap")->GetComponent<TapperPressHandler>();
    ASSERT_NE(handler, nullptr);
    int events = 0;
    // The event counts into a local variable by reference, so it must not run after this test
    // ends. Clearing it further down also takes care of that.
    handler->press.Get()->eventOnTap = [&events] { ++events; };
    handler->PressTapper();
    EXPECT_EQ(events, 1);
    ASSERT_NE(handler->buttonPressEffect.Get(), nullptr);
    // A press by hand leaves the button's press effect to itself; just the automatic press below
    // takes it over. Checking before and after shows which call made the change.
    EXPECT_FALSE(handler->buttonPressEffect.Get()->isControlledExternally);
    handler->PressTapperAutomatic(3);
    EXPECT_TRUE(handler->buttonPressEffect.Get()->isControlledExternally);
    EXPECT_EQ(events, 1) << "an automatic press runs no event";
    handler->press.Get()->eventOnTap = nullptr;
    handler->PressTapper();  // nothing configured: nothing happens
}

}  // namespace

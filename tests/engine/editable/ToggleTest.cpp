// Settings switches and their handler: the objects each position shows, the
// notifications a switch sends, and the settings written back to the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "engine/editable/ToggleHandler.hpp"
#include "ui_presets/ToggleSwitch.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Editable::LevelCommonData;
using Dovrak::Engine::Editable::ToggleHandler;
using Dovrak::Engine::Editable::ToggleHolder;
using Dovrak::Engine::Editable::ToggleStatus;
using Dovrak::Engine::Editable::ToggleType;
using Dovrak::UIPresets::ToggleSwitch;
using Strings = std::vector<std::string>;

// One notification as the tests compare it. The defaulted equality checks name and integers
// together, so whole vectors of expected traffic can be matched in order.
struct Sent {
    std::string name;
    std::vector<std::int32_t> ints;
    friend bool operator==(const Sent&, const Sent&) = default;
};

class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& data = game.runtime.GetScene()->CreateObject("Data");
        level = &data.AddComponent<LevelCommonData>();
        // The app and the tests share this one component, so a setting the handler writes is
        // visible through level.
        game.app->levelCommonData = level;
        game.center->SetDeliveryObserver([this](Notification n, const NotificationParam* p, int) {
            Sent s{std::string(NotificationName(n)), {}};
            // A notification may come without a parameter, and it is then recorded with an empty
            // list. The integers are copied because the parameter can be a local of the sender and
            // gone by the time the test compares.
            if (p != nullptr) {
                s.ints.assign(p->intData.begin(), p->intData.end());
            }
            sent.push_back(std::move(s));
        });
    }
    // A switch whose On look is an "on" object and whose Off look is an "off" object.
    ToggleSwitch& MakeSwitch(ToggleType type) {
        auto& object =
            game.runtime.GetScene()->CreateObject(std::string(type == ToggleType::Music ? "Music"
                                                              : type == ToggleType::SFX ? "Sfx"
                                                                                        : "Other"));
        auto& on = object.CreateChild("On");
        auto& off = object.CreateChild("Off");
        auto& toggle = object.AddComponent<ToggleSwitch>();
        toggle.type = type;
        // The On holder comes first. The test with a missing holder relies on this order when it
        // erases the first entry.
        toggle.togglesHolder = {ToggleHolder{ToggleStatus::On, {&on}},
                                ToggleHolder{ToggleStatus::Off, {&off}}};
        return toggle;
    }
    // Looks at the first object of the position's holder and at that object's own active flag. The
    // holder must exist and its first object must not be null, so it cannot be used for a position
    // whose holder was removed.
    static bool Shows(const ToggleSwitch& toggle, ToggleStatus status) {
        return toggle.GetCorrectToggle(status)->objects[0]->IsActiveSelf();
    }
    void Start() {
        game.Activate();
        game.runtime.Frame(0.01);
        // Drops what was sent during startup, so the expected lists begin with the test's own
        // first action.
        sent.clear();
    }

    TestGame game;
    LevelCommonData* level = nullptr;
    std::vector<Sent> sent;
};

TEST_F(ToggleTest, ASwitchShowsItsPositionAndAnnouncesItWithItsType) {
    auto& toggle = MakeSwitch(ToggleType::SFX);
    Start();

    toggle.Toggle();  // On by default, so it turns off
    EXPECT_EQ(toggle.status, ToggleStatus::Off);
    EXPECT_TRUE(Shows(toggle, ToggleStatus::Off));
    EXPECT_FALSE(Shows(toggle, ToggleStatus::On));
    toggle.Toggle();
    EXPECT_EQ(toggle.status, ToggleStatus::On);
    EXPECT_TRUE(Shows(toggle, ToggleStatus::On));
    EXPECT_FALSE(Shows(toggle, ToggleStatus::Off));
    // The integer is the switch's type, which is how a receiver tells switches apart: 2 for SFX
    // here, while a Music switch sends 1.
    EXPECT_EQ(sent, (std::vector<Sent>{{"ToggleOff", {2}}, {"ToggleOn", {2}}}));

    // Quietly: the look changes, nothing is sent.
    sent.clear();
    // The argument true asks for silence. The handler learns of a change through the notification,
    // so a quiet change moves the look without touching the saved setting.
    toggle.SetOff(true);
    EXPECT_TRUE(Shows(toggle, ToggleStatus::Off));
    toggle.SetOn(true);
    EXPECT_TRUE(Shows(toggle, ToggleStatus::On));
    EXPECT_TRUE(sent.empty());

    // SetToggle always announces, even when the position does not change.
    toggle.SetToggle(true);
    toggle.SetToggle(false);
    EXPECT_EQ(sent, (std::vector<Sent>{{"ToggleOn", {2}}, {"ToggleOff", {2}}}));
}

TEST_F(ToggleTest, AMissingHolderOrObjectIsSkipped) {
    auto& toggle = MakeSwitch(ToggleType::Music);
    toggle.togglesHolder.erase(toggle.togglesHolder.begin());  // no On look
    // After the erase, index 0 is the Off holder, which now lists a real object followed by a null
    // one.
    toggle.togglesHolder[0].objects.push_back(nullptr);
    Start();
    toggle.SetOn(false);
    EXPECT_EQ(toggle.status, ToggleStatus::On);
    EXPECT_EQ(toggle.GetCorrectToggle(ToggleStatus::On), nullptr);
    // The Off object is still hidden although there is no On holder to show and a null entry
    // follows it, so neither gap stops the rest of the work. The announcement goes out as well.
    EXPECT_FALSE(toggle.GetCorrectToggle(ToggleStatus::Off)->objects[0]->IsActiveSelf());
    EXPECT_EQ(sent, (std::vector<Sent>{{"ToggleOn", {1}}}));
}

TEST_F(ToggleTest, TheHandlerWritesTheSettingOfEachSwitchType) {
    game.Add<ToggleHandler>("ToggleHandler");
    Start();
    const auto settings = [this] {
        return std::vector<bool>{level->IsMusicOn(), level->IsSfxOn(), level->IsVibrationOn()};
    };
    // The steps below are cumulative, so their expected values hold only if all three settings
    // start off.
    ASSERT_EQ(settings(), (std::vector<bool>{false, false, false}));
    struct Step {
        Notification notification;
        ToggleType type;
        std::vector<bool> after;  // music, sound effects, vibration
    };
    // Each step starts from the settings the previous one left and changes one of them. After SFX
    // is turned off, for example, music and vibration must still be on, which catches a write to
    // the wrong setting.
    for (const Step& s :
         {Step{Notification::ToggleOn, ToggleType::Music, {true, false, false}},
          Step{Notification::ToggleOn, ToggleType::SFX, {true, true, false}},
          Step{Notification::ToggleOn, ToggleType::Vibration, {true, true, true}},
          Step{Notification::ToggleOff, ToggleType::SFX, {true, false, true}},
          Step{Notification::ToggleOff, ToggleType::Music, {false, false, true}},
          Step{Notification::ToggleOff, ToggleType::Vibration, {false, false, false}}}) {
        // Built the way a switch announces itself: integer mode with the type as the first entry,
        // so the handler can be tested without any switch in the scene.
        NotificationParam param(Dovrak::Engine::Core::Mode::intData);
        param.intData.Add(static_cast<std::int32_t>(s.type));
        // Cleared for every step, so the DataChanged found at the end belongs to this write and
        // not to an earlier one.
        sent.clear();
        game.app->Notify(s.notification, &param);
        EXPECT_EQ(settings(), s.after) << static_cast<int>(s.type);
        // The write marks the save as changed.
        EXPECT_EQ(sent.back(), (Sent{"DataChanged", {}}));
    }
}

TEST_F(ToggleTest, TheHandlerIgnoresOtherTypesAndMissingTypes) {
    game.Add<ToggleHandler>("ToggleHandler");
    Start();
    for (const ToggleType type :
         {ToggleType::None, ToggleType::TopShowHide, ToggleType::RestOfUiShowHide}) {
        NotificationParam param(Dovrak::Engine::Core::Mode::intData);
        param.intData.Add(static_cast<std::int32_t>(type));
        game.app->Notify(Notification::ToggleOn, &param);
    }
    // Sent with no parameter at all, so there is no type to read; the handler must check for that
    // before looking at the integers.
    game.app->Notify(Notification::ToggleOn);
    EXPECT_FALSE(level->isDataChanged);
    // Three typed notifications plus the one without a parameter make four. A fifth entry would
    // mean that the handler had written something.
    EXPECT_EQ(sent.size(), 4u);  // the four notifications, and no DataChanged
}

TEST_F(ToggleTest, GameLoadedSetsTheSettingsSwitchesFromTheSave) {
    auto& handler = game.Add<ToggleHandler>("ToggleHandler");
    auto& music = MakeSwitch(ToggleType::Music);
    auto& sfx = MakeSwitch(ToggleType::SFX);
    auto& other = MakeSwitch(ToggleType::BottomTapperShowHide);
    // Moved away from the default On beforehand, and quietly, so that a handler which wrongly set
    // this switch to On would be noticed.
    other.SetOff(true);
    // The list mixes two settings switches with one of another type and a null entry, and the
    // handler has to step over the last two.
    handler.toggles = {&music, &sfx, &other, nullptr};
    // Music differs from the switch's default position and sound effects match it, so one switch
    // has to move while the other is only confirmed.
    level->SetIsMusicOn(false);
    level->SetIsSfxOn(true);
    Start();
    // Reset after the setup above, so that the flag checked at the end can come only from handling
    // GameLoaded.
    level->isDataChanged = false;

    game.app->Notify(Notification::GameLoaded);

    EXPECT_EQ(music.status, ToggleStatus::Off);
    EXPECT_TRUE(Shows(music, ToggleStatus::Off));
    EXPECT_EQ(sfx.status, ToggleStatus::On);
    EXPECT_TRUE(Shows(sfx, ToggleStatus::On));
    EXPECT_EQ(other.status, ToggleStatus::Off);  // not a setting: left alone
    // Each switch announces itself and writes the same value back, marking the save changed.
    EXPECT_EQ(sent, (std::vector<Sent>{{"GameLoaded", {}},
                                       {"ToggleOff", {1}},
                                       {"DataChanged", {}},
                                       {"ToggleOn", {2}},
                                       {"DataChanged", {}}}));
    EXPECT_FALSE(level->IsMusicOn());
    EXPECT_TRUE(level->IsSfxOn());
    EXPECT_TRUE(level->isDataChanged);
}

}  // namespace

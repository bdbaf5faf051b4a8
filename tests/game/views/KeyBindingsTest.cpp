// The desktop keys on the built screens: each key clicks its button on the
// fat-burning and the muscle-building screen, nothing is pressed while the
// game is paused or away, a hidden, disabled or covered button refuses its
// key, and Esc closes only the top pop-up, by its own close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "engine/editable/PopUpType.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/TutorialData.hpp"
#include "game/views/KeyBindings.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Button.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ViewRelated::GameKey;
using Brawnex::Scripts::ViewRelated::KeyPress;
using Brawnex::Scripts::ViewRelated::KeyScreen;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::DataRelated::PopUpType;
namespace Idle = Dovrak::IdleGameEngine;
namespace View = Brawnex::Scripts::ViewRelated;

// Sends keys through View::PressKey to the built play screen and judges each one twice: by the
// KeyPress it returns (pressed, path, why, noPopUp) and by the clicks that really reached the
// buttons. A test first brings the game into a known state with FreePlay or MusclePlay, then
// opens, disables or hides what it needs, then calls CountClicks, and only then presses the key
// under test. CountClicks listens to the buttons that exist at that moment, so it must follow any
// relaunch, and clicks made before it are not counted.
class Keys : public PlayScreenFixture {
protected:
    // A player past every tutorial, with no pop-up open.
    void FreePlay() {
        SkipEveryTutorial();
        scene.app->Notify(Notification::CloseAllPopUp);
        // Gives the pop-ups time to close, so that none is left to cover a button.
        Frames(30);
    }
    // A save in the muscle game, booted again with the screens built.
    void MusclePlay() {
        FreePlay();
        SetMuscleGame(500);
        // The screens are built anew here, so object pointers taken before this call must not be
        // used after it.
        Relaunch();
        Frames(5);
        // Empties the list directly, so that it holds nothing from the boot whatever was shown
        // then; the notification after it takes down what is on the screen.
        Level().popUps.clear();
        scene.app->Notify(Notification::CloseAllPopUp);  // the welcome back, if any
        Frames(30);
    }
    void Play(KeyScreen screen) {
        if (screen == KeyScreen::FatBurning) {
            FreePlay();
        } else {
            MusclePlay();
        }
    }
    // Asks the runtime for the scene at each press, which keeps it right after a relaunch.
    KeyPress Key(GameKey key) { return View::PressKey(*runtime, *runtime->GetScene(), key); }
    // Counts the clicks of every button any key may press, and of each pop-up's close.
    void CountClicks() {
        std::vector<std::string> paths;
        // Both screens' buttons are watched whichever one is in play, so a key that clicks a
        // button of the wrong screen shows up in TotalClicks.
        for (KeyScreen screen : {KeyScreen::FatBurning, KeyScreen::MuscleBuilding}) {
            for (GameKey key : View::AllGameKeys()) {
                for (const std::string& path : View::KeyButtonPaths(key, screen)) {
                    paths.push_back(path);
                }
            }
        }
        // Walks the enum by number, from 0 up to and including TriviaMaxView. A pop-up type with a
        // higher value would not be watched.
        for (int p = 0; p <= static_cast<int>(PopUpType::TriviaMaxView); ++p) {
            for (const std::string& path : View::CloseButtonPaths(static_cast<PopUpType>(p))) {
                paths.push_back(path);
            }
        }
        for (const std::string& path : paths) {
            Platform::SceneObject* o = runtime->GetScene()->Find(path);
            auto* button = o == nullptr ? nullptr : o->GetComponent<Platform::Button>();
            // Several keys may share a button, as Tap and Tapper1 do on the fat-burning screen. A
            // second listener on the same path would count one click as two. Paths that lead to no
            // button are passed over.
            if (button != nullptr && listened.count(path) == 0) {
                listened[path] = button->AddListener([this, path] { ++clicks[path]; });
            }
        }
    }
    int TotalClicks() const {
        int total = 0;
        for (const auto& [path, n] : clicks) {
            total += n;
        }
        return total;
    }
    // By full path from the scene's root. A button that was never clicked has no entry.
    std::map<std::string, int> clicks;
    // Declared after clicks and therefore destroyed before it: the listeners write into clicks, so
    // the map must outlive their subscriptions.
    std::map<std::string, Platform::Subscription> listened;
};

struct KeyRow {
    KeyScreen screen;
    GameKey key;
    const char* pressed;      // the button clicked, from the play screen's root; "" for none
    bool exercising = false;  // the exercise started first (S)
};

// Runs one row per key and screen, with the exercise already going where the row asks for it.
class EachKey : public Keys, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(EachKey, ClicksItsButtonOnTheScreen) {
    const KeyRow& row = GetParam();
    Play(row.screen);
    // The keys choose their buttons by this screen, so a row that ran on the wrong one would test
    // nothing useful.
    ASSERT_EQ(View::CurrentKeyScreen(*runtime->GetScene()), row.screen);
    if (row.exercising) {
        // The press that starts the exercise comes before CountClicks; counted, it would make the
        // total 2 instead of 1.
        ASSERT_TRUE(Key(GameKey::StartStop).pressed);
        Frames(30);
        ASSERT_TRUE(Idle().isExercising);
    }
    CountClicks();
    const KeyPress press = Key(row.key);
    // An empty target means the key has no button on this screen. The reason must say so, which
    // tells this refusal apart from a disabled or a covered button.
    if (*row.pressed == '\0') {
        EXPECT_FALSE(press.pressed) << press.path;
        EXPECT_NE(press.why.find("shows no button"), std::string::npos) << press.why;
        EXPECT_EQ(TotalClicks(), 0);
        return;
    }
    // The table gives paths below the play screen, while KeyPress and the click counts use the
    // full path: "Controls/Start" becomes "PlayScreen/Controls/Start".
    const std::string path = std::string("PlayScreen/") + row.pressed;
    EXPECT_TRUE(press.pressed) << press.path << ": " << press.why;
    EXPECT_EQ(press.path, path);
    // The button's own listeners ran, once: the same path as a click.
    EXPECT_EQ(clicks[path], 1);
    // Together with the check above, this shows that the right button was clicked once and that no
    // other watched button was clicked at all.
    EXPECT_EQ(TotalClicks(), 1);
}

constexpr KeyScreen kFat = KeyScreen::FatBurning;
constexpr KeyScreen kMuscle = KeyScreen::MuscleBuilding;

// StartStop appears with both of its targets: Start when idle and Stop when the row has started
// the exercise first. The two muscle rows for Controls/Tap need a running exercise as well,
// because until then that button is out of reach.
INSTANTIATE_TEST_SUITE_P(
    BothScreens, EachKey,
    ::testing::Values(KeyRow{kFat, GameKey::Tap, "Tappers/Stamina/Tap"},
                      KeyRow{kFat, GameKey::Tapper1, "Tappers/Stamina/Tap"},
                      KeyRow{kFat, GameKey::Tapper2, "Tappers/Speed/Tap"},
                      KeyRow{kFat, GameKey::Tapper3, "Tappers/Hydration/Tap"},
                      KeyRow{kFat, GameKey::Tapper4, ""},
                      KeyRow{kFat, GameKey::Drink, "Tappers/Hydration/Tap"},
                      KeyRow{kFat, GameKey::Expand, "Controls/Picker"},
                      KeyRow{kFat, GameKey::StartStop, "Controls/Start"},
                      KeyRow{kMuscle, GameKey::Tap, "MuscleScreen/Screen/Controls/Tap", true},
                      KeyRow{kMuscle, GameKey::Tapper1, "MuscleScreen/Screen/Tappers/Energy/Tap"},
                      KeyRow{kMuscle, GameKey::Tapper2, "MuscleScreen/Screen/Tappers/Power/Tap"},
                      KeyRow{kMuscle, GameKey::Tapper3, "MuscleScreen/Screen/Tappers/Drink/Tap"},
                      KeyRow{kMuscle, GameKey::Tapper4, "MuscleScreen/Screen/Controls/Tap", true},
                      KeyRow{kFat, GameKey::StartStop, "Controls/Stop", true},
                      KeyRow{kMuscle, GameKey::Drink, "MuscleScreen/Screen/Tappers/Drink/Tap"},
                      KeyRow{kMuscle, GameKey::Expand, "MuscleScreen/Screen/Controls/Picker"},
                      KeyRow{kMuscle, GameKey::StartStop, "MuscleScreen/Screen/Controls/Start"}));

TEST_F(Keys, TheExerciseTapperUnderTheStartButtonIsOutOfReachUntilTheExerciseRuns) {
    MusclePlay();
    ASSERT_FALSE(Idle().isExercising);
    CountClicks();
    const KeyPress press = Key(GameKey::Tapper4);
    EXPECT_FALSE(press.pressed);
    // The button is there but lies under another one, so the reason is "covered" and not "shows no
    // button". The same key works in the table above once the exercise runs.
    EXPECT_NE(press.why.find("covered"), std::string::npos) << press.why;
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(Keys, StartThenStopGoesThroughTheGameAndSEndsWhatItStarted) {
    FreePlay();
    ASSERT_FALSE(Idle().isExercising);
    EXPECT_EQ(Key(GameKey::StartStop).path, "PlayScreen/Controls/Start");
    Frames(30);
    EXPECT_TRUE(Idle().isExercising);
    // The same key now finds Stop, because the game's state changed between the two presses; the
    // frames in between are needed for that change.
    EXPECT_EQ(Key(GameKey::StartStop).path, "PlayScreen/Controls/Stop");
    Frames(60);
    EXPECT_FALSE(Idle().isExercising);
}

struct PausedRow {
    const char* name;
    KeyScreen screen;
    bool background;  // the app away, else the game's own pause
};

class WhilePaused : public Keys, public ::testing::WithParamInterface<PausedRow> {};

TEST_P(WhilePaused, EveryKeyIsRefusedAndNothingIsClicked) {
    const PausedRow& row = GetParam();
    Play(row.screen);
    scene.app->Notify(Notification::SettingsOpen);  // so that Esc would have a pop-up to close
    Frames(30);
    // With no pop-up open, Esc would be turned down for that reason and the row would say nothing
    // about the pause.
    ASSERT_FALSE(Level().popUps.empty());
    CountClicks();
    // Two separate pauses: the application sent to the background through the runtime, or the game
    // paused by its own notification. Each must be named in the reason for the refusal.
    if (row.background) {
        runtime->SetApplicationPaused(true);
    } else {
        scene.app->Notify(Notification::PauseGame);
        ASSERT_TRUE(scene.app->IsGamePaused());
    }
    for (GameKey key : View::AllGameKeys()) {
        const KeyPress press = Key(key);
        EXPECT_FALSE(press.pressed) << View::GameKeyName(key);
        // Must be false for Esc too: the pause is reported first, before the open pop-ups have any
        // say.
        EXPECT_FALSE(press.noPopUp) << View::GameKeyName(key);
        EXPECT_NE(press.why.find(row.background ? "background" : "paused"), std::string::npos)
            << View::GameKeyName(key) << ": " << press.why;
    }
    EXPECT_EQ(TotalClicks(), 0);
    // Settings is still open, so Esc had no effect by another way than a click either.
    EXPECT_FALSE(Level().popUps.empty());
}

INSTANTIATE_TEST_SUITE_P(Pauses, WhilePaused,
                         ::testing::Values(PausedRow{"GameFat", kFat, false},
                                           PausedRow{"AwayFat", kFat, true},
                                           PausedRow{"GameMuscle", kMuscle, false},
                                           PausedRow{"AwayMuscle", kMuscle, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The three ways to take a button away from its key; each leads to a reason of its own.
enum class Spoil { Disable, Hide, Cover };

struct RefusalRow {
    const char* name;
    Spoil spoil;
    GameKey key;
    const char* target;  // the object spoilt, from the play screen's root
    const char* why;     // part of the reason
};

class RefusedKey : public Keys, public ::testing::WithParamInterface<RefusalRow> {};

// Spoils one object, presses the key that would use it and expects a refusal with the fitting
// reason.
TEST_P(RefusedKey, ClicksNothing) {
    const RefusalRow& row = GetParam();
    FreePlay();
    Platform::SceneObject* target = Object(row.target);
    ASSERT_NE(target, nullptr);
    switch (row.spoil) {
        case Spoil::Disable:
            // The button stays visible and in place, so the key still finds it and reports it as
            // disabled.
            target->GetComponent<Platform::Button>()->interactable = false;
            break;
        case Spoil::Hide:
            // The row hides the parent, Controls, so Start and Stop vanish together and the key is
            // left with no button to show.
            target->SetActive(false);
            break;
        case Spoil::Cover:
            // Here the target itself is not touched: it is the pop-up that will do the covering,
            // opened as the game opens it. The frames let it come fully up before the key is
            // pressed.
            scene.app->Notify(Notification::SettingsOpen);
            Frames(30);
            break;
    }
    CountClicks();
    const KeyPress press = Key(row.key);
    EXPECT_FALSE(press.pressed);
    EXPECT_NE(press.why.find(row.why), std::string::npos) << press.why;
    EXPECT_EQ(TotalClicks(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RefusedKey,
    ::testing::Values(RefusalRow{"DisabledTapper", Spoil::Disable, GameKey::Tapper2,
                                 "Tappers/Speed/Tap", "disabled"},
                      RefusalRow{"DisabledPicker", Spoil::Disable, GameKey::Expand,
                                 "Controls/Picker", "disabled"},
                      RefusalRow{"HiddenControls", Spoil::Hide, GameKey::StartStop, "Controls",
                                 "shows no button"},
                      RefusalRow{"TapperUnderSettings", Spoil::Cover, GameKey::Tapper1,
                                 "PopUps/Settings", "covered"},
                      RefusalRow{"DrinkUnderSettings", Spoil::Cover, GameKey::Drink,
                                 "PopUps/Settings", "covered"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Keys, ADisabledButtonRefusesItsKeyEvenWhenAnotherButtonCouldTakeIt) {
    FreePlay();
    // The drink pop-up's button is first in line; disabled, it is what the player sees refuse.
    scene.app->Notify(Notification::ShowDehydrationPopUp);
    Frames(30);
    // Done once the pop-up is up, so that this button and the hydration tapper are both candidates
    // for the Drink key.
    Object("PopUps/Dehydration/Panel/Drink")->GetComponent<Platform::Button>()->interactable =
        false;
    CountClicks();
    const KeyPress press = Key(GameKey::Drink);
    EXPECT_FALSE(press.pressed);
    // The path is filled in for a refusal as well and names the button that refused. The key must
    // not pass on to the tapper.
    EXPECT_EQ(press.path, "PlayScreen/PopUps/Dehydration/Panel/Drink");
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(Keys, EscClosesTheTopPopUpOnlyByItsOwnCloseButton) {
    FreePlay();
    // With nothing open, Esc reports noPopUp, which is a different answer from a pop-up that it
    // may not close.
    ASSERT_TRUE(Key(GameKey::Close).noPopUp);
    scene.app->Notify(Notification::SettingsOpen);
    Frames(30);
    scene.app->Notify(Notification::OpenMusicPopUp);
    Frames(30);
    // The list keeps the order of opening, so its last entry is the pop-up on top.
    ASSERT_EQ(Level().popUps, (std::vector{PopUpType::Settings, PopUpType::MusicPopUp}));
    CountClicks();

    KeyPress press = Key(GameKey::Close);
    EXPECT_TRUE(press.pressed) << press.why;
    EXPECT_EQ(press.path, "PlayScreen/PopUps/Music/Panel/Close");
    Frames(30);
    EXPECT_EQ(Level().popUps, std::vector{PopUpType::Settings});
    EXPECT_TRUE(Object("PopUps/Settings")->IsActiveSelf());
    // One click in all: the Close button of Settings underneath was left alone.
    EXPECT_EQ(TotalClicks(), 1);

    press = Key(GameKey::Close);
    EXPECT_EQ(press.path, "PlayScreen/PopUps/Settings/Panel/Close");
    Frames(30);
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_TRUE(Key(GameKey::Close).noPopUp);
    // Esc was pressed three times since counting began, but the last press found no pop-up and
    // clicked nothing, so the total stays at 2.
    EXPECT_EQ(TotalClicks(), 2);
}

struct CloseRow {
    const char* name;
    Notification open;
    PopUpType popUp;
};

// Runs one row per pop-up that the player may close with Esc.
class EscCloses : public Keys, public ::testing::WithParamInterface<CloseRow> {};

TEST_P(EscCloses, ThePopUpByItsOwnButton) {
    const CloseRow& row = GetParam();
    FreePlay();
    scene.app->Notify(row.open);
    Frames(30);
    ASSERT_FALSE(Level().popUps.empty());
    // Esc acts on the top pop-up, so the one just opened has to be last in the list for the row to
    // mean anything.
    ASSERT_EQ(Level().popUps.back(), row.popUp);
    const KeyPress press = Key(GameKey::Close);
    EXPECT_TRUE(press.pressed) << press.path << ": " << press.why;
    Frames(30);
    // Asks only that this pop-up is gone, not that the whole list is empty.
    EXPECT_EQ(std::count(Level().popUps.begin(), Level().popUps.end(), row.popUp), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PopUps, EscCloses,
    ::testing::Values(
        CloseRow{"Settings", Notification::SettingsOpen, PopUpType::Settings},
        CloseRow{"Music", Notification::OpenMusicPopUp, PopUpType::MusicPopUp},
        CloseRow{"Accessories", Notification::OpenAccessoriesPopUp, PopUpType::Accessories},
        CloseRow{"Dehydration", Notification::ShowDehydrationPopUp, PopUpType::DehydrationPopUp},
        CloseRow{"DailyRewards", Notification::ShowDailyRewardsPopUp, PopUpType::DailyRewards},
        CloseRow{"Store", Notification::StoreOpen, PopUpType::Store},
        CloseRow{"NotEnoughDiamonds", Notification::NotEnoughDiamondsShow,
                 PopUpType::NotEnoughDiamonds},
        CloseRow{"RateUs", Notification::RateUsShow, PopUpType::RateUsPopUp},
        CloseRow{"Trainer", Notification::OpenTrainerPopUp, PopUpType::TrainerPopUp}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Keys, EscLeavesAPopUpThatMustBeAnsweredAndWhatIsUnderIt) {
    FreePlay();
    scene.app->Notify(Notification::SettingsOpen);
    Frames(30);
    scene.app->Notify(Notification::ShowChooseClientPopUp);
    Frames(30);
    ASSERT_EQ(Level().popUps.back(), PopUpType::ChooseClient);
    CountClicks();
    const KeyPress press = Key(GameKey::Close);
    EXPECT_FALSE(press.pressed);
    // Neither pressed nor noPopUp: a pop-up is open, but it has no close button for Esc to use.
    // Esc must not reach past it and close Settings instead, so the list below keeps both in
    // order.
    EXPECT_FALSE(press.noPopUp);
    EXPECT_EQ(TotalClicks(), 0);
    EXPECT_EQ(Level().popUps, (std::vector{PopUpType::Settings, PopUpType::ChooseClient}));
}

TEST_F(Keys, EveryCloseButtonEscNamesIsAButtonOfTheLayout) {
    FreePlay();
    // Many pop-ups may name no close button. The count makes sure that the loop did not pass
    // merely because every list was empty.
    int named = 0;
    for (int p = 0; p <= static_cast<int>(PopUpType::TriviaMaxView); ++p) {
        for (const std::string& path : View::CloseButtonPaths(static_cast<PopUpType>(p))) {
            const Platform::SceneObject* o = runtime->GetScene()->Find(path);
            EXPECT_NE(o, nullptr) << path;
            // The null case is let through here because the line above has reported it, so the
            // loop goes on and lists each wrong path in one run.
            EXPECT_TRUE(o == nullptr || o->GetComponent<Platform::Button>() != nullptr) << path;
            ++named;
        }
    }
    EXPECT_GT(named, 0);
    for (KeyScreen screen : {kFat, kMuscle}) {
        for (GameKey key : View::AllGameKeys()) {
            // The muscle screen's paths are looked up while the fat-burning screen is in play, so
            // the buttons of both must exist in the one scene, shown or not.
            for (const std::string& path : View::KeyButtonPaths(key, screen)) {
                const Platform::SceneObject* o = runtime->GetScene()->Find(path);
                // Fatal, unlike the check in the loop above, because the next line uses the
                // object.
                ASSERT_NE(o, nullptr) << path;
                EXPECT_NE(o->GetComponent<Platform::Button>(), nullptr) << path;
            }
        }
    }
}

TEST(KeyNames, ReadBackAndUnknownNamesAreRefused) {
    for (GameKey key : View::AllGameKeys()) {
        // Each name must lead back to its own key, so two keys that shared a name would fail here.
        EXPECT_EQ(View::GameKeyFromName(View::GameKeyName(key)), key);
        EXPECT_STRNE(View::GameKeyMeaning(key), "");
    }
    // Escape in capitals and a small d are both understood, so a name need not be typed in one
    // fixed case.
    EXPECT_EQ(View::GameKeyFromName("ESCAPE"), GameKey::Close);
    EXPECT_EQ(View::GameKeyFromName("d"), GameKey::Drink);
    // An unknown or empty name gives no key at all rather than a default one, so a mistyped name
    // cannot press something else.
    for (const char* bad : {"", "5", "F2", "spacebar", "Q"}) {
        EXPECT_FALSE(View::GameKeyFromName(bad).has_value()) << bad;
    }
}

}  // namespace

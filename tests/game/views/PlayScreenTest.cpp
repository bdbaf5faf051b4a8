// The play screen built on the booted main scene: a short session played
// through its buttons by screen position, the labels against the state, and
// the bought treadmill step.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/TutorialElement.hpp"
#include "game/views/PlayScreenBindings.hpp"
#include "game/views/TutorialPromptView.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/view/SkinnedMesh.hpp"
#include "platform/sdl/Offscreen.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::Data::TutorialType;
using PlayScreen = PlayScreenFixture;
using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;

// A new player starts with the client chooser open, and the Controls group is hidden because the
// pop-up list is not empty. One choice has to store the client, empty the list and bring the group
// back, so both sides of that link are checked before and after the press.
TEST_F(PlayScreen, EveryObjectTheViewsNameIsInTheLayoutAndANewPlayerMeetsTheClientChooser) {
    EXPECT_EQ(MissingObjects(), 0);
    using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::ChooseClient});
    EXPECT_TRUE(Object("PopUps/ChooseClient")->IsActiveSelf());
    EXPECT_FALSE(Object("Controls")->IsActiveSelf()) << "hidden while a pop-up is open";
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseFemale"));
    // The outcome of the press is read after two frames, not straight after it.
    Frames(2);
    EXPECT_EQ(Current().playerClientType, Idle::IdleLevelClientType::Female);
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_FALSE(Object("PopUps/ChooseClient")->IsActiveSelf());
    EXPECT_TRUE(Object("Controls")->IsActiveSelf());
}

// Every controller of the game's scene declares what it handles; the two that
// follow the tutorial take the triggers the tutorial data names, no more.
TEST_F(PlayScreen, EveryControllerDeclaresItsHandlersAndTheTutorialOnesFollowTheData) {
    // Two expectations are built from the tutorial data instead of being typed in, so a step added
    // to the data also changes what the controllers must declare.
    auto& tutorial = *scene.app->GetTutorialData();
    std::vector<Notification> named;       // by any step
    std::vector<Notification> eventNamed;  // by the event steps
    for (const auto& element : tutorial.tutorialElements) {
        if (element.eventNotification != Notification::None) {
            named.push_back(element.eventNotification);
        }
    }
    // The event steps are given as types, so each is looked up for its element. A type without an
    // element yields null and is passed over.
    for (const TutorialType step : tutorial.eventTutorials) {
        if (const auto* element = tutorial.GetCorrectElement(step)) {
            eventNamed.push_back(element->eventNotification);
        }
    }
    // With no event steps the expected list for the prompt views would be empty, and a view that
    // handles nothing would match it.
    ASSERT_FALSE(eventNamed.empty());
    // The list is sorted but keeps its duplicates, unlike the expected one. A controller that
    // declares a notification twice gives A, A, B against A, B and fails.
    auto handled = [](const Dovrak::Engine::Core::Controller& c) {
        std::vector<Notification> ns;
        for (const auto& row : c.Handlers()) {
            ns.push_back(row.notification);
        }
        std::sort(ns.begin(), ns.end());
        return ns;
    };
    // The list comes in by value, so the caller's copy keeps its order. Sorting has to come first
    // because unique drops equal neighbours only.
    auto sorted = [](std::vector<Notification> ns) {
        std::sort(ns.begin(), ns.end());
        ns.erase(std::unique(ns.begin(), ns.end()), ns.end());
        return ns;
    };
    // The tutorial controller also handles these three, which are added by hand. They go into the
    // list for that controller and not into the one for the prompt views.
    named.insert(named.end(), {Notification::GameLoaded, Notification::StartTutorial,
                               Notification::TutorialButtonPressed});

    // Counting the matches keeps the loop from passing when it meets no tutorial controller and no
    // prompt view.
    int tutorialOnes = 0;
    for (const auto& ref : *scene.app->controllers) {
        const auto* controller = ref.Get();
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(controller->HearsEverything()) << controller->DebugName();
        if (controller->type == Dovrak::Engine::Core::ControllerType::TutorialController) {
            EXPECT_EQ(handled(*controller), sorted(named));
            ++tutorialOnes;
        } else if (dynamic_cast<const Brawnex::Scripts::ViewRelated::TutorialPromptView*>(
                       controller) != nullptr) {
            EXPECT_EQ(handled(*controller), sorted(eventNamed));
            ++tutorialOnes;
        }
    }
    // The tutorial controller and the prompt views of the two games.
    EXPECT_EQ(tutorialOnes, 3);
}

// Each press depends on the one before it having taken effect, hence the waits between them. The
// presses are asserted, not just expected, because after one failed press the rest of the session
// would report misleading errors.
TEST_F(PlayScreen, AShortSessionPlayedThroughTheScreenBuysATreadmillStep) {
    // A new player, only pressing what the screen draws: the client, the
    // first tutorial's prompts, the picker, the start button, the tappers.
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Seconds(0.5);
    ASSERT_TRUE(Press("Tutorial/HelpGetSlim/Banner/Action"));
    Seconds(0.5);
    ASSERT_TRUE(Press("Controls/Picker"));
    Seconds(0.5);
    ASSERT_TRUE(Press("ExerciseList/Panel/Treadmill/Select"));
    Seconds(0.5);
    EXPECT_EQ(Current().currentExercise, Idle::IdleUnitType::Treadmill);
    ASSERT_TRUE(Press("Controls/Start"));
    Seconds(0.5);
    EXPECT_TRUE(Idle().isExercising);
    // The taps are spaced 0.3 s apart. The longer wait after them has to end with the
    // UpgradeStamina prompt on screen, since its button is pressed next.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Press("Tappers/Stamina/Tap"));
        Seconds(0.3);
    }
    Seconds(4);
    ASSERT_TRUE(Press("Tutorial/UpgradeStamina/Banner/Action"));
    Seconds(0.5);
    ASSERT_TRUE(Press("Tappers/Speed/Tap"));
    Seconds(20);
    auto* tutorial = scene.app->GetTutorialData();
    // The steps are checked before the last prompt is pressed. UpgradeSpeed is left out of the
    // list because its own button is what completes it, a few lines down.
    for (TutorialType step :
         {TutorialType::CharacterChoose, TutorialType::HelpGetSlim, TutorialType::StartExercise,
          TutorialType::StartTreadmill, TutorialType::StartExercising, TutorialType::TapStamina,
          TutorialType::UpgradeStamina, TutorialType::TapSpeed}) {
        EXPECT_TRUE(tutorial->IsTutorialComplete(step))
            << Brawnex::Scripts::Data::TutorialTypeName(step);
    }
    ASSERT_TRUE(Press("Tutorial/UpgradeSpeed/Banner/Action"));
    Seconds(1.1);  // the bottom section slides in, the next second refreshes the cards
    EXPECT_TRUE(tutorial->IsTutorialComplete(TutorialType::UpgradeSpeed));
    EXPECT_FALSE(Object("Tutorial/UpgradeSpeed")->IsActiveSelf());
    // The end of the tutorial brings the first day's reward; the player closes it.
    EXPECT_TRUE(Object("PopUps/DailyRewards")->IsActiveSelf());
    ASSERT_TRUE(Press("PopUps/DailyRewards/Panel/Close"));
    // This wait also earns the units for the treadmill step bought below. Shortening it can break
    // the affordability check.
    Seconds(20);

    // The labels show what the state holds.
    EXPECT_EQ(Text("Top/Stamina/Value"), Current().unit.ToShortString("#.##"));
    EXPECT_EQ(Text("Top/Stamina/Rate"), Current().unitPerSecond.ToShortString("#.##") + " /s");
    // The week counter starts from zero while the label counts from one, so week 0 reads DAY-1.
    EXPECT_EQ(Text("Status/Week/Day"), "DAY-" + std::to_string(Current().week + 1));

    // The treadmill's upgrade, pressed where it is drawn, buys its next step.
    const Idle::IdleInfo* treadmill = Current().GetCorrectInfo(Idle::IdleUnitType::Treadmill);
    ASSERT_NE(treadmill, nullptr);
    ASSERT_TRUE(treadmill->idleActivation.isAffordable) << "20 s of the first rate buy the step";
    ASSERT_TRUE(Object("Upgrades/Treadmill/Enabled")->IsActiveInHierarchy());
    // The index and the balance are copied before the press. The treadmill pointer refers to the
    // live state, so reading it again afterwards gives the new index.
    const auto step = treadmill->currentIndex;
    const auto before = Current().unit;
    ASSERT_TRUE(Press("Upgrades/Treadmill/Enabled"));
    Frames(1);
    EXPECT_EQ(treadmill->currentIndex, step + 1);
    // Only the direction of the change is checked, not the exact price.
    EXPECT_LT(Current().unit.RealValue(), before.RealValue());
    // The badge counts from one. Bought from index 0, the treadmill stands at index 1 and the
    // badge reads 2, which is step + 2.
    EXPECT_EQ(Text("Upgrades/Treadmill/Badge/Level"), std::to_string(step + 2));
    EXPECT_EQ(Text("Top/Stamina/Value"), Current().unit.ToShortString("#.##"));
    EXPECT_EQ(MissingObjects(), 0);

    // Drawn offscreen, the bought card shows its own look where it is pressed.
    Platform::OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.IsReady()) << canvas.Error();
    canvas.Render(*runtime->GetScene());
    // This is read again after the purchase, because the next step has its own price and the
    // balance has dropped. The result picks both the object to sample and the colour to expect.
    const bool affordable = treadmill->idleActivation.isAffordable;
    const Platform::Rect button = Platform::CanvasRectOf(
        *Object(affordable ? "Upgrades/Treadmill/Enabled" : "Upgrades/Treadmill/Disabled"));
    // The sample lies 12 units in from the left edge at half height. A button at 100, 200 with a
    // height of 40 is sampled at 112, 220.
    const Platform::Color at = canvas.PixelAt(static_cast<int>(button.x + 12),
                                              static_cast<int>(button.y + button.height / 2));
    const Platform::Color expected = *Platform::Color::Parse(affordable ? "#3DDC84" : "#5A6472");
    EXPECT_EQ(at.ToHex(), expected.ToHex());
}

}  // namespace

namespace {

// An event step interrupts the sequence without completing the step that was showing. That step is
// hidden while the drink is prompted and returns once the drink is taken.
TEST_F(PlayScreenFixture, TheFirstThirstPromptsTheDrinkAndTheDrinkEndsThatStep) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    EXPECT_TRUE(Object("Tutorial/HelpGetSlim")->IsActiveSelf());
    scene.app->Notify(Dovrak::Engine::Core::Notification::HydrationTutorial);
    Frames(1);
    EXPECT_TRUE(Object("Tutorial/Hydration")->IsActiveSelf()) << "an event step comes first";
    EXPECT_FALSE(Object("Tutorial/HelpGetSlim")->IsActiveSelf());
    ASSERT_TRUE(Press("Tappers/Hydration/Tap"));
    Frames(1);
    EXPECT_TRUE(scene.app->GetTutorialData()->IsTutorialComplete(TutorialType::Hydration));
    EXPECT_FALSE(Object("Tutorial/Hydration")->IsActiveSelf());
    EXPECT_TRUE(Object("Tutorial/HelpGetSlim")->IsActiveSelf()) << "the sequence resumes";
}

}  // namespace

namespace {

// This fixture leaves the play screen out, so the test can bind the views to a layout of its own.
class BareScreen : public GameFixture {};

TEST_F(BareScreen, ViewsBoundToALayoutWithoutTheirObjectsLogThemAndTheGamePlaysOn) {
    Build();
    // The root has no children, so the views find none of the objects they look up by path.
    Platform::SceneObject& root = runtime->GetScene()->CreateObject("PlayScreen");
    Brawnex::Scripts::ViewRelated::BindPlayScreen(*scene.app, root);
    Frames(5);
    Dovrak::Engine::Core::NotificationParam client(0);
    client.intData.Add(1);
    // The choice is sent first because the list checked at the end has no ChooseClient entry.
    scene.app->Notify(Notification::ChooseClientInitially, &client);
    scene.app->Notify(Notification::SettingsOpen);
    scene.app->Notify(Notification::CyclingLockButtonPressed);
    scene.app->Notify(Notification::ShowDehydrationPopUp);
    Frames(60);
    EXPECT_TRUE(Delivered(Notification::UiSet));
    // The whole line must match. More than one is accepted, as this test does not limit how often
    // the missing label is reported.
    EXPECT_GE(std::count(debugLog.begin(), debugLog.end(), "the object Top/Stamina/Value is null"),
              1);
    using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;
    // The entries stand in the order of opening. The parentheses are needed because the macro
    // would otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ(Level().popUps,
              (std::vector<PopUpType>{PopUpType::Settings, PopUpType::UnlockNewExercise,
                                      PopUpType::DehydrationPopUp}));
}

}  // namespace

namespace {

TEST_F(PlayScreenFixture, AFirstPressOnATooDearUpgradeOffersATimeTravelThatPaysOut) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    // Setting the flag directly spares the test from playing the whole tutorial sequence first.
    Level().SetIsSequentialTutorialsOver(true);
    scene.app->Notify(Notification::DisabledUpgradePressed);
    Frames(2);
    ASSERT_TRUE(Object("Tutorial/TimeTravel")->IsActiveSelf());
    Frames(1);  // a shown button listens from the next frame on
    ASSERT_TRUE(Press("Tutorial/TimeTravel/Banner/Action"));
    Frames(15);
    using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;
    ASSERT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::TimeTravelTutorialPopUp});
    const auto before = Current().unit.RealValue();
    ASSERT_TRUE(Press("PopUps/TimeTravelOffer/Panel/Start"));
    // The show time is in seconds and the game runs 30 frames a second. One second is added so the
    // stay is over: a show time of 2 gives 90 frames.
    Frames(static_cast<int>((Level().ttShowTime + 1) * 30));
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::TimeTravelFinished});
    EXPECT_GT(Current().unit.RealValue(), before);
    ASSERT_TRUE(Press("PopUps/TimeTravelFinished/Panel/Ok"));
    Frames(1);
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_TRUE(Object("Controls")->IsActiveSelf());
}

}  // namespace

namespace {

using SaveNotice = TestSupport::PlayScreenFixture;

// A save that cannot be written is told on the screen, once, and goes away by itself.
TEST_F(SaveNotice, AFailedWriteShowsOnceOnTheScreen) {
    // The failed write is intended here, so its log output is swallowed until the test ends.
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    EXPECT_FALSE(Object("Notice")->IsActiveSelf());
    // The file has to go first, because a directory cannot be created where a file of the same
    // name exists.
    std::filesystem::remove(SavePath());
    std::filesystem::create_directories(SavePath());  // every write now fails
    Current().weightOfPlayer = 471;
    // Pausing triggers the save, and resuming lets the game go on so that the notice can appear.
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    Frames(1);
    EXPECT_TRUE(Object("Notice")->IsActiveSelf());
    EXPECT_NE(Text("Notice/Text").find("could not be saved"), std::string::npos);
    // Nothing is pressed in these nine seconds, so the notice has to close itself.
    Seconds(9);
    EXPECT_FALSE(Object("Notice")->IsActiveSelf());
    // Failing again is the same trouble, not a new notice.
    Current().weightOfPlayer = 470;
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    Frames(1);
    EXPECT_FALSE(Object("Notice")->IsActiveSelf());
}

// A save restored from the backup names the date of what was restored.
TEST_F(SaveNotice, ARestoredBackupShowsItsDate) {
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    // A return stamps the client's time; the next trip writes it.
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    runtime->SetApplicationPaused(true);
    // The running game is destroyed before its files are touched, so it cannot write over them.
    runtime.reset();
    std::filesystem::copy_file(SavePath(), dataDir / "gameData.zvk.bak",
                               std::filesystem::copy_options::overwrite_existing);
    // The main save becomes well-formed JSON without levels, which forces the fallback to the
    // backup. The temporary stream closes at the end of the statement, so the text is on disk
    // before the next Build.
    std::ofstream(SavePath()) << "{\"idleLevels\":[]}";
    Build();
    // The first screen went with the old runtime, so the new one needs its own before a notice can
    // show.
    ASSERT_TRUE(Brawnex::Scripts::ViewRelated::BuildPlayScreen(*runtime, *runtime->GetScene()));
    Frames(3);
    EXPECT_TRUE(Object("Notice")->IsActiveSelf());
    // The expected text stops after the first digit of the seconds, so a save stamped up to nine
    // seconds past the minute still matches.
    EXPECT_NE(Text("Notice/Text").find("the backup from 12/23/2026 09:00:0"), std::string::npos)
        << Text("Notice/Text");
}

}  // namespace

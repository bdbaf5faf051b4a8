// The tutorial flow on a small scene: the sequence and its breaks, event
// steps, presses and hide levels, the real-time wait before a step ends, the
// two stages of the end, and the progress carried through a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/D.hpp"
#include "engine/core/TestGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/GameFixture.hpp"
#include "game/controllers/MainController.hpp"
#include "game/controllers/TutorialController.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/data/TutorialData.hpp"
#include "game/views/TutorialButtonScript.hpp"
#include "platform/core/Button.hpp"

namespace {

using Brawnex::Scripts::Data::TutorialData;
using Brawnex::Scripts::Data::TutorialElement;
using Brawnex::Scripts::Data::TutorialType;
using Brawnex::Scripts::TutorialRelated::TutorialButtonScript;
using Brawnex::Scripts::TutorialRelated::TutorialController;
using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Engine::Editable::LevelCommonData;
using N = Notification;
using T = TutorialType;

// Stands in for a hint animation and counts the calls, so a test can tell how often a hint was
// started and stopped.
class CountingAnimation : public Platform::Animation {
public:
    void Restart() override { ++restarts; }
    void Pause() override { ++pauses; }
    void Play() override {}
    int restarts = 0;
    int pauses = 0;
};

// A test scene with the tutorial controller, the level and tutorial data, and
// for each step added its own objects under "Ui/<type>": Overlay (shown while
// the step runs), Feature (hidden until it is complete), Hand (a hint
// animation "hint"), Pointer1.. (its hide batches) and Waiting.
class TutorialFlow : public ::testing::Test {
protected:
    // Builds the scene by hand: the level and tutorial data are handed to the app before the
    // controller is added, and the game is activated last, when both recorders are in place.
    TutorialFlow() {
        Platform::Scene& scene = *game.runtime.GetScene();
        Platform::SceneObject& dataObject = scene.CreateObject("Data");
        level = &dataObject.AddComponent<LevelCommonData>();
        game.app->levelCommonData = level;
        data = &dataObject.AddComponent<TutorialData>();
        game.app->tutorialData = data;
        game.Add<TutorialController>("TutorialController");
        ui = &scene.CreateObject("Ui");
        game.center->SetDeliveryObserver([this](N n, const NotificationParam*, int) {
            // Notifications that come with every frame or every data change are left out, so that
            // sent can be compared as a whole, order included.
            if (n != N::DataChanged && n != N::Update && n != N::LateFrameUpdate &&
                n != N::FixedStepUpdate) {
                sent.push_back(n);
            }
        });
        // The sink is shared by the whole program and captures this fixture, so the previous one
        // is kept and put back in the destructor. Otherwise later log lines would reach a
        // destroyed object.
        previousSink =
            Dovrak::Utilities::D::SetSink([this](Dovrak::Utilities::DebugLevel, std::string_view m,
                                                 std::string_view) { debugLog.emplace_back(m); });
        game.Activate();
    }
    ~TutorialFlow() override { Dovrak::Utilities::D::SetSink(std::move(previousSink)); }

    // Adds one step with its scene objects and returns the stored element for further settings.
    // Use the reference before the next call: adding to the list may move the elements, and
    // Element finds them again by type.
    TutorialElement& Step(T type, std::int32_t presses, std::int32_t hideBatches = 0) {
        Platform::SceneObject& root =
            ui->CreateChild(std::string(Brawnex::Scripts::Data::TutorialTypeName(type)));
        TutorialElement e;
        e.type = type;
        e.countOfButtonsPress = presses;
        e.objectsToBeHiddenAfterComplete = {&root.CreateChild("Overlay")};
        e.objectsToBeHiddenBeforeComplete = {&root.CreateChild("Feature")};
        Platform::SceneObject& hand = root.CreateChild("Hand");
        e.animations = {{&hand, "hint"}};
        // A batch is keyed by the press that takes it away, counting from 1: batch 1 goes with the
        // first press, batch 2 with the second.
        for (std::int32_t k = 1; k <= hideBatches; ++k) {
            e.objects.push_back({k, {&root.CreateChild("Pointer" + std::to_string(k))}});
        }
        e.showOnStartWaitWaiting = {&root.CreateChild("Waiting")};
        auto animation = std::make_unique<CountingAnimation>();
        // The scene is given the animation by reference, so the fixture keeps it alive in
        // animations. The order there is the order of the Step calls, which is the index Hint
        // takes.
        game.runtime.GetScene()->GetAnimations().Register(hand, "hint", *animation, nullptr);
        animations.push_back(std::move(animation));
        data->tutorialElements.push_back(e);
        return data->tutorialElements.back();
    }
    TutorialElement& Element(T type) { return *data->GetCorrectElement(type); }
    Platform::SceneObject& Object(T type, const std::string& part) {
        return *ui->Find(std::string(Brawnex::Scripts::Data::TutorialTypeName(type)) + "/" + part);
    }
    // Reads the object's own flag, so a hidden parent does not change the answer.
    bool Active(T type, const std::string& part) { return Object(type, part).IsActiveSelf(); }
    CountingAnimation& Hint(std::size_t stepIndex) { return *animations[stepIndex]; }

    void StartTutorial() { game.app->Notify(N::StartTutorial); }
    // Sends what a tutorial button sends, without needing a button in the scene.
    void Press(T type) {
        NotificationParam param(Mode::intData);
        param.intData.Add(static_cast<std::int32_t>(type));
        game.app->Notify(N::TutorialButtonPressed, &param);
    }
    std::size_t Count(N n) const {
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), n));
    }
    bool Logged(const std::string& text) const {
        return std::any_of(debugLog.begin(), debugLog.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; });
    }

    TestSupport::TestGame game;
    LevelCommonData* level = nullptr;
    TutorialData* data = nullptr;
    Platform::SceneObject* ui = nullptr;
    std::vector<std::unique_ptr<CountingAnimation>> animations;
    std::vector<N> sent;
    std::vector<std::string> debugLog;
    Dovrak::Utilities::D::Sink previousSink;
};

// Starting the tutorial first puts the objects of all listed steps in order, complete or not, and
// then shows the first incomplete step of the sequence.
TEST_F(TutorialFlow, AFreshGameSetsUpEveryStepAndShowsTheFirst) {
    Step(T::CharacterChoose, 1, 1).onTutorialStart = {N::RaiseTopSection, N::LowerBottomSection};
    Step(T::HelpGetSlim, 1);
    Step(T::TimeTravel, 1).isComplete = true;
    data->sequentialTutorials = {T::CharacterChoose, T::HelpGetSlim};
    data->eventTutorials = {T::TimeTravel};
    // These objects are set to the opposite of what is expected, so that the checks pass only if
    // the start really changes them.
    Object(T::TimeTravel, "Feature").SetActive(false);
    Object(T::CharacterChoose, "Pointer1").SetActive(false);
    Object(T::CharacterChoose, "Hand").SetActive(false);

    StartTutorial();

    // The order matters: open pop-ups are closed before the client choice is opened, or it would
    // be closed as well, and the step's own notifications come last.
    EXPECT_EQ(sent, (std::vector<N>{N::StartTutorial, N::CloseAllPopUp, N::ShowChooseClientPopUp,
                                    N::RaiseTopSection, N::LowerBottomSection}));
    // Set-up: overlays away, features only of complete steps.
    EXPECT_FALSE(Active(T::HelpGetSlim, "Overlay"));
    EXPECT_FALSE(Active(T::TimeTravel, "Overlay"));
    EXPECT_FALSE(Active(T::CharacterChoose, "Feature"));
    EXPECT_FALSE(Active(T::HelpGetSlim, "Feature"));
    EXPECT_TRUE(Active(T::TimeTravel, "Feature"));
    // The first step: overlay, pointers and its hint.
    EXPECT_TRUE(Active(T::CharacterChoose, "Overlay"));
    EXPECT_TRUE(Active(T::CharacterChoose, "Pointer1"));
    EXPECT_TRUE(Active(T::CharacterChoose, "Hand"));
    EXPECT_EQ(Hint(0).restarts, 1);
    EXPECT_EQ(Hint(1).restarts, 0);

    // Once a client is chosen a step no longer asks for one.
    level->SetIsCharacterChosen(true);
    sent.clear();
    // The first step is still incomplete, so a second start shows it again, this time without the
    // client choice.
    StartTutorial();
    EXPECT_EQ(sent, (std::vector<N>{N::StartTutorial, N::CloseAllPopUp, N::RaiseTopSection,
                                    N::LowerBottomSection}));
}

TEST_F(TutorialFlow, SequentialStepsCountTheirPressesAndFollowEachOther) {
    Step(T::CharacterChoose, 2).onTutorialComplete = {N::LowerTopSection};
    Step(T::HelpGetSlim, 1).onTutorialStart = {N::RaiseBottomSection};
    Step(T::StartExercise, 1);
    data->sequentialTutorials = {T::CharacterChoose, T::HelpGetSlim, T::StartExercise};
    level->SetIsCharacterChosen(true);
    StartTutorial();
    // Cleared so that the check below proves that completing a step marks the progress as changed
    // and due for saving.
    level->isDataChanged = false;
    sent.clear();

    Press(T::CharacterChoose);
    // The first of two presses is only counted: no notification follows and the overlay stays.
    EXPECT_EQ(sent, std::vector<N>{N::TutorialButtonPressed});
    EXPECT_EQ(Element(T::CharacterChoose).currentButtonPress, 1);
    EXPECT_FALSE(Element(T::CharacterChoose).isComplete);
    EXPECT_TRUE(Active(T::CharacterChoose, "Overlay"));

    sent.clear();
    Press(T::CharacterChoose);
    // Hidden (its completion notifications), then the next one shown.
    EXPECT_EQ(sent, (std::vector<N>{N::TutorialButtonPressed, N::LowerTopSection, N::CloseAllPopUp,
                                    N::RaiseBottomSection}));
    EXPECT_TRUE(Element(T::CharacterChoose).isComplete);
    EXPECT_EQ(level->LastTutorialFinished(), T::CharacterChoose);
    EXPECT_TRUE(level->isDataChanged);
    // Indexes count positions in sequentialTutorials, from 0.
    EXPECT_EQ(data->lastSequentialTutorialIndex, 0);
    EXPECT_FALSE(Active(T::CharacterChoose, "Overlay"));
    EXPECT_TRUE(Active(T::CharacterChoose, "Feature"));
    EXPECT_EQ(Hint(0).pauses, 1);
    EXPECT_TRUE(Active(T::HelpGetSlim, "Overlay"));
    EXPECT_FALSE(Active(T::StartExercise, "Overlay"));

    Press(T::HelpGetSlim);
    EXPECT_EQ(data->lastSequentialTutorialIndex, 1);
    EXPECT_TRUE(Active(T::StartExercise, "Overlay"));

    // Presses for a finished step, a step without element, or without a type change nothing.
    sent.clear();
    Press(T::CharacterChoose);
    Press(T::TapSpeed);
    game.app->Notify(N::TutorialButtonPressed);
    // Only the three presses themselves appear. The finished step keeps its count of 2 and the
    // last finished step stays HelpGetSlim, so stray presses can neither complete a step twice nor
    // turn the progress back.
    EXPECT_EQ(sent, std::vector<N>(3, N::TutorialButtonPressed));
    EXPECT_EQ(Element(T::CharacterChoose).currentButtonPress, 2);
    EXPECT_EQ(level->LastTutorialFinished(), T::HelpGetSlim);
}

TEST_F(TutorialFlow, ARestartHidesTheLastFinishedStepAgainAndShowsTheNext) {
    Step(T::CharacterChoose, 1).onTutorialComplete = {N::LowerTopSection};
    Step(T::HelpGetSlim, 1);
    data->sequentialTutorials = {T::CharacterChoose, T::HelpGetSlim};
    level->SetIsCharacterChosen(true);
    StartTutorial();
    Press(T::CharacterChoose);
    // Hidden by hand so that the restart has to show it again.
    Object(T::HelpGetSlim, "Overlay").SetActive(false);
    sent.clear();

    StartTutorial();
    // The completion notification of the last finished step is repeated, because what it changed
    // on screen is not part of the step's progress. It comes before the next step is shown.
    EXPECT_EQ(sent, (std::vector<N>{N::StartTutorial, N::LowerTopSection, N::CloseAllPopUp}));
    EXPECT_FALSE(Active(T::CharacterChoose, "Overlay"));
    EXPECT_TRUE(Active(T::HelpGetSlim, "Overlay"));
}

TEST_F(TutorialFlow, ABreakStopsTheSequenceUntilAnEventStepResumesIt) {
    Step(T::CharacterChoose, 1);
    // After this step the sequence stops although StartExercise is still open, so the game can run
    // freely until the event.
    Step(T::HelpGetSlim, 1).breakSequenceAfter = true;
    Step(T::StartExercise, 1);
    TutorialElement& travel = Step(T::TimeTravel, 1);
    travel.eventNotification = N::TimeTravelByVideoTutorial;
    // These two fields link the event step back to the sequence: once it is finished, play goes on
    // with the named step.
    travel.isSequentialAfter = true;
    travel.nextSequenceTutorial = T::StartExercise;
    data->sequentialTutorials = {T::CharacterChoose, T::HelpGetSlim, T::StartExercise};
    data->eventTutorials = {T::TimeTravel};
    level->SetIsCharacterChosen(true);
    StartTutorial();
    Press(T::CharacterChoose);
    sent.clear();

    Press(T::HelpGetSlim);
    // Showing a step sends CloseAllPopUp, so its absence means that nothing followed the break.
    EXPECT_EQ(sent, std::vector<N>{N::TutorialButtonPressed});
    EXPECT_FALSE(Active(T::StartExercise, "Overlay"));

    game.app->Notify(N::TimeTravelByVideoTutorial);
    EXPECT_TRUE(Active(T::TimeTravel, "Overlay"));
    EXPECT_FALSE(Active(T::StartExercise, "Overlay"));

    Press(T::TimeTravel);
    // Event steps have their own index, counted in eventTutorials, separate from the sequential
    // one.
    EXPECT_EQ(data->lastEventTutorialIndex, 0);
    EXPECT_FALSE(Active(T::TimeTravel, "Overlay"));
    EXPECT_TRUE(Active(T::StartExercise, "Overlay"));
}

TEST_F(TutorialFlow, AnEventStepShowsOnItsNotificationOnlyWhileIncomplete) {
    Step(T::CharacterChoose, 1);
    Step(T::HelpGetSlim, 1);
    TutorialElement& hydration = Step(T::Hydration, 1);
    hydration.eventNotification = N::HydrationTutorial;
    hydration.onTutorialStart = {N::LowerBottomSection};
    data->sequentialTutorials = {T::CharacterChoose, T::HelpGetSlim};
    // TimeTravel is listed without an element: the check skips it.
    data->eventTutorials = {T::TimeTravel, T::Hydration};
    level->SetIsCharacterChosen(true);
    StartTutorial();
    sent.clear();

    // In the middle of the sequence, and each time it arrives.
    for (int i = 0; i < 2; ++i) {
        game.app->Notify(N::HydrationTutorial);
        EXPECT_TRUE(Active(T::Hydration, "Overlay"));
    }
    EXPECT_EQ(sent,
              (std::vector<N>{N::HydrationTutorial, N::CloseAllPopUp, N::LowerBottomSection,
                              N::HydrationTutorial, N::CloseAllPopUp, N::LowerBottomSection}));
    // An event step is laid over the running sequential step and does not replace it.
    EXPECT_TRUE(Active(T::CharacterChoose, "Overlay"));

    // Finished without isSequentialAfter: nothing else is shown.
    sent.clear();
    Press(T::Hydration);
    EXPECT_EQ(sent, std::vector<N>{N::TutorialButtonPressed});
    EXPECT_FALSE(Active(T::Hydration, "Overlay"));
    // Completing an event step must not push the sequence forward: CharacterChoose is still the
    // open one, so HelpGetSlim stays hidden.
    EXPECT_FALSE(Active(T::HelpGetSlim, "Overlay"));
    // The position in the list counts, so the entry without an element still takes place 0 and
    // Hydration is 1.
    EXPECT_EQ(data->lastEventTutorialIndex, 1);

    sent.clear();
    // The step is complete now, so its trigger arrives and nothing is shown.
    game.app->Notify(N::HydrationTutorial);
    EXPECT_EQ(sent, std::vector<N>{N::HydrationTutorial});
    EXPECT_FALSE(Active(T::Hydration, "Overlay"));
}

// The set of notifications the controller handles depends on the step data. Without a new look-up
// at the start of the tutorial, a trigger named after the first delivery would never reach it.
TEST_F(TutorialFlow, AStepAddedAfterTheFirstDeliveryIsBroughtUpOnceTheTutorialStarts) {
    // The handlers are looked up at this first delivery, before any step exists.
    game.app->Notify(N::SecondTick);
    Step(T::CharacterChoose, 1);
    Step(T::TimeTravel, 1).eventNotification = N::TimeTravelByVideoTutorial;
    data->sequentialTutorials = {T::CharacterChoose};
    data->eventTutorials = {T::TimeTravel};
    level->SetIsCharacterChosen(true);

    StartTutorial();
    game.app->Notify(N::TimeTravelByVideoTutorial);

    EXPECT_TRUE(Active(T::TimeTravel, "Overlay"));
}

TEST_F(TutorialFlow, ItHandlesItsOwnThreeAndTheTriggersTheDataNames) {
    Step(T::CharacterChoose, 1);
    Step(T::TimeTravel, 1).eventNotification = N::TimeTravelByVideoTutorial;
    Step(T::Hydration, 1).eventNotification = N::HydrationTutorial;
    // A trigger that is one of its own three is handled once.
    Step(T::TapSpeed, 1).eventNotification = N::GameLoaded;
    data->sequentialTutorials = {T::CharacterChoose};
    data->eventTutorials = {T::TimeTravel, T::Hydration, T::TapSpeed};
    StartTutorial();

    // The fixture adds a single controller, so the first in the list is the one under test.
    const auto* controller = game.app->GetAllControllers()[0].Get();
    ASSERT_NE(controller, nullptr);
    std::vector<N> handled;
    for (const auto& row : controller->Handlers()) {
        handled.push_back(row.notification);
    }
    // Both lists are sorted because the order of the handlers does not matter. Duplicates stay in,
    // so a trigger registered twice would make the comparison fail.
    std::sort(handled.begin(), handled.end());
    std::vector<N> expected{N::GameLoaded, N::StartTutorial, N::TutorialButtonPressed,
                            N::TimeTravelByVideoTutorial, N::HydrationTutorial};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(handled, expected);
    // It must be sent only the notifications it names, not the whole traffic of the game.
    EXPECT_FALSE(controller->HearsEverything());
}

// The first stage ends with the last sequential step, the second once the event steps are complete
// too. Each is announced once and has its own flag in the level data.
TEST_F(TutorialFlow, TheTutorialEndsInTwoStages) {
    Step(T::CharacterChoose, 1);
    Step(T::HelpGetSlim, 1);
    Step(T::TimeTravel, 1).eventNotification = N::TimeTravelByVideoTutorial;
    data->sequentialTutorials = {T::CharacterChoose, T::HelpGetSlim};
    data->eventTutorials = {T::TimeTravel};
    level->SetIsCharacterChosen(true);
    StartTutorial();
    Press(T::CharacterChoose);
    sent.clear();

    Press(T::HelpGetSlim);
    EXPECT_EQ(sent, (std::vector<N>{N::TutorialButtonPressed, N::SequentialTutorialFinished,
                                    N::TutorialCompletedAnalytics}));
    EXPECT_TRUE(level->IsSequentialTutorialsOver());
    EXPECT_FALSE(level->IsTutorialOver());
    EXPECT_FALSE(Active(T::HelpGetSlim, "Overlay"));

    // A restart after the sequence shows nothing and announces nothing again.
    sent.clear();
    StartTutorial();
    EXPECT_EQ(sent, std::vector<N>{N::StartTutorial});

    game.app->Notify(N::TimeTravelByVideoTutorial);
    // Cleared after the event, since showing its step sends notifications of its own.
    sent.clear();
    Press(T::TimeTravel);
    EXPECT_EQ(sent, (std::vector<N>{N::TutorialButtonPressed, N::TutorialFinished}));
    EXPECT_TRUE(level->IsTutorialOver());

    sent.clear();
    StartTutorial();
    EXPECT_EQ(sent, std::vector<N>{N::StartTutorial});
}

class SkippedTutorials : public TutorialFlow, public ::testing::WithParamInterface<bool> {};

// GameLoaded with the flag set marks the steps of both lists as complete and ends both stages at
// once, without showing a step or sending the two finished notifications. With the flag clear it
// changes nothing.
TEST_P(SkippedTutorials, GameLoadedCompletesEveryStepOnlyWhenSequentialTutorialsAreDisabled) {
    const bool disabled = GetParam();
    Step(T::CharacterChoose, 1);
    Step(T::HelpGetSlim, 1);
    Step(T::TimeTravel, 1);
    Step(T::TapSpeed, 1);  // in neither list: left alone
    data->sequentialTutorials = {T::CharacterChoose, T::HelpGetSlim};
    data->eventTutorials = {T::TimeTravel};
    level->disableSequentialTutorials = disabled;

    game.app->Notify(N::GameLoaded);

    for (T t : {T::CharacterChoose, T::HelpGetSlim, T::TimeTravel}) {
        EXPECT_EQ(Element(t).isComplete, disabled);
    }
    EXPECT_FALSE(Element(T::TapSpeed).isComplete);
    EXPECT_EQ(level->IsSequentialTutorialsOver(), disabled);
    EXPECT_EQ(level->IsTutorialOver(), disabled);
    const std::vector<N> expected =
        disabled ? std::vector<N>{N::GameLoaded, N::MuscleIntroductionComplete}
                 : std::vector<N>{N::GameLoaded};
    EXPECT_EQ(sent, expected);
    // The debug log is compiled in only in some builds, so its text can be checked only there.
    if constexpr (Dovrak::Utilities::kDebugLogEnabled) {
        EXPECT_EQ(
            Logged("------------------Calling MuscleIntroductionComplete----------------------"),
            disabled);
    }

    // The start of play then shows a step only when they are not disabled.
    sent.clear();
    StartTutorial();
    EXPECT_EQ(Count(N::CloseAllPopUp), disabled ? 0u : 1u);
    EXPECT_EQ(Active(T::CharacterChoose, "Overlay"), !disabled);
}

// Runs the test with false and with true.
INSTANTIATE_TEST_SUITE_P(Flag, SkippedTutorials, ::testing::Bool());

TEST_F(TutorialFlow, HideLevelsTakeThePointersAwayOnePressAtATime) {
    Step(T::TapStamina, 3, 2);
    Step(T::UpgradeStamina, 1);
    data->sequentialTutorials = {T::TapStamina, T::UpgradeStamina};
    level->SetIsCharacterChosen(true);
    // Hidden beforehand so that the start must bring both pointers back.
    Object(T::TapStamina, "Pointer1").SetActive(false);
    Object(T::TapStamina, "Pointer2").SetActive(false);
    StartTutorial();
    EXPECT_TRUE(Active(T::TapStamina, "Pointer1"));
    EXPECT_TRUE(Active(T::TapStamina, "Pointer2"));

    Press(T::TapStamina);
    EXPECT_FALSE(Active(T::TapStamina, "Pointer1"));
    EXPECT_TRUE(Active(T::TapStamina, "Pointer2"));
    Press(T::TapStamina);
    EXPECT_FALSE(Active(T::TapStamina, "Pointer2"));
    EXPECT_FALSE(Element(T::TapStamina).isComplete);
    EXPECT_FALSE(Active(T::UpgradeStamina, "Overlay"));
    // Three presses with two batches: the first two each remove a pointer, and the third has none
    // left to remove and completes the step.
    Press(T::TapStamina);
    EXPECT_TRUE(Element(T::TapStamina).isComplete);
    EXPECT_TRUE(Active(T::UpgradeStamina, "Overlay"));
}

TEST_F(TutorialFlow, AMissingSceneObjectIsLoggedAndSkipped) {
    TutorialElement& e = Step(T::CharacterChoose, 1);
    // A null entry is added beside the valid ones in two lists. The rest of the step has to work
    // as usual: its feature appears and the next step opens.
    e.objectsToBeHiddenAfterComplete.emplace_back(nullptr);
    e.animations.push_back({nullptr, "hint"});
    Step(T::HelpGetSlim, 1);
    data->sequentialTutorials = {T::CharacterChoose, T::HelpGetSlim};
    StartTutorial();
    Press(T::CharacterChoose);
    EXPECT_TRUE(Active(T::CharacterChoose, "Feature"));
    EXPECT_TRUE(Active(T::HelpGetSlim, "Overlay"));
    if constexpr (Dovrak::Utilities::kDebugLogEnabled) {
        // The first message comes from showing the step, the second from hiding it, so both passes
        // are shown to report the null entry.
        EXPECT_TRUE(Logged("the object to show is null"));
        EXPECT_TRUE(Logged("the object to hide is null"));
    }
}

TEST_F(TutorialFlow, ATutorialButtonCountsAPressOfItsStep) {
    Step(T::CharacterChoose, 2);
    Step(T::HelpGetSlim, 1);
    data->sequentialTutorials = {T::CharacterChoose, T::HelpGetSlim};
    Platform::SceneObject& object = ui->CreateChild("ChooseButton");
    auto& button = object.AddComponent<Platform::Button>();
    object.AddComponent<TutorialButtonScript>().type = T::CharacterChoose;
    // Without a button the script only reports it.
    ui->CreateChild("Broken").AddComponent<TutorialButtonScript>().type = T::HelpGetSlim;
    // The scripts connect to their buttons when they start, so a frame has to run before the
    // click.
    game.Frames(1, 0.1);
    sent.clear();

    button.Click();
    EXPECT_EQ(sent, std::vector<N>{N::TutorialButtonPressed});
    // A click counts only for the type set on the clicked script, so the other step stays at 0.
    EXPECT_EQ(Element(T::CharacterChoose).currentButtonPress, 1);
    EXPECT_EQ(Element(T::HelpGetSlim).currentButtonPress, 0);
    if constexpr (Dovrak::Utilities::kDebugLogEnabled) {
        EXPECT_TRUE(Logged("the tutorial button has no button"));
    }
}

// Real seconds, whatever the game speed: stopped (0) or raised (2).
class WaitBeforeEnding : public TutorialFlow, public ::testing::WithParamInterface<float> {};

TEST_P(WaitBeforeEnding, EndsTheStepJustAfterItsWaitInRealTime) {
    TutorialElement& tap = Step(T::TapStamina, 1);
    // With this flag the last press does not complete the step. It shows the waiting objects and
    // starts a timer, and the timer does the completing.
    tap.hasWaitTimeBeforeEnding = true;
    tap.waitTime = 1.5f;
    Step(T::UpgradeStamina, 1);
    data->sequentialTutorials = {T::TapStamina, T::UpgradeStamina};
    level->SetIsCharacterChosen(true);
    Object(T::TapStamina, "Waiting").SetActive(false);
    StartTutorial();
    game.runtime.SetTimeScale(GetParam());
    sent.clear();

    Press(T::TapStamina);
    EXPECT_TRUE(Active(T::TapStamina, "Waiting"));
    EXPECT_FALSE(Element(T::TapStamina).isComplete);
    // The timer's id is built from the step's type name, which is how a second wait for the same
    // step is recognised.
    EXPECT_TRUE(game.updater->DoesIdExist("TapStaminawaitBeforeEnding"));
    // A second wait for the same step is refused; the first one finishes it.
    Press(T::TapStamina);

    // 0.25 and 1.5 are exact in binary, so six frames add up to the wait without rounding. The
    // step ends only when the time is exceeded, on the seventh frame at 1.75 s.
    game.Frames(6, 0.25);  // exactly 1.5 s: not yet over
    EXPECT_FALSE(Element(T::TapStamina).isComplete);
    EXPECT_FALSE(Active(T::UpgradeStamina, "Overlay"));
    EXPECT_TRUE(Active(T::TapStamina, "Overlay"));

    game.Frames(1, 0.25);
    EXPECT_TRUE(Element(T::TapStamina).isComplete);
    EXPECT_FALSE(Active(T::TapStamina, "Waiting"));
    EXPECT_FALSE(Active(T::TapStamina, "Overlay"));
    EXPECT_TRUE(Active(T::UpgradeStamina, "Overlay"));
    EXPECT_FALSE(game.updater->DoesIdExist("TapStaminawaitBeforeEnding"));

    // More frames give a leftover second timer the chance to fire. A single CloseAllPopUp shows
    // that the next step was opened once.
    game.Frames(10, 0.25);
    EXPECT_EQ(Count(N::CloseAllPopUp), 1u);
    EXPECT_EQ(level->LastTutorialFinished(), T::TapStamina);
}

// At speed 0 a wait on game time would never end, and at speed 2 it would end after about half the
// frames, so both would fail a wait that is not in real time.
INSTANTIATE_TEST_SUITE_P(TimeScale, WaitBeforeEnding, ::testing::Values(0.0f, 2.0f));

// ---- On the main scene, through the save ----

class TutorialProgress : public TestSupport::GameFixture {
protected:
    // The main scene with the authored tutorial and the tutorial controller
    // just before the main controller, booted. Either is added only when the
    // scene does not bring it already.
    void BootWithTutorial() {
        // A fresh game on the main scene. The additions below must be in place before the frames
        // at the end, which run the boot.
        Build();
        Platform::Scene& s = *runtime->GetScene();
        if (Tutorial().tutorialElements.empty()) {
            const auto loaded = Brawnex::Scripts::Data::LoadTutorialTuning(
                Brawnex::Scripts::Data::DefaultAssetsFolder(), Tutorial());
            ASSERT_TRUE(loaded.ok()) << loaded.error().Text();
            // Loading fills the steps from the tuning; this second pass ties them to the objects
            // of this scene.
            Tutorial().ResolveSceneObjects(s);
        }
        if (s.FindObjectOfType<TutorialController>() == nullptr) {
            auto& controller = s.Find("Controllers")
                                   ->CreateChild("TutorialController")
                                   .AddComponent<TutorialController>();
            auto& list = *scene.app->controllers;
            // The main controller is found by its class, so its place in the list is not fixed. If
            // it were not there, the insert would add the tutorial controller at the end.
            const auto main = std::find_if(list.begin(), list.end(), [](const auto& c) {
                return dynamic_cast<Brawnex::Scripts::ControllerRelated::MainController*>(
                           c.Get()) != nullptr;
            });
            list.insert(main, &controller);
        }
        Frames(5);
    }
    TutorialData& Tutorial() { return *scene.app->GetTutorialData(); }
    void Press(T type) {
        NotificationParam param(Mode::intData);
        param.intData.Add(static_cast<std::int32_t>(type));
        scene.app->Notify(N::TutorialButtonPressed, &param);
    }
};

TEST_F(TutorialProgress, SurvivesASaveAndANewBoot) {
    BootWithTutorial();
    scene.app->Notify(N::StartTutorial);
    Press(T::CharacterChoose);
    Press(T::HelpGetSlim);
    // Left incomplete on purpose: the count of a started step has to survive the save as well as
    // the finished steps.
    Press(T::TapStamina);  // counted though not shown yet
    runtime->SetApplicationPaused(true);

    BootWithTutorial();
    EXPECT_TRUE(Tutorial().IsTutorialComplete(T::CharacterChoose));
    EXPECT_TRUE(Tutorial().IsTutorialComplete(T::HelpGetSlim));
    EXPECT_FALSE(Tutorial().IsTutorialComplete(T::StartExercise));
    // One press before the pause, one after the new boot: the half-done step was neither reset nor
    // completed.
    EXPECT_EQ(Tutorial().GetCorrectElement(T::TapStamina)->currentButtonPress, 1);
    EXPECT_EQ(Level().LastTutorialFinished(), T::HelpGetSlim);
    EXPECT_EQ(Tutorial().lastSequentialTutorialIndex, 1);

    // The restart hides HelpGetSlim again (its notification) and shows the next step.
    delivered.clear();
    scene.app->Notify(N::StartTutorial);
    // The second search starts at the first hit, so it succeeds only if CloseAllPopUp comes after
    // LowerTopSection. The main scene sends other notifications as well, so the list is not
    // compared as a whole.
    const auto lowered = std::find(delivered.begin(), delivered.end(), N::LowerTopSection);
    ASSERT_NE(lowered, delivered.end());
    EXPECT_NE(std::find(lowered, delivered.end(), N::CloseAllPopUp), delivered.end());
    // The restored sequence has to be usable and not just readable: the next press completes
    // StartExercise and moves the index from 1 to 2.
    Press(T::StartExercise);
    EXPECT_EQ(Level().LastTutorialFinished(), T::StartExercise);
    EXPECT_EQ(Tutorial().lastSequentialTutorialIndex, 2);
}

}  // namespace

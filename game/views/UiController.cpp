// The screen side of the UI controller: the set-up of the play screen on
// SetUi and the handlers that turn state changes into label, button and
// animation updates. The pop-up handlers live in UiControllerPopUps.cpp.
#include "game/views/UiController.hpp"

#include <type_traits>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "engine/editable/ToggleType.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/AnimateFlyingObjects.hpp"
#include "game/views/BodyViews.hpp"
#include "game/views/CharacterStatusView.hpp"
#include "game/views/ExerciseViews.hpp"
#include "game/views/FigureHandlers.hpp"
#include "game/views/MuscleExerciseViews.hpp"
#include "game/views/ObjectivesView.hpp"
#include "game/views/PlayerMuscleView.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/ReadyMuscleBuildingView.hpp"
#include "game/views/SectionViews.hpp"
#include "game/views/TapperView.hpp"
#include "game/views/UnlockViews.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "game/views/ViewOps.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/view/ParticleEffect.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Data::TutorialType;
using Dovrak::Engine::Editable::ToggleType;

namespace {

// The view's screen-elements updater, or null (then the handler does nothing).
UpdateScreenElements* Labels(Data::UiElementsHolder* ui) {
    return ui == nullptr ? nullptr : ui->screenElementsUpdater.Get();
}

constexpr Idle::IdleLevelClientType kClients[] = {
    Idle::IdleLevelClientType::Male, Idle::IdleLevelClientType::Female,
    Idle::IdleLevelClientType::BlackMale, Idle::IdleLevelClientType::BlackFemale};

// Each muscle group's mass on the level, in the order the figure is shaped.
void ShowMuscles(PlayerMuscleView& view, const Idle::IdleLevel& level) {
    using U = Idle::IdleUnitType;
    // Each pair ties one mass field to the unit type it is drawn as, and one level gives six calls
    // to the view. A new muscle group needs its own pair here, or the figure is not told of its
    // mass.
    for (const auto& [mass, type] :
         {std::pair{level.armsMuscle, U::Arms}, std::pair{level.legsMuscle, U::Legs},
          std::pair{level.chestMuscle, U::Chest}, std::pair{level.absMuscle, U::Abs},
          std::pair{level.backMuscle, U::Back}, std::pair{level.shoulderMuscle, U::Shoulders}}) {
        view.ShowPlayerBody(level.playerClientType, mass, type);
    }
}

// Only the objects of the mode's own screen stay shown.
void ShowCorrectUi(Data::UiElementsHolder& ui, std::optional<Idle::IdleLevelType> mode) {
    // An empty mode equals neither value, so without a level or a known mode both groups keep the
    // state they had.
    if (mode == Idle::IdleLevelType::MuscleBuilding) {
        HideAll(ui.cardioUiElements);
        ShowAll(ui.muscleBuildingUiElements);
    } else if (mode == Idle::IdleLevelType::FatBurning) {
        HideAll(ui.muscleBuildingUiElements);
        ShowAll(ui.cardioUiElements);
    }
}

}  // namespace

// Read afresh from the current level at each call and stored nowhere, so nothing has to be kept in
// step when the player changes level. Handlers compare the result with one of the two games, or
// test it for emptiness to stop early.
std::optional<Idle::IdleLevelType> UiController::Mode() const {
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return std::nullopt;
    }
    // Only the two known games are passed on. Any other stored value drops out of the switch and
    // counts as no mode, the same as a missing level.
    switch (level->mode) {
        case Idle::IdleLevelType::FatBurning:
        case Idle::IdleLevelType::MuscleBuilding:
            return level->mode;
    }
    return std::nullopt;
}

void UiController::OnSetUi(Param) {
    SetUi();
}

// The passage to the muscle game plays with or without a screen to show it on.
void UiController::OnSetUpMuscleGame(Param) {
    // The offer and its confirmation have done their part: the last weight
    // loss plays on a clear screen.
    if (App()->GetUiElements() != nullptr) {
        // Called directly and ahead of ChangeGameMode, so the closing notifications go out before
        // the view starts the change. Without screens nothing is closed, but the view below is
        // still called.
        CloseAllPopUp();
    }
    if (ReadyMuscleBuildingView* view = readyMuscleBuildingView.Get()) {
        view->ChangeGameMode();
    }
}

void UiController::OnFatThinned(Param) {
    if (ReadyMuscleBuildingView* view = readyMuscleBuildingView.Get()) {
        view->WeightLossComplete();
    }
}

// The holder, level and mode are read once and used for the whole run. View calls are skipped when
// the holder is null, while the notifications between them still go out in the same order.
void UiController::SetUi() {
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* tutorial = app->GetTutorialData();
    auto* ui = app->GetUiElements();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    const auto mode = Mode();
    const bool muscle = mode == Idle::IdleLevelType::MuscleBuilding;

    if (ui != nullptr) {
        ShowCorrectUi(*ui, mode);
    }
    if (auto* labels = Labels(ui)) {
        labels->SetAll();
    }
    if (ui != nullptr && mode == Idle::IdleLevelType::FatBurning) {
        if (auto* handler = ui->exerciseStatusHandler.Get()) {
            handler->SetUp();
        }
        if (auto* body = ui->playerBodyView.Get()) {
            for (auto client :
                 {Idle::IdleLevelClientType::Male, Idle::IdleLevelClientType::Female,
                  Idle::IdleLevelClientType::BlackMale, Idle::IdleLevelClientType::BlackFemale}) {
                if (const auto* l = LevelOfClient(*app->GetIdleData(), client)) {
                    body->ShowPlayerBody(client, l->weightOfPlayer);
                }
            }
            // The clients may share one figure: the current client's shape is the one left.
            if (level != nullptr) {
                body->ShowPlayerBody(level->playerClientType, level->weightOfPlayer);
            }
        }
    }
    if (ui != nullptr && muscle) {
        if (auto* handler = ui->muscleExerciseStatusHandler.Get()) {
            handler->SetUp();
        }
        if (auto* figure = ui->playerMuscleView.Get()) {
            for (auto client : kClients) {
                if (const auto* l = LevelOfClient(*app->GetIdleData(), client)) {
                    ShowMuscles(*figure, *l);
                }
            }
            // The clients may share one figure: the current client's shape is the one left.
            if (level != nullptr) {
                ShowMuscles(*figure, *level);
            }
        }
    }

    // The speed selector: a finished first-exercise tutorial starts the floor at the first speed.
    const TutorialType started =
        muscle ? TutorialType::StartMuscleExercise : TutorialType::StartExercising;
    // The notification names the button pressed, not the speed that follows. In SpeedSelector
    // SpinPausePressed falls to the default branch and gives x1Spin, while x3Pressed leads to the
    // pause and stops the spinner. A player still in the first-exercise tutorial therefore starts
    // with the floor at rest.
    app->Notify(tutorial->IsTutorialComplete(started) ? Notification::SpinPausePressed
                                                      : Notification::x3Pressed);

    if (ui != nullptr) {
        for (const auto& status : ui->characterStatus) {
            if (auto* view = status.Get()) {
                view->StatusChanged();
            }
        }
        if (auto* locks = ui->exerciseButtonsStatus.Get()) {
            locks->SetStatus();
        }
    }

    // The sliding sections follow the first and the last step of the tutorial.
    if (level != nullptr && mode) {
        // Raise and lower mean opposite things for the two sections: lowering the top one and
        // raising the bottom one both end in ComeNear. With neither step complete both sections go
        // away; with only the first complete the top comes near and the bottom stays away; with
        // both complete both come near.
        const TutorialType first = muscle ? TutorialType::HelpBulkUp : TutorialType::HelpGetSlim;
        const TutorialType last =
            muscle ? TutorialType::UpgradeMusclePower : TutorialType::UpgradeSpeed;
        app->Notify(tutorial->IsTutorialComplete(first) ? Notification::LowerTopSection
                                                        : Notification::RaiseTopSection);
        app->Notify(tutorial->IsTutorialComplete(last) ? Notification::RaiseBottomSection
                                                       : Notification::LowerBottomSection);
    }

    // The quotes follow the tutorial; a pending wait starts them itself.
    if (data->IsSequentialTutorialsOver() && app->GetUpdater() != nullptr &&
        !app->GetUpdater()->DoesIdExist(kQuoteWait)) {
        // Reached only with an updater at hand, because without one there is no telling whether
        // the quote wait is pending.
        StartQuotes();
    }
    // The registry is emptied outright, without close notifications, so the set-up goes on with no
    // pop-up counted as open. The line touches the list alone, not the pop-up views.
    data->popUps = {};
    if (ui != nullptr) {
        if (auto* hands = ui->unlockExerciseIndicatorView.Get()) {
            hands->CheckIfUnlockReady();
        }
        if (auto* sweat = ui->perspirationHandler.Get()) {
            sweat->ResetPerspiration();
        }
        if (auto* gender = ui->genderHandler.Get()) {
            gender->SetExerciseHolder();
        }
    }
    app->Notify(Notification::ObjectivesRefreshed);
    app->Notify(Notification::PopularityChanged);
    app->Notify(Notification::ClientUpdated);
    if (ui != nullptr) {
        if (auto* week = ui->weekView.Get()) {
            week->ResetWeek();
        }
    }
    app->Notify(Notification::UpdateRewardStatus);
    if (ui != nullptr) {
        // Switches all four sections back on, which undoes an earlier ToggleOff. Each call ends in
        // ShowCorrectUi, so an object of the other game inside a section is hidden again straight
        // away.
        for (ToggleType section :
             {ToggleType::BottomAndQuotesShowHide, ToggleType::BottomTapperShowHide,
              ToggleType::TopShowHide, ToggleType::RestOfUiShowHide}) {
            ShowHideSections(section, true);
        }
    }
    // Comes after the labels, figures and sections have been set, so a listener can count on
    // finding them in place.
    app->Notify(Notification::UiSet);
}

void UiController::ShowHideSections(ToggleType toggleType, bool show) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    switch (toggleType) {
        case ToggleType::BottomAndQuotesShowHide:
            SetActiveAll(ui->quotesSectionMainParents, show);
            SetActiveAll(ui->bottomSectionObject, show);
            break;
        case ToggleType::BottomTapperShowHide:
            SetActiveAll(ui->tapperSectionParent, show);
            break;
        case ToggleType::TopShowHide:
            SetActiveAll(ui->topSectionParent, show);
            break;
        case ToggleType::RestOfUiShowHide:
            SetActiveAll(ui->restOfUI, show);
            // A game without screens (headless) has no such button to miss.
            if (!ui->restOfUI.empty()) {
                // The button takes the opposite state of the group, so this call leaves one of the
                // two on and the other off.
                SetActive(ui->doubleTapButton, !show);
            }
            break;
        default:
            return;  // the sound and vibration switches show no section
    }
    // The sections hold objects of both games' screens; the other game's stay hidden.
    if (show) {
        // Needed only after showing, since hiding a section cannot bring up an object of the other
        // game.
        ShowCorrectUi(*ui, Mode());
    }
}

// The notification is the state the button showed when pressed, and the result is the next one: x1
// leads to x2Spin, x2 to x3Spin, x3 to the pause, and anything else to x1Spin. Four presses from
// x1 thus come back to x1. No speed is stored in the controller; it is handed to the spinner and
// the button view.
void UiController::SpeedSelector(Notification n) {
    auto* ui = App()->GetUiElements();
    const auto mode = Mode();
    if (ui == nullptr || !mode) {
        return;
    }
    const bool cardio = mode == Idle::IdleLevelType::FatBurning;
    Spinner* spinner = cardio ? ui->turntable.Get() : ui->turntableMuscle.Get();
    SpinXView* selector = cardio ? ui->spinButtonView.Get() : ui->spinButtonViewMuscle.Get();
    const auto* data = App()->GetLevelData();
    float multiplier = 0;
    SpinX next = SpinX::X1;
    switch (n) {
        case Notification::x1Pressed:
            multiplier = static_cast<float>(data->x2Spin);
            next = SpinX::X2;
            break;
        case Notification::x2Pressed:
            multiplier = static_cast<float>(data->x3Spin);
            next = SpinX::X3;
            break;
        case Notification::x3Pressed:
            next = SpinX::Pause;
            break;
        // Takes SpinPausePressed, the press that leaves the pause, which SetUi also sends to start
        // at the first speed.
        default:
            multiplier = static_cast<float>(data->x1Spin);
            next = SpinX::X1;
            break;
    }
    if (spinner != nullptr) {
        // Written before StartSpinning, so that call finds the new speed in place and not the 0
        // left by the pause.
        spinner->multiplier = multiplier;
        if (next == SpinX::Pause) {
            spinner->StopSpin();
        } else if (!spinner->canSpin) {
            // Reached only when the spinner may not spin yet, as after a pause. A step from x1 to
            // x2 changes the multiplier and leaves the motion running.
            spinner->StartSpinning();
        }
    }
    if (selector != nullptr) {
        selector->ShowXView(next);
    }
}

// Undoes the hiding done by Expansion. While the tutorial runs the objects can't all simply be
// shown, because a tutorial element may keep some of them hidden until its step is complete; so
// each object's state is worked out anew from the tutorial data.
void UiController::RestoreAfterCollapse() {
    auto* app = App();
    auto* ui = app->GetUiElements();
    auto* tutorial = app->GetTutorialData();
    for (const ObjRef& object : ui->objectsToHideOnExpandingExercise) {
        if (app->GetLevelData()->IsTutorialOver()) {
            Dovrak::Engine::Core::Show(object.Get());
            continue;
        }
        // The last tutorial element that lists the object decides; none: shown.
        bool show = true;
        // Both lists are walked to the end, sequential steps first, and a later match overwrites
        // an earlier one. An object listed by a finished sequential step and by an unfinished
        // event step goes from true to false and stays hidden.
        for (const auto* list : {&tutorial->sequentialTutorials, &tutorial->eventTutorials}) {
            for (TutorialType step : *list) {
                const auto* element = tutorial->GetCorrectElement(step);
                if (element == nullptr) {
                    continue;
                }
                for (const auto& hidden : element->objectsToBeHiddenBeforeComplete) {
                    if (hidden.Get() == object.Get()) {
                        show = element->isComplete;
                    }
                }
            }
        }
        SetActive(object, show);
    }
}

namespace {

// Calls `fn` with the exercise status handler of the mode (the two families
// have the same operations); nothing for another mode or a missing handler.
template <class Fn>
void WithStatusHandler(Data::UiElementsHolder& ui, std::optional<Idle::IdleLevelType> mode,
                       Fn&& fn) {
    // The callback is compiled once for each handler class, so what it calls must exist under the
    // same name in both. Where the arguments differ, as for ExerciseSelected, the caller has to
    // branch on the type at compile time.
    if (mode == Idle::IdleLevelType::FatBurning) {
        if (ExerciseStatusHandler* h = ui.exerciseStatusHandler.Get()) {
            fn(*h);
        }
    } else if (mode == Idle::IdleLevelType::MuscleBuilding) {
        if (MuscleExerciseStatusHandler* h = ui.muscleExerciseStatusHandler.Get()) {
            fn(*h);
        }
    }
}

// The same with the handler's exercise view.
template <class Fn>
void WithExerciseView(Data::UiElementsHolder& ui, std::optional<Idle::IdleLevelType> mode,
                      Fn&& fn) {
    // Capturing fn by reference is enough, because WithStatusHandler calls the lambda before it
    // returns and doesn't keep it.
    WithStatusHandler(ui, mode, [&fn](auto& handler) {
        if (auto* view = handler.exerciseView.Get()) {
            fn(*view);
        }
    });
}

void WithLabels(Data::UiElementsHolder& ui, void (UpdateScreenElements::*method)()) {
    if (UpdateScreenElements* labels = Labels(&ui)) {
        (labels->*method)();
    }
}

}  // namespace

// Energy is shown for muscle building and stamina for anything else, no mode included. The unlock
// indicator is asked again on the same event in either game.
void UiController::OnUnitsUpdated(Param) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    WithLabels(*ui, Mode() == Idle::IdleLevelType::MuscleBuilding
                        ? &UpdateScreenElements::SetEnergyText
                        : &UpdateScreenElements::SetStaminaText);
    if (auto* hands = ui->unlockExerciseIndicatorView.Get()) {
        hands->CheckIfUnlockReady();
    }
}

void UiController::OnUnitsRateUpdated(Param) {
    if (auto* ui = App()->GetUiElements()) {
        WithLabels(*ui, Mode() == Idle::IdleLevelType::MuscleBuilding
                            ? &UpdateScreenElements::SetEnergyPerSecondText
                            : &UpdateScreenElements::SetStaminaPerSecondText);
    }
}

void UiController::OnToggleOn(Param param) {
    Toggle(param, true);
}

void UiController::OnToggleOff(Param param) {
    Toggle(param, false);
}

void UiController::Toggle(Param param, bool show) {
    if (App()->GetUiElements() == nullptr) {
        return;
    }
    // The section arrives as the first integer of the notification's data. No data or an empty
    // list is ignored, so index 0 is read only when it exists.
    if (param != nullptr && param->intData.IsPresent() && !param->intData.empty()) {
        // The number is cast as it stands; one that matches no section falls to the default branch
        // of ShowHideSections and changes nothing.
        ShowHideSections(static_cast<ToggleType>(param->intData[0]), show);
    }
}

void UiController::OnExerciseUnlocked(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (auto* locks = ui->exerciseButtonsStatus.Get()) {
            locks->SetStatus();
        }
    }
}

// The weight label is written in either game, as OnMuscleWeightUpdated also sends this
// notification. Reshaping the body and restarting the label's animation are kept for fat burning.
void UiController::OnPlayerWeightChanged(Param) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    WithLabels(*ui, &UpdateScreenElements::SetWeightText);
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (Mode() == Idle::IdleLevelType::FatBurning && level != nullptr) {
        if (auto* body = ui->playerBodyView.Get()) {
            body->ShowPlayerBody(level->playerClientType, level->weightOfPlayer);
        }
        RestartAnimation(ui->weightText, "out");
    }
}

void UiController::OnUpdateExerciseSpeed(Param) {
    if (auto* ui = App()->GetUiElements()) {
        WithExerciseView(*ui, Mode(), [](auto& view) { view.UpdateExerciseSpeed(); });
    }
}

void UiController::OnStopExercise(Param) {
    if (auto* ui = App()->GetUiElements()) {
        WithExerciseView(*ui, Mode(), [](auto& view) { view.StopExercise(); });
    }
}

void UiController::OnExerciseStopped(Param) {
    auto* app = App();
    auto* ui = app->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    // The screen's stop button leaves the way back to the start button open.
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    // All three must hold: a level, an exercise chosen on it, and none running. If an exercise has
    // started again by the time this is handled, isExercising is true and the start button isn't
    // brought back.
    if (level != nullptr && level->currentExercise != Idle::IdleUnitType::None &&
        !app->GetIdleData()->isExercising) {
        WithStatusHandler(*ui, Mode(), [](auto& handler) { handler.ShowStartButton(); });
    }
}

void UiController::OnHydrationUpdated(Param) {
    if (auto* ui = App()->GetUiElements()) {
        WithLabels(*ui, Mode() == Idle::IdleLevelType::MuscleBuilding
                            ? &UpdateScreenElements::SetEnergyFill
                            : &UpdateScreenElements::SetDehydration);
    }
}

void UiController::OnUpdateTappersView(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (auto* tappers = ui->tapperView.Get()) {
            tappers->UpdateTapper();
        }
    }
}

void UiController::OnPrepareCoolDownView(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (auto* tappers = ui->tapperView.Get()) {
            tappers->PrepareTapperCooldownPopUp();
        }
    }
}

void UiController::OnObjectivesUpdated(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (auto* objectives = ui->objectivesViewHandler.Get()) {
            objectives->UpdateObjectives();
        }
    }
}

void UiController::OnObjectivesRefreshed(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (auto* objectives = ui->objectivesViewHandler.Get()) {
            objectives->RefreshObjectives();
        }
    }
}

void UiController::OnShowExercise(Param) {
    if (auto* ui = App()->GetUiElements()) {
        WithStatusHandler(*ui, Mode(), [](auto& handler) { handler.StartExercise(); });
    }
}

void UiController::OnExerciseChanged(Param) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    // Stopped before the handler hears of the new exercise, so the stop reaches the view in place
    // now and not one that the selection may bring in.
    WithExerciseView(*ui, Mode(), [](auto& view) { view.StopExercise(); });
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    WithStatusHandler(*ui, Mode(), [level](auto& handler) {
        // Fat burning also needs the player type to select an exercise, muscle building only the
        // exercise. The branch is taken at compile time, since in each instantiation only one of
        // the two calls fits the handler.
        if constexpr (std::is_same_v<std::decay_t<decltype(handler)>, ExerciseStatusHandler>) {
            handler.ExerciseSelected(level->playerType, level->currentExercise);
        } else {
            handler.ExerciseSelected(level->currentExercise);
        }
    });
}

void UiController::OnExpandExercise(Param) {
    Expansion(true);
}

void UiController::OnHideExpansionObjects(Param) {
    Expansion(false);
}

// Both entry points expand the handler and hide the same objects; the flag decides only whether
// the unlock hands are told. OnCollapseExercise is the way back.
void UiController::Expansion(bool expanded) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    WithStatusHandler(*ui, Mode(), [](auto& handler) { handler.ExpansionButtonSelected(); });
    HideAll(ui->objectsToHideOnExpandingExercise);
    if (auto* hands = ui->unlockExerciseIndicatorView.Get(); hands != nullptr && expanded) {
        hands->OnExerciseExpanded();
    }
}

void UiController::OnCollapseExercise(Param) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    WithStatusHandler(*ui, Mode(), [](auto& handler) { handler.ExpansionClosed(); });
    RestoreAfterCollapse();
    if (auto* hands = ui->unlockExerciseIndicatorView.Get()) {
        hands->OnExerciseClosed();
    }
}

void UiController::OnPlayWeightConfetti(Param) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    if (auto* particle = ui->weightParticle
                             ? ui->weightParticle->GetComponent<Platform::ParticleEffect>()
                             : nullptr) {
        particle->Play();
    }
}

void UiController::OnWeekCompleted(Param) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    WithLabels(*ui, &UpdateScreenElements::UpdateWeekEarningText);
    if (auto* week = ui->weekView.Get()) {
        week->ShowWeekOver();
    }
}

void UiController::OnWeekUpgradePressed(Param) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    if (auto* week = ui->weekView.Get()) {
        week->ResetWeek();
    }
    // Sent after the week view is reset. Its handler writes the day text and opens the claim
    // pop-up, and the week labels are brought up to date afterwards.
    App()->Notify(Notification::ShowWeekCompleted);
    WithLabels(*ui, &UpdateScreenElements::UpdateWeek);
    WithLabels(*ui, &UpdateScreenElements::UpdateWeekNumber);
}

void UiController::OnWeekClaimedView(Param) {
    if (App()->GetUiElements() != nullptr) {
        App()->Notify(Notification::ShowStaminaAnimation);
    }
}

void UiController::OnShowStaminaAnimation(Param) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    // Sent before the mode is looked up, so the pop-ups close even when there is no animation to
    // play.
    App()->Notify(Notification::CloseAllPopUp);
    const auto mode = Mode();
    if (!mode) {
        return;
    }
    // The burst starts when its object is shown.
    const bool muscle = *mode == Idle::IdleLevelType::MuscleBuilding;
    if (AnimateFlyingObjects* view = (muscle ? ui->energyAnimator : ui->staminaAnimator).Get()) {
        view->GetSceneObject().SetActive(true);
    } else {
        Dovrak::Utilities::D::LogError(
            muscle ? "the object energyAnimator is null" : "the object staminaAnimator is null",
            this);
    }
}

void UiController::OnMuscleWeightUpdated(Param) {
    if (auto* ui = App()->GetUiElements()) {
        WithLabels(*ui, &UpdateScreenElements::SetMuscleText);
        App()->Notify(Notification::PlayerWeightChanged);
        const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
        // The figure is reshaped here from all six masses, because OnPlayerWeightChanged handles
        // only the fat-burning body.
        if (auto* figure = ui->playerMuscleView.Get();
            figure != nullptr && level != nullptr &&
            Mode() == Idle::IdleLevelType::MuscleBuilding) {
            ShowMuscles(*figure, *level);
        }
    }
}

void UiController::OnMuscleGameAdsAndDiamondsUpdated(Param) {
    if (auto* ui = App()->GetUiElements()) {
        WithLabels(*ui, &UpdateScreenElements::UpdateMuscleGameAdsMale);
        WithLabels(*ui, &UpdateScreenElements::UpdateMuscleGameAdsFemale);
    }
}

void UiController::OnTutorialSequenceOver(Param) {
    auto* app = App();
    if (app->GetUiElements() == nullptr) {
        return;
    }
    app->Notify(Notification::RaiseBottomSection);
    if (app->GetLevelData()->isRewardViewToBeShown) {
        // Close-all includes HideDailyRewardsPopUp, so it must go out before the rewards are
        // shown; in the reverse order it would close them again.
        app->Notify(Notification::CloseAllPopUp);
        // Cleared before the rewards open, so a second end of a sequence doesn't show them again.
        // OnOfflineClosed reads the same flag and starts no wait once it is cleared.
        app->GetLevelData()->isRewardViewToBeShown = false;
        app->Notify(Notification::ShowDailyRewardsPopUp);
    }
}

void UiController::OnRaiseTopSection(Param) {
    TopSection(true);
}

void UiController::OnLowerTopSection(Param) {
    TopSection(false);
}

void UiController::TopSection(bool raise) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    // The two sections move together whatever the mode, so neither is left in an old position. An
    // unbound one is passed over.
    for (auto* section : {ui->animateSection.Get(), ui->muscleSection.Get()}) {
        if (section != nullptr) {
            raise ? section->GoAway() : section->ComeNear();
        }
    }
}

void UiController::OnLowerBottomSection(Param) {
    BottomSection(true);
}

void UiController::OnRaiseBottomSection(Param) {
    BottomSection(false);
}

// The flag has the opposite sense to the one of TopSection: at the bottom, lowering sends the
// section away and raising brings it near.
void UiController::BottomSection(bool lower) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    if (auto* section = ui->bottomSection.Get()) {
        lower ? section->GoAway() : section->ComeNear();
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

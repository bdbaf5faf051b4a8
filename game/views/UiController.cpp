// The screen side of the UI controller: the set-up of the play screen on
// SetUi and the rows that turn state changes into label, button and
// animation updates. The pop-up rows live in UiControllerPopUps.cpp.
#include "game/views/UiController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/BodyViews.hpp"
#include "game/views/ExerciseViews.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/ReadyMuscleBuildingView.hpp"
#include "game/views/SectionViews.hpp"
#include "game/views/TapperView.hpp"
#include "game/views/UnlockViews.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "game/views/ViewOps.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/view/ParticleEffect.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Data::TutorialType;

namespace {

// The view's screen-elements updater, or null (then the row does nothing).
UpdateScreenElements* Labels(Data::UiElementsHolder* ui) {
    return ui == nullptr ? nullptr : ui->screenElementsUpdater.Get();
}

// ToggleType values of the four sections of the screen.
constexpr std::int32_t kBottomAndQuotes = 4;
constexpr std::int32_t kBottomTapper = 5;
constexpr std::int32_t kTop = 6;
constexpr std::int32_t kRestOfUi = 7;

}  // namespace

int UiController::Mode() const {
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return -1;
    }
    const auto mode = static_cast<int>(level->mode);
    return mode == 0 || mode == 1 ? mode : -1;
}

void UiController::OnNotificationReceived(Notification notification,
                                          const Dovrak::Engine::Core::NotificationParam* param) {
    if (notification == Notification::SetUi) {
        SetUi();
        return;
    }
    // The passage to the muscle game plays with or without a screen to show it on.
    if (notification == Notification::SetUpMuscleGame || notification == Notification::FatThinned) {
        if (ReadyMuscleBuildingView* view = readyMuscleBuildingView.Get()) {
            notification == Notification::SetUpMuscleGame ? view->ChangeGameMode()
                                                          : view->WeightLossComplete();
        }
        return;
    }
    if (HandlePopUp(notification, param)) {
        return;
    }
    HandleScreen(notification, param);
}

void UiController::SetUi() {
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* tutorial = app->GetTutorialData();
    auto* ui = app->GetUiElements();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    const int mode = Mode();
    const bool muscle = mode == 1;

    if (auto* labels = Labels(ui)) {
        labels->SetAll();
    }
    if (ui != nullptr && mode == 0) {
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
        }
    }

    // The speed selector: a finished first-exercise tutorial starts the floor at the first speed.
    const TutorialType started =
        muscle ? TutorialType::StartMuscleExercise : TutorialType::StartExercising;
    app->Notify(tutorial->IsTutorialComplete(started) ? Notification::SpinPausePressed
                                                      : Notification::x3Pressed);

    if (ui != nullptr) {
        if (auto* locks = ui->exerciseButtonsStatus.Get()) {
            locks->SetStatus();
        }
    }

    // The sliding sections follow the first and the last step of the tutorial.
    if (level != nullptr && (mode == 0 || mode == 1)) {
        const TutorialType first = muscle ? TutorialType::HelpBulkUp : TutorialType::HelpGetSlim;
        const TutorialType last =
            muscle ? TutorialType::UpgradeMusclePower : TutorialType::UpgradeSpeed;
        app->Notify(tutorial->IsTutorialComplete(first) ? Notification::LowerTopSection
                                                        : Notification::RaiseTopSection);
        app->Notify(tutorial->IsTutorialComplete(last) ? Notification::RaiseBottomSection
                                                       : Notification::LowerBottomSection);
    }

    data->popUps = {};
    if (ui != nullptr) {
        if (auto* hands = ui->unlockExerciseIndicatorView.Get()) {
            hands->CheckIfUnlockReady();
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
        for (std::int32_t section : {kBottomAndQuotes, kBottomTapper, kTop, kRestOfUi}) {
            ShowHideSections(section, true);
        }
    }
    app->Notify(Notification::UiSet);
}

void UiController::ShowHideSections(std::int32_t toggleType, bool show) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    switch (toggleType) {
        case kBottomAndQuotes:
            SetActiveAll(ui->bottomSectionObject, show);
            break;
        case kBottomTapper:
            SetActiveAll(ui->tapperSectionParent, show);
            break;
        case kTop:
            SetActiveAll(ui->topSectionParent, show);
            break;
        case kRestOfUi:
            SetActiveAll(ui->restOfUI, show);
            break;
        default:
            break;
    }
}

void UiController::SpeedSelector(Notification n) {
    auto* ui = App()->GetUiElements();
    const int mode = Mode();
    if (ui == nullptr || (mode != 0 && mode != 1)) {
        return;
    }
    Spinner* spinner = mode == 0 ? ui->turntable.Get() : ui->turntableMuscle.Get();
    SpinXView* selector = mode == 0 ? ui->spinButtonView.Get() : ui->spinButtonViewMuscle.Get();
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
        default:
            multiplier = static_cast<float>(data->x1Spin);
            next = SpinX::X1;
            break;
    }
    if (spinner != nullptr) {
        spinner->multiplier = multiplier;
        if (next == SpinX::Pause) {
            spinner->StopSpin();
        } else if (!spinner->canSpin) {
            spinner->StartSpinning();
        }
    }
    if (selector != nullptr) {
        selector->ShowXView(next);
    }
}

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

void UiController::HandleScreen(Notification n,
                                const Dovrak::Engine::Core::NotificationParam* param) {
    auto* app = App();
    auto* ui = app->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    UpdateScreenElements* labels = Labels(ui);
    // Most notifications are none of these rows: what the rows read is looked
    // up only by the rows that use it.
    const auto mode = [this] { return Mode(); };
    const auto level = [app] { return app->GetIdleData()->GetCurrentLevel(); };
    const auto handler = [ui, mode]() -> ExerciseStatusHandler* {
        const int m = mode();
        return m == 0   ? ui->exerciseStatusHandler.Get()
               : m == 1 ? ui->muscleExerciseStatusHandler.Get()
                        : nullptr;
    };
    const auto exerciseView = [handler]() -> ExerciseView* {
        ExerciseStatusHandler* h = handler();
        return h == nullptr ? nullptr : h->exerciseView.Get();
    };
    auto withLabels = [labels](auto method) {
        if (labels != nullptr) {
            (labels->*method)();
        }
    };
    switch (n) {
        case Notification::UnitsUpdated:
            withLabels(mode() == 1 ? &UpdateScreenElements::SetEnergyText
                                   : &UpdateScreenElements::SetStaminaText);
            if (auto* hands = ui->unlockExerciseIndicatorView.Get()) {
                hands->CheckIfUnlockReady();
            }
            break;
        case Notification::UnitsRateUpdated:
            withLabels(mode() == 1 ? &UpdateScreenElements::SetEnergyPerSecondText
                                   : &UpdateScreenElements::SetStaminaPerSecondText);
            break;
        case Notification::ToggleOn:
        case Notification::ToggleOff:
            if (param != nullptr && param->intData.IsPresent() && !param->intData.empty()) {
                ShowHideSections(param->intData[0], n == Notification::ToggleOn);
            }
            break;
        case Notification::ExerciseUnlocked:
            if (auto* locks = ui->exerciseButtonsStatus.Get()) {
                locks->SetStatus();
            }
            break;
        case Notification::CaloriesChanged:
            withLabels(&UpdateScreenElements::SetCaloriesBurntMeter);
            break;
        case Notification::PlayerWeightChanged:
            withLabels(&UpdateScreenElements::SetWeightText);
            if (mode() == 0 && level() != nullptr) {
                if (auto* body = ui->playerBodyView.Get()) {
                    body->ShowPlayerBody(level()->playerClientType, level()->weightOfPlayer);
                }
                RestartAnimation(ui->weightText, "out");
            }
            break;
        case Notification::DiamondsChanged:
            withLabels(&UpdateScreenElements::SetDiamondValues);
            break;
        case Notification::StaminaBoosted:
        case Notification::IdleButtonsUpdated:
        case Notification::TapperPressed:
            withLabels(&UpdateScreenElements::SetAll);
            break;
        case Notification::UpdateExerciseSpeed:
            if (exerciseView() != nullptr) {
                exerciseView()->UpdateExerciseSpeed();
            }
            break;
        case Notification::StopExercise:
            if (exerciseView() != nullptr) {
                exerciseView()->StopExercise();
            }
            break;
        case Notification::ExerciseStopped:
            // The screen's stop button leaves the way back to the start button open.
            if (handler() != nullptr && level() != nullptr &&
                level()->currentExercise != Idle::IdleUnitType::None &&
                !app->GetIdleData()->isExercising) {
                handler()->ShowStartButton();
            }
            break;
        case Notification::HydrationUpdated:
            withLabels(mode() == 1 ? &UpdateScreenElements::SetEnergyFill
                                   : &UpdateScreenElements::SetDehydration);
            break;
        case Notification::UpdateHydrationEnergyView:
            withLabels(&UpdateScreenElements::UpdateHydrationPrice);
            break;
        case Notification::UpdateTappersView:
            if (auto* tappers = ui->tapperView.Get()) {
                tappers->UpdateTapper();
            }
            break;
        case Notification::PrepareCoolDownView:
            if (auto* tappers = ui->tapperView.Get()) {
                tappers->PrepareTapperCooldownPopUp();
            }
            break;
        case Notification::ShowExercise:
            if (handler() != nullptr) {
                handler()->StartExercise();
            }
            break;
        case Notification::ExerciseChanged:
            if (exerciseView() != nullptr) {
                exerciseView()->StopExercise();
            }
            if (handler() != nullptr && level() != nullptr) {
                handler()->ExerciseSelected(level()->playerType, level()->currentExercise);
            }
            break;
        case Notification::ExpandExercise:
        case Notification::HideExpansionObjects:
            if (handler() != nullptr) {
                handler()->ExpansionButtonSelected();
            }
            HideAll(ui->objectsToHideOnExpandingExercise);
            if (auto* hands = ui->unlockExerciseIndicatorView.Get();
                hands != nullptr && n == Notification::ExpandExercise) {
                hands->OnExerciseExpanded();
            }
            break;
        case Notification::CollapseExercise:
            if (handler() != nullptr) {
                handler()->ExpansionClosed();
            }
            RestoreAfterCollapse();
            if (auto* hands = ui->unlockExerciseIndicatorView.Get()) {
                hands->OnExerciseClosed();
            }
            break;
        case Notification::PlayWeightConfetti:
            if (auto* particle = ui->weightParticle
                                     ? ui->weightParticle->GetComponent<Platform::ParticleEffect>()
                                     : nullptr) {
                particle->Play();
            }
            break;
        case Notification::x1Pressed:
        case Notification::x2Pressed:
        case Notification::x3Pressed:
        case Notification::SpinPausePressed:
            SpeedSelector(n);
            break;
        case Notification::WeekUpdated:
            withLabels(&UpdateScreenElements::UpdateWeek);
            break;
        case Notification::WeekCompleted:
            withLabels(&UpdateScreenElements::UpdateWeekEarningText);
            if (auto* week = ui->weekView.Get()) {
                week->ShowWeekOver();
            }
            break;
        case Notification::WeekUpgradePressed:
            if (auto* week = ui->weekView.Get()) {
                week->ResetWeek();
            }
            app->Notify(Notification::ShowWeekCompleted);
            withLabels(&UpdateScreenElements::UpdateWeek);
            withLabels(&UpdateScreenElements::UpdateWeekNumber);
            break;
        case Notification::WeekClaimedView:
            app->Notify(Notification::ShowStaminaAnimation);
            break;
        case Notification::ShowStaminaAnimation:
            // The flying stamina of the claim is not on this screen.
            app->Notify(Notification::CloseAllPopUp);
            break;
        case Notification::MuscleWeightUpdated:
            withLabels(&UpdateScreenElements::SetMuscleText);
            app->Notify(Notification::PlayerWeightChanged);
            break;
        case Notification::MuscleGameAdsAndDiamondsUpdated:
            withLabels(&UpdateScreenElements::UpdateMuscleGameAdsMale);
            withLabels(&UpdateScreenElements::UpdateMuscleGameAdsFemale);
            break;
        case Notification::ObjectiveClockUpdated:
            withLabels(&UpdateScreenElements::UpdateCurrentObjectiveClock);
            break;
        case Notification::PopularityChanged:
            withLabels(&UpdateScreenElements::SetPopularityTexts);
            break;
        case Notification::SequentialTutorialFinished:
        case Notification::MuscleIntroductionComplete:
            // The quotes that follow the tutorial are not on this screen.
            app->Notify(Notification::RaiseBottomSection);
            if (app->GetLevelData()->isRewardViewToBeShown) {
                app->Notify(Notification::CloseAllPopUp);
                app->GetLevelData()->isRewardViewToBeShown = false;
                app->Notify(Notification::ShowDailyRewardsPopUp);
            }
            break;
        case Notification::RaiseTopSection:
        case Notification::LowerTopSection:
            for (auto* section : {ui->animateSection.Get(), ui->muscleSection.Get()}) {
                if (section != nullptr) {
                    n == Notification::RaiseTopSection ? section->GoAway() : section->ComeNear();
                }
            }
            break;
        case Notification::LowerBottomSection:
        case Notification::RaiseBottomSection:
            if (auto* section = ui->bottomSection.Get()) {
                n == Notification::LowerBottomSection ? section->GoAway() : section->ComeNear();
            }
            break;
        default:
            break;
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

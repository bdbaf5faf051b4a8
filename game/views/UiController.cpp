#include "game/views/UiController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TutorialData.hpp"
#include "game/views/ReadyMuscleBuildingView.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Data::TutorialType;

void UiController::OnNotificationReceived(
    Notification notification, const Dovrak::Engine::Core::NotificationParam* /*param*/) {
    switch (notification) {
        case Notification::SetUi:
            SetUi();
            break;
        case Notification::SetUpMuscleGame:
            if (ReadyMuscleBuildingView* view = readyMuscleBuildingView.Get()) {
                view->ChangeGameMode();
            }
            break;
        case Notification::FatThinned:
            if (ReadyMuscleBuildingView* view = readyMuscleBuildingView.Get()) {
                view->WeightLossComplete();
            }
            break;
        default:
            break;
    }
}

void UiController::SetUi() {
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* tutorial = app->GetTutorialData();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    const bool muscle = level != nullptr && level->mode == Idle::IdleLevelType::MuscleBuilding;
    const bool cardio = level != nullptr && level->mode == Idle::IdleLevelType::FatBurning;

    // The speed selector: a finished first-exercise tutorial starts the floor at the first speed.
    const TutorialType started =
        muscle ? TutorialType::StartMuscleExercise : TutorialType::StartExercising;
    app->Notify(tutorial->IsTutorialComplete(started) ? Notification::SpinPausePressed
                                                      : Notification::x3Pressed);

    // The sliding sections follow the first and the last step of the tutorial.
    if (muscle || cardio) {
        const TutorialType first = muscle ? TutorialType::HelpBulkUp : TutorialType::HelpGetSlim;
        const TutorialType last =
            muscle ? TutorialType::UpgradeMusclePower : TutorialType::UpgradeSpeed;
        app->Notify(tutorial->IsTutorialComplete(first) ? Notification::LowerTopSection
                                                        : Notification::RaiseTopSection);
        app->Notify(tutorial->IsTutorialComplete(last) ? Notification::RaiseBottomSection
                                                       : Notification::LowerBottomSection);
    }

    data->popUps.clear();
    app->Notify(Notification::ObjectivesRefreshed);
    app->Notify(Notification::PopularityChanged);
    app->Notify(Notification::ClientUpdated);
    app->Notify(Notification::UpdateRewardStatus);
    app->Notify(Notification::UiSet);
}

}  // namespace Brawnex::Scripts::ViewRelated

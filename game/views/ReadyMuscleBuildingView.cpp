/*
 * Leads the scene through the last weight loss in two steps. ChangeGameMode stills the floor and
 * the exercise, swaps the interface and announces the weight loss; WeightLossComplete is for when
 * that is over, and brings back what was hidden, shows the client's new figure and announces the
 * muscle game. Both work on the same interface lists, so the first must come before the second.
 */
#include "game/views/ReadyMuscleBuildingView.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ExerciseViews.hpp"
#include "game/views/SectionViews.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Hide;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::Show;

namespace {

void ShowAll(const std::vector<Platform::Ref<Platform::SceneObject>>& objects, bool show) {
    for (const auto& object : objects) {
        show ? Show(object.Get()) : Hide(object.Get());
    }
}

}  // namespace

void ReadyMuscleBuildingView::ChangeGameMode() {
    if (Spinner* spinner = mainSpinner.Get()) {
        spinner->multiplier = 0;
        spinner->StopSpin();
    }
    if (auto* ui = App()->GetUiElements()) {
        if (ExerciseStatusHandler* handler = ui->exerciseStatusHandler.Get()) {
            handler->SetUp();
            if (ExerciseView* view = handler->exerciseView.Get()) {
                view->SetToIdle();
            }
        }
    }
    ShowAll(uiToHideForWeightLoss, false);
    ShowAll(uiToShowForWeightLoss, true);
    App()->Notify(Notification::ReadyToThinFat);
}

void ReadyMuscleBuildingView::WeightLossComplete() {
    auto* app = App();
    Show(confettiOnWeightLossComplete.Get());
    for (const auto& character : muscleCharacters) {
        if (character.Get() != nullptr) {
            Hide(character.Get());
        }
    }
    const auto* level = app->GetIdleData()->GetCurrentLevel();
    const int client = level != nullptr ? static_cast<int>(level->playerClientType) : 0;
    // Client types count from 1 and the array from 0: type 3 shows muscleCharacters[2]. Type 0,
    // also used when there is no level, leaves every figure hidden.
    if (client >= 1 && client <= static_cast<int>(muscleCharacters.size())) {
        Show(muscleCharacters[static_cast<std::size_t>(client - 1)].Get());
    }
    ShowAll(uiToHideForWeightLoss, true);
    ShowAll(uiToShowAfterWeightLoss, true);
    // Hiding comes last, so an object in this list and a shown one ends hidden.
    // uiToShowForWeightLoss is not touched here: whatever should go again must be in this list
    // too.
    ShowAll(uiToHideAfterWeightLoss, false);
    app->Notify(Notification::SetUpMuscleGamePlay);
}

}  // namespace Brawnex::Scripts::ViewRelated

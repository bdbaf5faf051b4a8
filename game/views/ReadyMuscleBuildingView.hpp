// The passage from the fat-burning game to the muscle-building one: the last
// weight loss is shown, then the client appears in its muscle figure and the
// mode switches.
#pragma once

#include <array>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"

namespace Brawnex::Scripts::ViewRelated {

class Spinner;

class ReadyMuscleBuildingView : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<Spinner> mainSpinner;
    // Scene references; any may be missing (logged when used, the passage goes on).
    std::vector<Platform::Ref<Platform::SceneObject>> uiToHideForWeightLoss;
    std::vector<Platform::Ref<Platform::SceneObject>> uiToShowForWeightLoss;
    std::vector<Platform::Ref<Platform::SceneObject>> uiToShowAfterWeightLoss;
    std::vector<Platform::Ref<Platform::SceneObject>> uiToHideAfterWeightLoss;
    Platform::Ref<Platform::SceneObject> confettiOnWeightLossComplete;
    // The muscle figures of client types 1 to 4 (male, female, black male, black female).
    std::array<Platform::Ref<Platform::SceneObject>, 4> muscleCharacters;

    // Stops the gym floor and the cardio exercise's looks, then starts the
    // last weight loss (ReadyToThinFat).
    void ChangeGameMode();
    // After FatThinned: the muscle figure of the current client, then SetUpMuscleGamePlay.
    void WeightLossComplete();
};

}  // namespace Brawnex::Scripts::ViewRelated

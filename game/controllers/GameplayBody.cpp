// Muscle growth of the gameplay controller: each body part grows up to its
// cap, and its gains feed the objective counters.
#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GameplayController.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleUnitType;

void GameplayController::IncreaseMuscle(IdleUnitType muscleType, float addMuscleWeightPerTap) {
    auto* app = App();
    auto* idle = app->GetIdleData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    float* mass = nullptr;
    float* gained = nullptr;
    switch (muscleType) {
        case IdleUnitType::Arms:
            mass = &level->armsMuscle;
            gained = &level->armsMuscleGainedSinceObjectiveRefresh;
            break;
        case IdleUnitType::Legs:
            mass = &level->legsMuscle;
            gained = &level->legsMuscleGainedSinceObjectiveRefresh;
            break;
        case IdleUnitType::Abs:
            mass = &level->absMuscle;
            gained = &level->absMuscleGainedSinceObjectiveRefresh;
            break;
        case IdleUnitType::Chest:
            mass = &level->chestMuscle;
            gained = &level->chestMuscleGainedSinceObjectiveRefresh;
            break;
        case IdleUnitType::Back:
            mass = &level->backMuscle;
            gained = &level->backMuscleGainedSinceObjectiveRefresh;
            break;
        case IdleUnitType::Shoulders:
            mass = &level->shoulderMuscle;
            gained = &level->shouldersMuscleGainedSinceObjectiveRefresh;
            break;
        default:
            break;
    }
    if (mass != nullptr) {
        *mass = std::min(*mass + addMuscleWeightPerTap, idle->maxMuscleIndividualWeight);
        if (*mass >= idle->maxMuscleIndividualWeight) {
            return;
        }
        *gained += addMuscleWeightPerTap;
    }
    // The whole body follows with the configured step, whatever the part's amount.
    const float step = app->GetLevelData()->addMuscleWeightPerTap;
    level->muscleOfPlayer = std::min(level->muscleOfPlayer, idle->maxMuscleWeight);
    level->weightOfPlayer =
        std::min(level->weightOfPlayer + step, idle->minWeightToLose + idle->maxMuscleWeight);
    level->muscleGainedSinceObjectiveRefresh += step;
}

void GameplayController::IncreaseMuscleAsPerBodyPart(float addMuscleWeightPerTap) {
    if (const Idle::IdleLevel* level = Level()) {
        IncreaseMuscle(level->currentExercise, addMuscleWeightPerTap);
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated

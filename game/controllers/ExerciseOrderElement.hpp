// Fills the exercise slots of every client in the configured order; play
// starts only when every client has exactly one slot per configured exercise.
#pragma once

#include "engine/core/GameElement.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class ExerciseOrderElement : public Dovrak::Engine::Core::GameElement {
public:
    // Writes the cardio then the muscle order into the unit types of every
    // client's exercises and sends ExerciseOrderSet when all matched.
    void OrderExerciseElements();
};

}  // namespace Brawnex::Scripts::ControllerRelated

// Starting values of a male or a female client, applied when levels are reset.
#pragma once

#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/Unlockable.hpp"

namespace Dovrak::IdleGameEngine {

struct IdleLevelData : Unlockable {
    float defaultWeight = 0;  // pounds
    float defaultMuscle = 0;  // pounds
    float defaultCalories = 0;
    IdleCurrency defaultUnit;           // starting stamina
    IdleCurrency defaultUnitPerSecond;  // starting stamina rate
    float weightToStartMuscleTraining = 0;
};

constexpr auto JsonFieldsOf(const IdleLevelData*) {
    using Engine::Core::JsonField;
    using T = IdleLevelData;
    return std::make_tuple(
        JsonField("defaultIsUnlocked", &T::defaultIsUnlocked),
        JsonField("unlockCost", &T::unlockCost), JsonField("defaultWeight", &T::defaultWeight),
        JsonField("defaultMuscle", &T::defaultMuscle),
        JsonField("defaultCalories", &T::defaultCalories),
        JsonField("defaultUnit", &T::defaultUnit),
        JsonField("defaultUnitPerSecond", &T::defaultUnitPerSecond),
        JsonField("weightToStartMuscleTraining", &T::weightToStartMuscleTraining));
}

}  // namespace Dovrak::IdleGameEngine

// One exercise or production unit of a client: its upgrade level, unlock state
// and lifetime total. Saved inside its IdleLevel.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleActivation.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Dovrak::IdleGameEngine {

struct IdleInfo {
    IdleUnitType unitType = IdleUnitType::None;
    IdleLevelType mode = IdleLevelType::FatBurning;
    IdleCurrency defaultUnitIncreasePerSecond;
    IdleCurrency permanentMultiplier;
    std::int32_t currentIndex = 0;  // row of the exercise's step table it stands on
    IdleActivation idleActivation;
    bool isLockedByDefault = false;
    IdleCurrency unlockCost;
    bool isUnlocked = false;
    IdleCurrency currentLifeTimeValue;

    // Back to the first step with a multiplier of 1; an exercise that starts
    // locked is locked again.
    void Reset() {
        currentIndex = 0;
        permanentMultiplier = IdleCurrency(1);
        if (isLockedByDefault) {
            isUnlocked = false;
            idleActivation.isUnlocked = false;
        }
    }
};

constexpr auto JsonFieldsOf(const IdleInfo*) {
    using Engine::Core::JsonField;
    using T = IdleInfo;
    return std::make_tuple(
        JsonField("unitType", &T::unitType), JsonField("mode", &T::mode),
        JsonField("defaultUnitIncreasePerSecond", &T::defaultUnitIncreasePerSecond),
        JsonField("permanentMultiplier", &T::permanentMultiplier),
        JsonField("currentIndex", &T::currentIndex),
        JsonField("idleActivation", &T::idleActivation),
        JsonField("isLockedByDefault", &T::isLockedByDefault),
        JsonField("unlockCost", &T::unlockCost), JsonField("isUnlocked", &T::isUnlocked),
        JsonField("currentLifeTimeValue", &T::currentLifeTimeValue));
}

}  // namespace Dovrak::IdleGameEngine

// An offline upgrade table (offline stamina or offline production) and the
// constants it is generated from.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/OfflineUpgradeData.hpp"

namespace Dovrak::IdleGameEngine {

struct IdleOfflineUpgradeData {
    std::vector<OfflineUpgradeData> idleOfflineUpgradeData;  // one row per upgrade step
    float defaultValue = 0;
    IdleCurrency defaultCost;
    float percentageToIncreaseNextValue = 0;  // a share: 0.1 adds 10 % per step
    float percentageToIncreaseNextCost = 0;
    std::int32_t maxPopulation = 0;  // rows to generate

    // Replaces the list with maxPopulation rows (none when it is <= 0): row 0
    // from the defaults, each further row grown from the one before.
    void Populate();
};

constexpr auto JsonFieldsOf(const IdleOfflineUpgradeData*) {
    using Engine::Core::JsonField;
    using T = IdleOfflineUpgradeData;
    return std::make_tuple(
        JsonField("idleOfflineUpgradeData", &T::idleOfflineUpgradeData),
        JsonField("defaultValue", &T::defaultValue), JsonField("defaultCost", &T::defaultCost),
        JsonField("percentageToIncreaseNextValue", &T::percentageToIncreaseNextValue),
        JsonField("percentageToIncreaseNextCost", &T::percentageToIncreaseNextCost),
        JsonField("maxPopulation", &T::maxPopulation));
}

}  // namespace Dovrak::IdleGameEngine

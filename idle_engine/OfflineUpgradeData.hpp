// One step of an offline upgrade: its value and its price.
#pragma once

#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleCurrency.hpp"

namespace Dovrak::IdleGameEngine {

struct OfflineUpgradeData {
    float offlineValue = 0;
    IdleCurrency upgradeCost;
};

constexpr auto JsonFieldsOf(const OfflineUpgradeData*) {
    using Engine::Core::JsonField;
    return std::make_tuple(JsonField("offlineValue", &OfflineUpgradeData::offlineValue),
                           JsonField("upgradeCost", &OfflineUpgradeData::upgradeCost));
}

}  // namespace Dovrak::IdleGameEngine

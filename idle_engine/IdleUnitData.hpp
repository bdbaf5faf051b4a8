// A production rate table (stamina or energy) and the constants it is generated
// from. The game only reads idleUnitDataList; the generators run when assets are
// prepared.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/UnitData.hpp"

namespace Dovrak::IdleGameEngine {

struct IdleUnitData {
    std::vector<UnitData> idleUnitDataList;  // one row per rate step
    IdleCurrency defaultStaminaIncrement;
    IdleCurrency defaultCost;
    IdleCurrency staminaConstant;
    IdleCurrency costConstant;
    // Design-time settings of the generator.
    float staminaMultiplier = 0;
    float costMultiplier = 0;
    std::int32_t numberOfUpdates = 0;  // rows to generate

    // Fills an empty list with the rows 0 to numberOfUpdates - 1; a list that
    // already has rows, or numberOfUpdates <= 0, is left alone.
    void PopulateData();
    // Row `index`: row 0 from the defaults; row i > 0 from the constants alone.
    UnitData GetNewData(std::int32_t index) const;
    // Keeps the first `index` rows (clamped to the list) and regenerates the
    // rest up to numberOfUpdates - 1.
    void PopulateDataAfterIndex(std::int32_t index);
    // increaseToNext of every row but the last = next rate - own rate (never
    // below zero); the last row repeats the row before it. A table of one row
    // has no next rate: its increaseToNext becomes zero.
    void SetUpToNext();
};

constexpr auto JsonFieldsOf(const IdleUnitData*) {
    using Engine::Core::JsonField;
    using T = IdleUnitData;
    return std::make_tuple(JsonField("idleUnitDataList", &T::idleUnitDataList),
                           JsonField("defaultStaminaIncrement", &T::defaultStaminaIncrement),
                           JsonField("defaultCost", &T::defaultCost),
                           JsonField("staminaConstant", &T::staminaConstant),
                           JsonField("costConstant", &T::costConstant),
                           JsonField("staminaMultiplier", &T::staminaMultiplier),
                           JsonField("costMultiplier", &T::costMultiplier),
                           JsonField("numberOfUpdates", &T::numberOfUpdates));
}

}  // namespace Dovrak::IdleGameEngine

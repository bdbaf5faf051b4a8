// One step of a production rate table: the rate it gives and its price.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleCurrency.hpp"

namespace Dovrak::IdleGameEngine {

struct UnitData {
    std::int32_t index = 0;
    IdleCurrency staminaIncrement;  // production per second bought with this step
    IdleCurrency cost;
    IdleCurrency increaseToNext;  // production gained by the next step
};

constexpr auto JsonFieldsOf(const UnitData*) {
    using Engine::Core::JsonField;
    return std::make_tuple(JsonField("index", &UnitData::index),
                           JsonField("staminaIncrement", &UnitData::staminaIncrement),
                           JsonField("cost", &UnitData::cost),
                           JsonField("increaseToNext", &UnitData::increaseToNext));
}

}  // namespace Dovrak::IdleGameEngine

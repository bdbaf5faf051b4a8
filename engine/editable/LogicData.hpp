// Fulfilment of the additional logic conditions that can gate content; saved.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/JsonRecord.hpp"

namespace Dovrak::Engine::Editable {

// A saved pair: which condition applies and whether it is met. A default LogicData has no
// condition and is unfulfilled.
enum class LogicType : std::int32_t { None = 0, Logic1 = 1, Logic2 = 2 };
enum class LogicStatus : std::int32_t { Unfulfilled = 0, Fulfilled = 1 };

struct LogicData {
    LogicType type = LogicType::None;
    LogicStatus fulfillmentStatus = LogicStatus::Unfulfilled;
};

constexpr auto JsonFieldsOf(const LogicData*) {
    using Core::JsonField;
    // Each key string is the name its member has in the JSON, independent of the C++ member name.
    return std::make_tuple(JsonField("type", &LogicData::type),
                           JsonField("fulfillmentStatus", &LogicData::fulfillmentStatus));
}

}  // namespace Dovrak::Engine::Editable

// A body weight whose first crossing is reported to analytics once.
#pragma once

#include <tuple>

#include "engine/core/JsonRecord.hpp"

namespace Dovrak::IdleGameEngine {

struct WeightMilestone {
    float weight = 0;  // pounds
    bool isReported = false;
};

constexpr auto JsonFieldsOf(const WeightMilestone*) {
    using Engine::Core::JsonField;
    return std::make_tuple(JsonField("weight", &WeightMilestone::weight),
                           JsonField("isReported", &WeightMilestone::isReported));
}

}  // namespace Dovrak::IdleGameEngine

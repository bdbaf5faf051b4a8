// Whether the upgrade button of one exercise is unlocked, affordable or complete;
// saved inside its IdleInfo.
#pragma once

#include <tuple>

#include "engine/core/JsonRecord.hpp"

namespace Dovrak::IdleGameEngine {

struct IdleActivation {
    bool isUnlocked = false;
    bool isAffordable = false;
    bool isComplete = false;
    bool isClickable = false;
    bool allLogicFulfilled = false;
    bool hasTimerFinished = false;
};

constexpr auto JsonFieldsOf(const IdleActivation*) {
    using Engine::Core::JsonField;
    using T = IdleActivation;
    return std::make_tuple(
        JsonField("isUnlocked", &T::isUnlocked), JsonField("isAffordable", &T::isAffordable),
        JsonField("isComplete", &T::isComplete), JsonField("isClickable", &T::isClickable),
        JsonField("allLogicFulfilled", &T::allLogicFulfilled),
        JsonField("hasTimerFinished", &T::hasTimerFinished));
}

}  // namespace Dovrak::IdleGameEngine

// The part of an authored asset that says whether it starts unlocked and what
// unlocking it costs.
#pragma once

#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleCurrency.hpp"

namespace Dovrak::IdleGameEngine {

struct Unlockable {
    bool defaultIsUnlocked = false;
    IdleCurrency unlockCost;
};

constexpr auto JsonFieldsOf(const Unlockable*) {
    using Engine::Core::JsonField;
    return std::make_tuple(JsonField("defaultIsUnlocked", &Unlockable::defaultIsUnlocked),
                           JsonField("unlockCost", &Unlockable::unlockCost));
}

}  // namespace Dovrak::IdleGameEngine

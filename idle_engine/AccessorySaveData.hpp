// Where one accessory stands for one client; only accessories listed in a
// level's list take part on that level.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "game/data/AccessoryEnums.hpp"

namespace Dovrak::IdleGameEngine {

struct AccessorySaveData {
    Brawnex::Scripts::Data::AccessoriesType type = Brawnex::Scripts::Data::AccessoriesType::None;
    Brawnex::Scripts::Data::AccessoryMode status = Brawnex::Scripts::Data::AccessoryMode::Locked;
    std::int32_t remainingPrice = 0;  // diamonds, or rewarded videos still to watch
};

constexpr auto JsonFieldsOf(const AccessorySaveData*) {
    using Engine::Core::JsonField;
    using T = AccessorySaveData;
    return std::make_tuple(JsonField("type", &T::type), JsonField("status", &T::status),
                           JsonField("remainingPrice", &T::remainingPrice));
}

}  // namespace Dovrak::IdleGameEngine

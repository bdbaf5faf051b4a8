// One floating rewarded offer of the authored table.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "game/data/RewardEnums.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Brawnex::Scripts::Data {

struct RRV {
    RRVType type = RRVType::None;
    Dovrak::IdleGameEngine::IdleLevelType mode = Dovrak::IdleGameEngine::IdleLevelType::FatBurning;
    std::vector<std::int32_t> values;        // candidate amounts
    std::int32_t value = 0;                  // the amount drawn
    std::vector<std::int32_t> secondChoice;  // candidate durations, seconds
    std::int32_t seconds = 0;                // the duration drawn
    std::int32_t diamondPrice = 0;
    bool hideDiamondButton = false;  // the offer can only be taken by video
};

constexpr auto JsonFieldsOf(const RRV*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(JsonField("type", &RRV::type), JsonField("mode", &RRV::mode),
                           JsonField("values", &RRV::values), JsonField("value", &RRV::value),
                           JsonField("secondChoice", &RRV::secondChoice),
                           JsonField("seconds", &RRV::seconds),
                           JsonField("diamondPrice", &RRV::diamondPrice),
                           JsonField("hideDiamondButton", &RRV::hideDiamondButton));
}

}  // namespace Brawnex::Scripts::Data

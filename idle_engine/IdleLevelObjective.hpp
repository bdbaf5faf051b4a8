// One of a client's current objectives with its reward; saved inside its IdleLevel.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "game/data/ObjectiveEnums.hpp"

namespace Dovrak::IdleGameEngine {

// By default an incomplete objective with a popularity reward of zero, so whoever creates one must
// set the index and the amount.
struct IdleLevelObjective {
    std::int32_t index = 0;  // the objective's identity
    Brawnex::Scripts::Data::ObjectiveRewardType rewardType =
        Brawnex::Scripts::Data::ObjectiveRewardType::Popularity;
    Brawnex::Scripts::Data::ObjectiveStatus status =
        Brawnex::Scripts::Data::ObjectiveStatus::Incomplete;
    std::int32_t rewardAmount = 0;
    // Independent of rewardType and rewardAmount: setting it changes neither.
    bool isRVReward = false;
};

constexpr auto JsonFieldsOf(const IdleLevelObjective*) {
    using Engine::Core::JsonField;
    using T = IdleLevelObjective;
    // The keys match the member names, and the two enums are listed as they are, without
    // conversion to numbers here.
    return std::make_tuple(JsonField("index", &T::index), JsonField("rewardType", &T::rewardType),
                           JsonField("status", &T::status),
                           JsonField("rewardAmount", &T::rewardAmount),
                           JsonField("isRVReward", &T::isRVReward));
}

}  // namespace Dovrak::IdleGameEngine

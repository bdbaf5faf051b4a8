// One day of the running daily-reward calendar, as saved.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/JsonRecord.hpp"

namespace Brawnex::Scripts::Data {

// The numbers are spelled out so that inserting a name cannot shift the others; ClaimLate sits
// between Unlock and Claimed without moving either.
enum class RewardStatus : std::int32_t {
    Locked = 0,
    Claim = 1,
    Unlock = 2,
    ClaimLate = 3,
    Claimed = 4
};

struct DayReward {
    std::string id;
    std::int32_t day = 0;
    std::int32_t indexOfReward = 0;
    RewardStatus rewardStatus = RewardStatus::Locked;
};

// Pairs each key with its member; a new member needs an entry here to be part of the record's JSON
// form.
constexpr auto JsonFieldsOf(const DayReward*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(JsonField("id", &DayReward::id), JsonField("day", &DayReward::day),
                           JsonField("indexOfReward", &DayReward::indexOfReward),
                           JsonField("rewardStatus", &DayReward::rewardStatus));
}

}  // namespace Brawnex::Scripts::Data

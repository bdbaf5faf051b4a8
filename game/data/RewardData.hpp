// The authored tables of the daily-reward calendar: the catalogue of rewards
// and, per calendar day, the rewards that day may draw.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "game/data/RewardEnums.hpp"

namespace Brawnex::Scripts::Data {

// One reward of the catalogue. `id` is built from the other fields when the
// tables are checked, and names the reward in analytics.
struct RewardData {
    std::string id;
    RewardType rewardType = RewardType::None;
    RewardApplicationType applicationType = RewardApplicationType::Immediate;
    RewardBonusType bonusType = RewardBonusType::None;
    float fData = 0;  // the amount, multiplier or time-travel seconds
    float tData = 0;  // seconds a time-based reward runs
};

// One calendar day as authored: the catalogue indices it draws from.
struct DayRewardTemplate {
    std::string id;
    std::int32_t day = 0;
    std::vector<std::int32_t> indicesOfRewards;
};

constexpr auto JsonFieldsOf(const RewardData*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(
        JsonField("id", &RewardData::id), JsonField("rewardType", &RewardData::rewardType),
        JsonField("applicationType", &RewardData::applicationType),
        JsonField("bonusType", &RewardData::bonusType), JsonField("fData", &RewardData::fData),
        JsonField("tData", &RewardData::tData));
}

constexpr auto JsonFieldsOf(const DayRewardTemplate*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(JsonField("id", &DayRewardTemplate::id),
                           JsonField("day", &DayRewardTemplate::day),
                           JsonField("indicesOfRewards", &DayRewardTemplate::indicesOfRewards));
}

}  // namespace Brawnex::Scripts::Data

/*
 * Validates the authored reward calendar, draws one reward for each of its days and lays saved
 * days over the result. Rewards, templates and running days refer to each other by index, and the
 * lookups turn an index outside its table into null. Check has to succeed before the other steps:
 * it labels the catalogue, numbers the templates and builds the first running calendar.
 * SetUpDailyRewards then replaces that calendar with a random one, while ApplySaved overwrites its
 * days in place and so needs it to have its full length already.
 */
#include "game/data/DailyRewardData.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "platform/core/Random.hpp"

namespace Brawnex::Scripts::Data {

using Dovrak::Engine::Core::FloatText;
using Dovrak::Utilities::D;

namespace {

const char* TypeName(RewardType type) {
    switch (type) {
        case RewardType::None:
            return "None";
        case RewardType::Hydration:
            return "Hydration";
        case RewardType::Diamond:
            return "Diamond";
        case RewardType::TimeTravel:
            return "TimeTravel";
        case RewardType::Speed_Power:
            return "Speed_Power";
        case RewardType::Stamina_Energy:
            return "Stamina_Energy";
        case RewardType::Popularity:
            return "Popularity";
    }
    // Reached only by a value that matches no enumerator; the switch has no default, so compilers
    // can warn when a new type is not handled.
    return "None";
}

template <class E>
bool Within(E value, int low, int high) {
    const auto n = static_cast<int>(value);
    return n >= low && n <= high;
}

}  // namespace

// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
// With 5 rewards, 0 to 4 give an entry, -1 and 5 give null. The pointer leads into the vector, so
// it must not be kept across a change of the catalogue's size.
const RewardData* DailyRewardData::GetCorrectData(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= rewardsHolder.size()) {
        return nullptr;
    }
    return &rewardsHolder[static_cast<std::size_t>(index)];
}

const DayReward* DailyRewardData::Day(std::int32_t dayIndex) const {
    if (dayIndex < 0 || static_cast<std::size_t>(dayIndex) >= actualDailyRewards.size()) {
        return nullptr;
    }
    return &actualDailyRewards[static_cast<std::size_t>(dayIndex)];
}

DayReward* DailyRewardData::Day(std::int32_t dayIndex) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting const away is allowed because this object is not const here.
    return const_cast<DayReward*>(std::as_const(*this).Day(dayIndex));
}

// Null has two causes: the day lies outside the running calendar, or its stored index lies outside
// the catalogue.
const RewardData* DailyRewardData::DrawnReward(std::int32_t dayIndex) const {
    const DayReward* day = Day(dayIndex);
    return day != nullptr ? GetCorrectData(day->indexOfReward) : nullptr;
}

std::int32_t DailyRewardData::Draw(const DayRewardTemplate& day, Platform::Random& random) const {
    const auto& candidates = day.indicesOfRewards;
    if (candidates.empty()) {
        return 0;  // refused by Check; never drawn from
    }
    // A lone candidate uses up no random number, so only days with a real choice advance the
    // generator.
    if (candidates.size() == 1) {
        return candidates.front();
    }
    // The pick serves directly as a position, which relies on Range leaving out its upper bound:
    // three candidates give 0, 1 or 2. What is returned is the catalogue index stored there, not
    // the position.
    const std::int32_t pick = random.Range(0, static_cast<std::int32_t>(candidates.size()));
    return candidates[static_cast<std::size_t>(pick)];
}

void DailyRewardData::SetUpDailyRewards(Platform::Random& random) {
    std::vector<DayReward> fresh;
    fresh.reserve(dailyRewardsHolder.size());
    for (std::size_t i = 0; i < dailyRewardsHolder.size(); ++i) {
        DayReward day;
        day.day = dailyRewardsHolder[i].day;
        day.indexOfReward = Draw(dailyRewardsHolder[i], random);
        day.rewardStatus = RewardStatus::Locked;
        fresh.push_back(std::move(day));
    }
    // The new days must be in place before they are labelled, because DayLabel reads the drawn
    // index from actualDailyRewards.
    actualDailyRewards = std::move(fresh);
    for (std::size_t i = 0; i < actualDailyRewards.size(); ++i) {
        actualDailyRewards[i].id = DayLabel(i);
    }
}

// Builds the text from left to right: tapper kind, amount, unit, type name, then duration in
// brackets. An xBonus of 2 on Speed_Power for 60 seconds reads "2x Speed_Power (60)", given that
// FloatText writes 2 and 60. An amount or duration of 0 is left out, so a plain Diamond reward
// without an amount becomes " Diamond", with its leading space.
std::string DailyRewardData::RewardLabel(const RewardData& r) {
    std::string id;
    if (r.bonusType == RewardBonusType::TapperAuto) {
        id += "Automatic";
    }
    if (r.bonusType == RewardBonusType::TapperUnlimited) {
        id += "Unlimited";
    }
    if (r.fData > 0) {
        id += FloatText(r.fData);
    }
    if (r.rewardType == RewardType::Hydration) {
        id += "%";
    }
    if (r.bonusType == RewardBonusType::xBonus) {
        id += "x";
    }
    id += " ";
    id += TypeName(r.rewardType);
    if (r.bonusType == RewardBonusType::TapperAuto ||
        r.bonusType == RewardBonusType::TapperUnlimited) {
        id += " tapper";
    }
    if (r.tData > 0) {
        id += " (" + FloatText(r.tData) + ")";
    }
    return id;
}

// Needs a dayIndex inside dailyRewardsHolder, as it is not tested here, and catalogue labels that
// are already built. The number shown counts from 1, so index 0 is "D1".
std::string DailyRewardData::TemplateLabel(std::size_t dayIndex) const {
    std::string id = "D" + std::to_string(dayIndex + 1) + " ";
    const auto& candidates = dailyRewardsHolder[dayIndex].indicesOfRewards;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (k > 0) {
            id += ",";
        }
        const RewardData* reward = GetCorrectData(candidates[k]);
        id += " " + (reward != nullptr ? reward->id : std::string());
    }
    return id;
}

// Needs a dayIndex inside the running calendar. A drawn index outside the catalogue leaves just
// the day number and a space.
std::string DailyRewardData::DayLabel(std::size_t dayIndex) const {
    const RewardData* reward = GetCorrectData(actualDailyRewards[dayIndex].indexOfReward);
    return "D" + std::to_string(dayIndex + 1) + " " + (reward != nullptr ? reward->id : "");
}

// Works in dependency order: the catalogue first, then the templates that point into it, then the
// first calendar taken from the templates. A failure returns at once, so entries before the broken
// one already have their new labels while the running calendar stays as it was.
std::string DailyRewardData::Check() {
    if (rewardsHolder.empty()) {
        return "rewardsHolder: the calendar needs at least one reward";
    }
    if (dailyRewardsHolder.empty()) {
        return "dailyRewardsHolder: the calendar needs at least one day";
    }
    for (std::size_t i = 0; i < rewardsHolder.size(); ++i) {
        RewardData& r = rewardsHolder[i];
        const std::string at = "rewardsHolder[" + std::to_string(i) + "].";
        if (!Within(r.rewardType, 0, 6)) {
            return at + "rewardType: must be a RewardType (0 to 6)";
        }
        if (!Within(r.applicationType, 0, 1)) {
            return at + "applicationType: must be 0 (time-based) or 1 (immediate)";
        }
        if (!Within(r.bonusType, 0, 3)) {
            return at + "bonusType: must be a RewardBonusType (0 to 3)";
        }
        // Amounts become whole diamonds, multipliers and seconds.
        if (!std::isfinite(r.fData) || r.fData < 0 || r.fData > 1e9f) {
            return at + "fData: must lie between 0 and 1e9";
        }
        if (!std::isfinite(r.tData) || r.tData < 0 || r.tData > 1e9f) {
            return at + "tData: must lie between 0 and 1e9";
        }
        // A running reward with no seconds would end at the next tick, but
        // the next day would stay shut until then for no reason.
        if (r.applicationType == RewardApplicationType::TimeBased && r.tData < 1) {
            return at + "tData: a time-based reward must run at least 1 second";
        }
        // A multiplier of 0 would stop all production while it runs.
        if (r.bonusType == RewardBonusType::xBonus && r.fData < 1) {
            return at + "fData: a multiplier must be at least 1";
        }
        // Must be set before the second loop, where TemplateLabel copies these labels into the
        // days' own.
        r.id = RewardLabel(r);
    }
    for (std::size_t i = 0; i < dailyRewardsHolder.size(); ++i) {
        DayRewardTemplate& day = dailyRewardsHolder[i];
        const std::string at = "dailyRewardsHolder[" + std::to_string(i) + "].";
        if (day.indicesOfRewards.empty()) {
            return at + "indicesOfRewards: a day needs at least one reward";
        }
        for (std::size_t k = 0; k < day.indicesOfRewards.size(); ++k) {
            // The subtraction in the message cannot wrap below zero, because an empty catalogue
            // was refused at the top.
            if (GetCorrectData(day.indicesOfRewards[k]) == nullptr) {
                return at + "indicesOfRewards[" + std::to_string(k) +
                       "]: " + std::to_string(day.indicesOfRewards[k]) +
                       " is not in rewardsHolder (0 to " +
                       std::to_string(rewardsHolder.size() - 1) + ")";
            }
        }
        // The position in the table decides the day number, whatever value the day held before.
        day.day = static_cast<std::int32_t>(i);
        day.id = TemplateLabel(i);
    }
    // The first calendar: what a save's days are laid over before a game draws its own.
    actualDailyRewards.clear();
    for (std::size_t i = 0; i < dailyRewardsHolder.size(); ++i) {
        DayReward first;
        first.day = static_cast<std::int32_t>(i);
        // front() needs a non-empty list, which the loop above has made certain.
        first.indexOfReward = dailyRewardsHolder[i].indicesOfRewards.front();
        actualDailyRewards.push_back(std::move(first));
        actualDailyRewards.back().id = DayLabel(i);
    }
    return {};
}

// Runs on a calendar that already has its days; it never adds any. With 9 saved days and a
// calendar of 7, the first 7 are taken; with 3 saved days, days 3 to 6 keep what they held.
void DailyRewardData::ApplySaved(const std::vector<DayReward>& saved, Platform::Random& random) {
    if (saved.size() > actualDailyRewards.size()) {
        D::LogWarning("the save holds " + std::to_string(saved.size()) +
                      " reward days but the calendar has " +
                      std::to_string(actualDailyRewards.size()) + "; the days beyond are dropped");
    }
    const std::size_t count = std::min(saved.size(), actualDailyRewards.size());
    for (std::size_t i = 0; i < count; ++i) {
        DayReward& day = actualDailyRewards[i];
        // Copies the whole saved day, status included, so the day number and label are set again
        // afterwards from the current position and catalogue.
        day = saved[i];
        day.day = static_cast<std::int32_t>(i);
        // The size test keeps the template lookup in range should the two tables differ in length.
        if (GetCorrectData(day.indexOfReward) == nullptr && i < dailyRewardsHolder.size()) {
            const std::int32_t drawn = Draw(dailyRewardsHolder[i], random);
            // Logged before the index is replaced, so the message still names the saved one.
            D::LogWarning("saved reward day " + std::to_string(i) + " names reward " +
                          std::to_string(day.indexOfReward) +
                          ", which is not in the catalogue; drawn again: " + std::to_string(drawn));
            day.indexOfReward = drawn;
        }
        day.id = DayLabel(i);
    }
}

}  // namespace Brawnex::Scripts::Data

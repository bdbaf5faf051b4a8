// The daily-reward calendar: the catalogue of rewards, the authored days that
// draw from it, and the running calendar, which is saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/editable/CommonData.hpp"
#include "game/data/DayReward.hpp"
#include "game/data/RewardData.hpp"

namespace Platform {
class Random;
}

namespace Brawnex::Scripts::Data {

class DailyRewardData : public Dovrak::Engine::Editable::CommonData {
public:
    DailyRewardData() { type = Dovrak::Engine::Editable::DataType::DailyReward; }

    std::vector<RewardData> rewardsHolder;              // the catalogue
    std::vector<DayRewardTemplate> dailyRewardsHolder;  // one per calendar day, in day order
    std::vector<DayReward> actualDailyRewards;          // the running calendar, same length

    // The catalogue entry at `index`, or null outside the catalogue.
    const RewardData* GetCorrectData(std::int32_t index) const;
    // The reward drawn for a day of the running calendar, or null.
    const RewardData* DrawnReward(std::int32_t dayIndex) const;
    // The running day at `dayIndex`, or null outside the calendar.
    DayReward* Day(std::int32_t dayIndex);
    const DayReward* Day(std::int32_t dayIndex) const;

    // A fresh calendar: every day Locked, each with one of its template's
    // candidates drawn from `random`.
    void SetUpDailyRewards(Platform::Random& random);

    // Checks the authored tables and builds every label; a first calendar
    // (each day its first candidate) stands until a game draws its own. The
    // first broken rule as "key: reason", or empty.
    std::string Check();

    // Takes the saved days over the running calendar by index. Days beyond the
    // calendar are dropped and a day whose reward is not in the catalogue, or
    // not one its template offers, draws again; both are logged.
    void ApplySaved(const std::vector<DayReward>& saved, Platform::Random& random);

    static std::string RewardLabel(const RewardData& reward);
    std::string TemplateLabel(std::size_t dayIndex) const;
    std::string DayLabel(std::size_t dayIndex) const;

private:
    std::int32_t Draw(const DayRewardTemplate& day, Platform::Random& random) const;
};

}  // namespace Brawnex::Scripts::Data

// The daily-reward calendar: the running days are saved.
#pragma once

#include <vector>

#include "engine/editable/CommonData.hpp"
#include "game/data/DayReward.hpp"

namespace Brawnex::Scripts::Data {

class DailyRewardData : public Dovrak::Engine::Editable::CommonData {
public:
    DailyRewardData() { type = Dovrak::Engine::Editable::DataType::DailyReward; }

    std::vector<DayReward> actualDailyRewards;  // the running calendar
};

}  // namespace Brawnex::Scripts::Data

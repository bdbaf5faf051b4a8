// Tuning of the game's timers.
#pragma once

#include "engine/editable/CommonData.hpp"

namespace Dovrak::Engine::Editable {

class TimerData : public CommonData {
public:
    TimerData() { type = DataType::TimerData; }

    // Seconds without a tap before the rep bar of muscle building starts to empty.
    float waitBeforeDecreasingRepBar = 0;
};

}  // namespace Dovrak::Engine::Editable

// The lines the welcome-back pop-up adds under its own: everything the
// absence changed, worked out from the state before and after the game
// credited it, so the player sees the whole absence in one place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Brawnex::Scripts::Comfort {

// What the summary reads of the game at one moment.
struct AbsenceState {
    bool muscleMode = false;
    float weight = 0;  // pounds
    float gauge = 0;   // the mode's gauge, 0 to 100
    // The current client's tappers cooling down.
    std::vector<Dovrak::IdleGameEngine::TapperType> cooling;
    std::int32_t tappers = 0;  // how many the client has
    // The first calendar day waiting to be claimed (1-based), 0 for none.
    std::int32_t dayWaiting = 0;
};

struct ReturnSummary {
    Dovrak::IdleGameEngine::IdleCurrency credit;  // what the absence paid
    AbsenceState before;                          // when the player left
    AbsenceState after;                           // once the absence was credited
};

// The credit, the weight, the gauge, the tappers and the day reward, one line each.
std::vector<std::string> ReturnSummaryLines(const ReturnSummary& summary);

}  // namespace Brawnex::Scripts::Comfort

// What a timed routine counts and whom it calls: created by the caller and
// shared with the routine handler while the routine runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Dovrak::IdleGameEngine {

struct TimerInfo {
    float duration = 0;       // seconds
    bool isUnScaled = false;  // true: real time; false: game time (follows the time scale)
    std::function<void(std::int32_t)>
        OnTickInt;                               // each elapsed second, with the whole-second count
    std::function<void(float)> OnTickContinous;  // each frame, with the running value
    bool isCountingDown = false;
    std::function<void()> OnTimerFinished;  // at the end, unless stopped without end actions
    std::string id;                         // the name by which the routine is found and stopped
    float currentDuration = 0;              // seconds elapsed so far, written by the routine

    TimerInfo() = default;
    // A copy starts again from zero.
    TimerInfo(const TimerInfo& other)
        : duration(other.duration),
          isUnScaled(other.isUnScaled),
          OnTickInt(other.OnTickInt),
          OnTickContinous(other.OnTickContinous),
          isCountingDown(other.isCountingDown),
          OnTimerFinished(other.OnTimerFinished),
          id(other.id) {}
    TimerInfo& operator=(const TimerInfo&) = default;
    TimerInfo(TimerInfo&&) = default;
    TimerInfo& operator=(TimerInfo&&) = default;
};

}  // namespace Dovrak::IdleGameEngine

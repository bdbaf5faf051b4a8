// The control side of one timed routine: pause, resume and stop flags that
// the routine reads at each of its steps.
#pragma once

#include <cstdint>
#include <memory>

#include "idle_engine/TimerInfo.hpp"
#include "platform/core/Routine.hpp"

namespace Dovrak::IdleGameEngine {

class RoutineHandler;

class TimerWatch {
public:
    void PauseTimer() { _isPaused = true; }
    void ResumeTimer() { _isPaused = false; }
    // The routine ends at its next step; OnTimerFinished runs only if invokeEndActions.
    void StopRoutine(bool invokeEndActions) {
        _invokeEndActions = invokeEndActions;
        _breakFromLoop = true;
    }

    bool IsPaused() const { return _isPaused; }

    // The routine body: counts `info` frame by frame and reports to `handler` when done.
    static Platform::Routine Run(std::shared_ptr<TimerWatch> watch, std::shared_ptr<TimerInfo> info,
                                 std::int32_t id, RoutineHandler* handler);

private:
    bool _isPaused = false;
    bool _breakFromLoop = false;
    bool _invokeEndActions = true;
};

}  // namespace Dovrak::IdleGameEngine

/*
 * Counts one timer as a coroutine that takes a step per frame. Flags on the watch, set from
 * outside, pause or end it, while progress goes out through the callbacks and currentDuration of
 * the info. The coroutine holds shared ownership of both, but the handler is a plain pointer and
 * must outlive the routine.
 */
#include "idle_engine/TimerWatch.hpp"

#include "idle_engine/RoutineHandler.hpp"
#include "platform/core/Time.hpp"

namespace Dovrak::IdleGameEngine {

Platform::Routine TimerWatch::Run(std::shared_ptr<TimerWatch> watch,
                                  std::shared_ptr<TimerInfo> info, std::int32_t id,
                                  RoutineHandler* handler) {
    const Platform::Time& time = handler->GetTime();
    const float duration = info->duration;
    float secondCounter = info->isCountingDown ? duration : 0.0f;
    float elapsed = 0;
    float value = info->isCountingDown ? duration : 0.0f;
    const float direction = info->isCountingDown ? -1.0f : 1.0f;
    float secondFraction = 0;
    // The flags start afresh here, so a pause or stop requested before this point has no effect.
    watch->_isPaused = false;
    watch->_breakFromLoop = false;
    watch->_invokeEndActions = true;
    bool mayRun = true;

    while (true) {
        // A finished count gets here one frame after its final value was reported, and a
        // StopRoutine(false) made in between still suppresses the end actions.
        if (!mayRun || watch->_breakFromLoop) {
            if (watch->_invokeEndActions && info->OnTimerFinished) {
                info->OnTimerFinished();
            }
            // The handler is told last, so OnTimerFinished runs before the record is removed.
            handler->RoutineFinished(id);
            co_return;
        }
        // A paused routine neither counts nor notices a stop until resumed.
        while (watch->_isPaused) {
            co_await Platform::NextFrame{};
        }
        const float dt = info->isUnScaled ? time.unscaledDeltaTime : time.deltaTime;
        secondFraction += dt;
        elapsed += dt;
        value += dt * direction;
        // The last step reports the final value itself (below), once, even
        // when the running value lands on it exactly.
        const bool last = elapsed >= duration;
        const bool inRange = info->isCountingDown ? value >= 0 : value <= duration;
        if (!last && inRange && info->OnTickContinous) {
            info->OnTickContinous(value);
        }
        info->currentDuration = elapsed;
        // The excess is dropped: with steps of 0.4 s the first tick comes at 1.2 s, and a
        // count-down from 3 then reports 2.
        if (secondFraction > 1.0f) {
            secondFraction = 0;
            secondCounter += direction;
            if (info->OnTickInt) {
                info->OnTickInt(static_cast<std::int32_t>(secondCounter));
            }
        }
        if (last) {
            mayRun = false;
            if (info->OnTickContinous) {
                info->OnTickContinous(info->isCountingDown ? 0.0f : duration);
            }
        }
        co_await Platform::NextFrame{};
    }
}

}  // namespace Dovrak::IdleGameEngine

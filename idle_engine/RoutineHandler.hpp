// Runs the game's timed routines (count-downs, count-ups) and finds them by id.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "idle_engine/TimerInfo.hpp"
#include "idle_engine/TimerWatch.hpp"
#include "platform/core/Routine.hpp"

namespace Dovrak::IdleGameEngine {

struct RoutineData {
    Platform::RoutineId routine = 0;  // the scheduler's handle
    std::int32_t id = 0;              // assigned by the handler
    std::shared_ptr<TimerInfo> info;
    std::shared_ptr<TimerWatch> watch;

    void StopTimer(bool invokeEndActions) const { watch->StopRoutine(invokeEndActions); }
    void PauseTimer() const { watch->PauseTimer(); }
    void ResumeTimer() const { watch->ResumeTimer(); }
};

class RoutineHandler : public Engine::Core::GameElement {
public:
    // Ids restart at 0 whenever no routine is running, so an id is unique only
    // among routines running at the same time.
    void StartTimer(std::shared_ptr<TimerInfo> info, std::shared_ptr<TimerWatch> watch);
    // Every running routine with that id ends at its next step.
    void StopRoutine(std::string_view id, bool oncompleteActionFire);
    // The first running routine with that id.
    std::optional<RoutineData> GetTimer(std::string_view id) const;
    // Removes the record with that handler id (the last one if several match).
    void RoutineFinished(std::int32_t id);

    const std::vector<RoutineData>& Routines() const { return routines; }

private:
    std::vector<RoutineData> routines;
    std::int32_t currentIndex = 0;
};

}  // namespace Dovrak::IdleGameEngine

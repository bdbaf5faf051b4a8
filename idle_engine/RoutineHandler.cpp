/*
 * Keeps a record of each running timer. StartTimer adds it, lookups and stops go by the text id in
 * its info, and RoutineFinished removes it by the number given at the start.
 */
#include "idle_engine/RoutineHandler.hpp"

namespace Dovrak::IdleGameEngine {

void RoutineHandler::StartTimer(std::shared_ptr<TimerInfo> info,
                                std::shared_ptr<TimerWatch> watch) {
    if (!info || !watch) {
        return;
    }
    // Numbers restart only when no record is left, so those in the list stay distinct.
    if (routines.empty()) {
        currentIndex = 0;
    }
    const std::int32_t id = currentIndex++;
    // The record goes in first: the routine's first step runs at once and may
    // already finish and remove it.
    routines.push_back({0, id, info, watch});
    const Platform::RoutineId routine = StartRoutine(TimerWatch::Run(watch, info, id, this));
    for (auto& r : routines) {
        // Searches again because the record may be gone by now. Comparing the watch as well guards
        // against a number reused after a restart.
        if (r.id == id && r.watch == watch) {
            r.routine = routine;
        }
    }
}

void RoutineHandler::StopRoutine(std::string_view id, bool oncompleteActionFire) {
    for (const auto& r : routines) {
        if (r.info->id == id) {
            r.watch->StopRoutine(oncompleteActionFire);
        }
    }
}

std::optional<RoutineData> RoutineHandler::GetTimer(std::string_view id) const {
    for (const auto& r : routines) {
        if (r.info->id == id) {
            return r;
        }
    }
    return std::nullopt;
}

void RoutineHandler::RoutineFinished(std::int32_t id) {
    for (auto it = routines.rbegin(); it != routines.rend(); ++it) {
        if (it->id == id) {
            // base() points one past the element of a reverse iterator, so the next one's base is
            // the record itself.
            routines.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace Dovrak::IdleGameEngine

/*
 * Resolves an exercise type to this holder's own step table, through the pointer to member in its
 * catalogue entry.
 */
#include "idle_engine/IdleHolderData.hpp"

#include "idle_engine/ExerciseCatalogue.hpp"

namespace Dovrak::IdleGameEngine {

IdleInfoData* IdleHolderData::GetCorrectInfoData(IdleUnitType unitType) {
    const ExerciseEntry* exercise = ExerciseOf(unitType);
    return exercise == nullptr ? nullptr : &(this->*exercise->table);
}

}  // namespace Dovrak::IdleGameEngine

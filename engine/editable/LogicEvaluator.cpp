/*
 * Compares a requirement with the statuses in the level data, entry by entry, and stops at the
 * first mismatch; it reads the level data and changes nothing.
 */
#include "engine/editable/LogicEvaluator.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"

namespace Dovrak::Engine::Editable {

bool LogicEvaluator::EvaluateLogic(std::span<const LogicData> requirement) const {
    if (requirement.empty()) {
        return true;
    }
    const Core::ApplicationGame* app = App();
    const LevelCommonData* level = app != nullptr ? app->GetLevelData() : nullptr;
    if (level == nullptr) {
        return true;
    }
    for (const LogicData& entry : requirement) {
        // None is tested before the lookup, so a requirement made only of None entries holds.
        if (entry.type != LogicType::None &&
            level->GetLogicStatus(entry.type) != entry.fulfillmentStatus) {
            return false;
        }
    }
    return true;
}

}  // namespace Dovrak::Engine::Editable

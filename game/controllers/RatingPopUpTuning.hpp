// The authored values of the rating prompt (tuning/level_common.json), checked
// against what the prompt can reach: the tiers in the order they are armed,
// goals a client can meet, and waits the countdown can use.
#pragma once

#include "platform/core/Result.hpp"

namespace Dovrak::Engine::Editable {
class LevelCommonData;
}
namespace Dovrak::IdleGameEngine {
class IdleCommonData;
}

namespace Brawnex::Scripts::ControllerRelated {

// An error naming level_common.json and the key of the first value the
// prompt cannot use; the weight goals are held to the weight a client can
// lose (maxWeight and minWeightToLose of idle_common.json).
Platform::Result<void> CheckRatingPopUpTuning(
    const Dovrak::Engine::Editable::LevelCommonData& level,
    const Dovrak::IdleGameEngine::IdleCommonData& idle);

}  // namespace Brawnex::Scripts::ControllerRelated

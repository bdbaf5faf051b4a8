// Answers whether the table of logic conditions meets a requirement: a list
// of (condition, expected status) pairs, all of which must hold.
#pragma once

#include <span>

#include "engine/core/GameElement.hpp"
#include "engine/editable/LogicData.hpp"

namespace Dovrak::Engine::Editable {

class LogicEvaluator : public Dovrak::Engine::Core::GameElement {
public:
    // True for an empty requirement and when there is no table to ask;
    // otherwise true when every entry that names a condition (type not None)
    // expects the status the table holds for it. A condition the table lacks
    // counts as Unfulfilled, so a requirement may ask for it to be unmet.
    bool EvaluateLogic(std::span<const LogicData> requirement) const;
};

}  // namespace Dovrak::Engine::Editable

// Evaluates the logic conditions that can gate content.
// A placeholder until its feature is built: the hub refers to it already.
#pragma once

#include "engine/core/GameElement.hpp"

namespace Dovrak::Engine::Editable {

class LogicEvaluator : public Dovrak::Engine::Core::GameElement {};

}  // namespace Dovrak::Engine::Editable

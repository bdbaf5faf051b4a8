// The authored data assets of the idle economy.
// A placeholder until its feature is built: the hub refers to it already.
#pragma once

#include "engine/core/GameElement.hpp"

namespace Dovrak::IdleGameEngine {

class IdleHolderData : public Dovrak::Engine::Core::GameElement {};

}  // namespace Dovrak::IdleGameEngine

// Shared data of the engine that every scene carries.
// A placeholder until its feature is built: the hub refers to it already.
#pragma once

#include "engine/core/GameElement.hpp"

namespace Dovrak::Engine::Editable {

class CommonData : public Dovrak::Engine::Core::GameElement {};

}  // namespace Dovrak::Engine::Editable

// The live state of the game and its tuning values; owns the save record.
// A placeholder until its feature is built: the hub refers to it already.
#pragma once

#include "engine/core/GameElement.hpp"

namespace Dovrak::Engine::Editable {

class LevelCommonData : public Dovrak::Engine::Core::GameElement {};

}  // namespace Dovrak::Engine::Editable

// Objectives of each client.
// A placeholder until its feature is built: the hub refers to it already.
#pragma once

#include "engine/core/GameElement.hpp"

namespace Brawnex::Scripts::Data {

class ObjectiveData : public Dovrak::Engine::Core::GameElement {};

}  // namespace Brawnex::Scripts::Data

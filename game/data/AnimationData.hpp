// Animation tuning of the views.
// A placeholder until its feature is built: the hub refers to it already.
#pragma once

#include "engine/core/GameElement.hpp"

namespace Brawnex::Scripts::Data {

class AnimationData : public Dovrak::Engine::Core::GameElement {};

}  // namespace Brawnex::Scripts::Data

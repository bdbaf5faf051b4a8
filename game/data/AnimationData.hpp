// Animation tuning of the views: the length in seconds of one repetition of
// each muscle exercise's animation at playback speed 1.
#pragma once

#include "engine/core/GameElement.hpp"

namespace Brawnex::Scripts::Data {

class AnimationData : public Dovrak::Engine::Core::GameElement {
public:
    float armAnimationLength = 1.5f;
    float legsAnimationLength = 1.5f;
    float chestAnimationLength = 1.5f;
    float absAnimationLength = 1.5f;
    float backAnimationLength = 1.5f;
    float shoulderAnimationLength = 1.5f;
};

}  // namespace Brawnex::Scripts::Data

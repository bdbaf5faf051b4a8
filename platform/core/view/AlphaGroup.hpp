// Alpha for an object and everything below it: fade tweens change it, and the
// renderer multiplies it into every image, text and particle of the subtree.
#pragma once

#include "platform/core/Component.hpp"

namespace Platform {

class AlphaGroup : public Component {
public:
    float alpha = 1;  // 0 transparent .. 1 opaque; drawn clamped to that range
};

// The product of the AlphaGroup alphas of the object and its ancestors, clamped to 0..1.
float InheritedAlpha(const SceneObject& object);

}  // namespace Platform

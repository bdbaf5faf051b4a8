// Fill amounts of images and the inherited alpha of subtrees.
#include "platform/core/view/Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/view/AlphaGroup.hpp"

namespace Platform {

// Fill amounts are clamped as they are set, alpha groups only as they are read, on the way from
// the object up to its root.
void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

float InheritedAlpha(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* o = &object; o != nullptr; o = o->GetParent()) {
        if (const auto* group = o->GetComponent<AlphaGroup>()) {
            // Groups multiply: 0.5 here under a parent's 0.5 gives 0.25.
            alpha *= std::isnan(group->alpha) ? 0.0f : std::clamp(group->alpha, 0.0f, 1.0f);
        }
    }
    return alpha;
}

}  // namespace Platform

// The look of a switch in one position: the scene objects shown while the
// switch is in that status (and hidden while it is in the other).
#pragma once

#include <vector>

#include "engine/editable/ToggleStatus.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::Engine::Editable {

struct ToggleHolder {
    ToggleStatus status = ToggleStatus::On;
    std::vector<Platform::Ref<Platform::SceneObject>> objects;
};

}  // namespace Dovrak::Engine::Editable

// The two positions of a settings switch. Saved in scene data by number.
#pragma once

#include <cstdint>

namespace Dovrak::Engine::Editable {

enum class ToggleStatus : std::int32_t {
    On = 0,
    Off = 1,
};

}  // namespace Dovrak::Engine::Editable

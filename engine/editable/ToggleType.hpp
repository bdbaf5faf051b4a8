// What a settings switch controls. Saved in scene data by number.
#pragma once

#include <cstdint>

namespace Dovrak::Engine::Editable {

// Music, SFX and Vibration are the player's settings; the show/hide kinds
// only swap objects and nothing handles their notifications.
enum class ToggleType : std::int32_t {
    None = 0,
    Music = 1,
    SFX = 2,
    Vibration = 3,
    BottomAndQuotesShowHide = 4,
    BottomTapperShowHide = 5,
    TopShowHide = 6,
    RestOfUiShowHide = 7,
};

}  // namespace Dovrak::Engine::Editable

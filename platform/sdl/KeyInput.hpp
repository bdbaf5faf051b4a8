// The desktop's keys in the window's own words: the keyboard codes the
// window system reports turned into the few keys the app acts on, so that
// nothing past the window needs to know the window system's codes.
#pragma once

#include <optional>

namespace Platform {

enum class DesktopKey {
    Space,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    D,
    E,
    S,
    Escape,      // also a phone's back key
    Help,        // F1 or '?'
    FullScreen,  // F11
    Quit,        // Ctrl+Q (Cmd+Q on a Mac)
};

const char* DesktopKeyName(DesktopKey key);

// A key press: `keycode` and `modifiers` as SDL reports them (SDL_Keycode,
// SDL_Keymod), `repeat` when the key is held and the press is the system's
// repetition. None for keys the app does not use, for a held key's repeats
// (one press per press), and for a letter with Ctrl, Alt or the system key
// held (shortcuts of the desktop).
std::optional<DesktopKey> DesktopKeyFromSdl(int keycode, int modifiers, bool repeat);

}  // namespace Platform

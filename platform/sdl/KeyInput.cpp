// SDL key codes to the app's keys.
#include "platform/sdl/KeyInput.hpp"

#include <SDL.h>

namespace Platform {

// Gives string literals, so the caller may keep the pointer and must not free it. The switch has
// no default, which lets a compiler warn when a new key lacks a name; the "?" is for a value
// outside the enum.
const char* DesktopKeyName(DesktopKey key) {
    switch (key) {
        case DesktopKey::Space:
            return "space";
        case DesktopKey::Digit1:
            return "1";
        case DesktopKey::Digit2:
            return "2";
        case DesktopKey::Digit3:
            return "3";
        case DesktopKey::Digit4:
            return "4";
        case DesktopKey::D:
            return "D";
        case DesktopKey::E:
            return "E";
        case DesktopKey::S:
            return "S";
        case DesktopKey::Escape:
            return "Esc";
        case DesktopKey::Help:
            return "F1";
        case DesktopKey::FullScreen:
            return "F11";
        case DesktopKey::Quit:
            return "Ctrl+Q";
    }
    return "?";
}

// The order of the tests is the rule here: repeats are dropped first, then come quitting and the
// window's keys, then the modifier filter, and last the game's keys.
std::optional<DesktopKey> DesktopKeyFromSdl(int keycode, int modifiers, bool repeat) {
    if (repeat) {
        return std::nullopt;
    }
    // Each of these masks holds the left and the right key's bit, so the test is for any bit set,
    // not for equality with the mask.
    const bool command = (modifiers & (KMOD_CTRL | KMOD_GUI)) != 0;
    // Has to come before the modifier filter below, which would swallow it. Q without a modifier
    // matches nothing and gives none.
    if (command && keycode == SDLK_q) {
        return DesktopKey::Quit;
    }
    // These keys are matched whatever modifiers are held, so Alt+F11 still gives FullScreen.
    switch (keycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return DesktopKey::Escape;
        case SDLK_F1:
            return DesktopKey::Help;
        case SDLK_F11:
            return DesktopKey::FullScreen;
        case SDLK_QUESTION:
            return DesktopKey::Help;
        case SDLK_SLASH:
            // '?' is shift + '/' on most layouts, reported as the slash key.
            if ((modifiers & KMOD_SHIFT) != 0) {
                return DesktopKey::Help;
            }
            return std::nullopt;
        default:
            break;
    }
    // From here on only bare keys count: Ctrl+S gives none. Shift is not tested, so Shift+S still
    // gives S.
    if (command || (modifiers & KMOD_ALT) != 0) {
        return std::nullopt;
    }
    switch (keycode) {
        case SDLK_SPACE:
            return DesktopKey::Space;
        case SDLK_1:
        case SDLK_KP_1:
            return DesktopKey::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return DesktopKey::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return DesktopKey::Digit3;
        case SDLK_4:
        case SDLK_KP_4:
            return DesktopKey::Digit4;
        case SDLK_d:
            return DesktopKey::D;
        case SDLK_e:
            return DesktopKey::E;
        case SDLK_s:
            return DesktopKey::S;
        default:
            return std::nullopt;
    }
}

}  // namespace Platform

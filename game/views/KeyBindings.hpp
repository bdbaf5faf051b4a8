// The desktop keys of the game's screens: which layout button each key
// presses on the screen shown now (the fat-burning play screen or the
// muscle-building screen), and the press itself, made as a player's click
// makes it. A key is refused, with the reason, while the game is paused or
// the app is in the background, when its button is hidden or disabled, or
// when something drawn over the button would take the click. Free of any
// window system: the front end turns its own key codes into GameKey.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/editable/PopUpType.hpp"

namespace Platform {
class Runtime;
class Scene;
}  // namespace Platform

namespace Brawnex::Scripts::ViewRelated {

enum class GameKey {
    Tap,      // space: the screen's own tapper
    Tapper1,  // 1 to 4: the tappers in the order the screen shows them
    Tapper2,
    Tapper3,
    Tapper4,
    Drink,      // D
    Expand,     // E: the exercise list
    StartStop,  // S
    Close,      // Esc: the top pop-up's own close button
};

// The key's name as scripts and the help overlay write it: "space", "1" to
// "4", "D", "E", "S", "Esc".
const char* GameKeyName(GameKey key);
// Case-insensitive; also "escape".
std::optional<GameKey> GameKeyFromName(std::string_view name);
// Every key, in the help overlay's order.
const std::vector<GameKey>& AllGameKeys();
// What the key does, for the help overlay ("taps the screen's tapper").
const char* GameKeyMeaning(GameKey key);

enum class KeyScreen { FatBurning, MuscleBuilding };

// The screen the keys act on now; none before the play screen is built.
std::optional<KeyScreen> CurrentKeyScreen(const Platform::Scene& scene);

// The buttons a key tries on a screen, from the scene's root, in order: the
// first one shown is the one pressed (a tapper's cool-down button before the
// tapper, which it is drawn over; Stop before Start). Empty for Esc, whose
// button depends on the pop-up open, and for a key the screen lacks.
std::vector<std::string> KeyButtonPaths(GameKey key, KeyScreen screen);

// The close buttons Esc tries for a pop-up of the registry, from the scene's
// root; empty for a pop-up that must be answered (Esc leaves it open).
std::vector<std::string> CloseButtonPaths(Dovrak::Engine::Editable::DataRelated::PopUpType popUp);

struct KeyPress {
    bool pressed = false;
    std::string path;  // the button clicked, or the one that refused
    std::string why;   // why nothing was pressed; empty when pressed
    // Esc only: no pop-up of the game is open, so the front end may close
    // its own overlays instead.
    bool noPopUp = false;
};

// Presses the key's button as a click does: the button's listeners run, and
// through them the game's button path (which itself ignores presses while
// the game is paused).
KeyPress PressKey(const Platform::Runtime& runtime, const Platform::Scene& scene, GameKey key);

}  // namespace Brawnex::Scripts::ViewRelated

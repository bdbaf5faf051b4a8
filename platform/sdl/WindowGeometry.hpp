// Where the window was: its size, position and full-screen state kept in the
// preferences ("window.x", "window.y", "window.width", "window.height",
// "window.fullscreen") and brought back at the next start. A broken or
// missing value is logged and the default used; a position that would leave
// the window off every display is moved back onto the nearest one. Free of
// SDL so it is tested alone.
#pragma once

#include <optional>
#include <vector>

namespace Platform {

class Preferences;

struct WindowGeometry {
    std::optional<int> x;  // none: centred
    std::optional<int> y;
    int width = 540;
    int height = 960;
    bool fullscreen = false;

    bool operator==(const WindowGeometry&) const = default;
};

struct DisplayBounds {
    int x = 0, y = 0, width = 0, height = 0;
};

namespace WindowPrefs {
inline constexpr const char* kX = "window.x";
inline constexpr const char* kY = "window.y";
inline constexpr const char* kWidth = "window.width";
inline constexpr const char* kHeight = "window.height";
inline constexpr const char* kFullscreen = "window.fullscreen";
}  // namespace WindowPrefs

// The smallest window the game is drawn in, and the largest a stored value may ask for.
inline constexpr int kMinWindowWidth = 270;
inline constexpr int kMinWindowHeight = 480;
inline constexpr int kMaxWindowSide = 16384;
// How much of the window's top strip must stay on a display to be grabbed.
inline constexpr int kVisibleGrip = 64;

// The stored geometry over `defaults`; each bad value is logged and skipped.
WindowGeometry LoadWindowGeometry(const Preferences& prefs, const WindowGeometry& defaults);
void SaveWindowGeometry(Preferences& prefs, const WindowGeometry& geometry);

// The geometry made to fit `displays`: no larger than the largest display,
// and with at least kVisibleGrip pixels of its top strip on one of them (the
// display nearest the stored spot). No displays: unchanged.
WindowGeometry FitToDisplays(WindowGeometry geometry, const std::vector<DisplayBounds>& displays);

}  // namespace Platform

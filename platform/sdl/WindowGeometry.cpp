// The window's remembered place, read back with every value checked.
#include "platform/sdl/WindowGeometry.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/Preferences.hpp"

namespace Platform {
namespace {

// A stored integer within [low, high], or none (logged) when the key holds
// something else. A missing key is no fault.
std::optional<int> ReadInt(const Preferences& prefs, const char* key, int low, int high) {
    if (!prefs.HasKey(key)) {
        return std::nullopt;
    }
    // Passed as GetInt's fallback, so getting it back means no usable number. It lies below the
    // ranges asked for in this file.
    const int sentinel = INT_MIN;
    const int value = prefs.GetInt(key, sentinel);
    if (value == sentinel || value < low || value > high) {
        Log::Warning(std::string("window: the preference ") + key + " is not a whole number from " +
                     std::to_string(low) + " to " + std::to_string(high) + "; it is ignored");
        return std::nullopt;
    }
    return value;
}

// Zero inside the display, otherwise measured to its nearest pixel: with x = 0 and width 1920 the
// last column is 1919, so 2000 is 81 away. The squares are taken in 64 bits because 50000 squared
// already exceeds a 32-bit int.
std::int64_t DistanceSquared(const DisplayBounds& d, int x, int y) {
    const std::int64_t dx = x < d.x ? d.x - x : (x >= d.x + d.width ? x - (d.x + d.width - 1) : 0);
    const std::int64_t dy =
        y < d.y ? d.y - y : (y >= d.y + d.height ? y - (d.y + d.height - 1) : 0);
    return dx * dx + dy * dy;
}

}  // namespace

WindowGeometry LoadWindowGeometry(const Preferences& prefs, const WindowGeometry& defaults) {
    // Each setting is replaced only by a valid stored value, so one bad entry doesn't discard the
    // others.
    WindowGeometry g = defaults;
    // Positions may be negative, since a display can lie left of or above the main one.
    const int far = kMaxWindowSide * 4;
    const auto x = ReadInt(prefs, WindowPrefs::kX, -far, far);
    const auto y = ReadInt(prefs, WindowPrefs::kY, -far, far);
    // A position is only a position with both halves.
    if (x && y) {
        g.x = x;
        g.y = y;
    } else if (x || y) {
        Log::Warning("window: only one of window.x and window.y is stored; the window is centred");
    }
    if (const auto w = ReadInt(prefs, WindowPrefs::kWidth, kMinWindowWidth, kMaxWindowSide)) {
        g.width = *w;
    }
    if (const auto h = ReadInt(prefs, WindowPrefs::kHeight, kMinWindowHeight, kMaxWindowSide)) {
        g.height = *h;
    }
    if (const auto f = ReadInt(prefs, WindowPrefs::kFullscreen, 0, 1)) {
        g.fullscreen = *f == 1;
    }
    return g;
}

void SaveWindowGeometry(Preferences& prefs, const WindowGeometry& geometry) {
    if (geometry.x && geometry.y) {
        prefs.SetInt(WindowPrefs::kX, *geometry.x);
        prefs.SetInt(WindowPrefs::kY, *geometry.y);
    } else {
        // Old coordinates are removed, or the next load would bring back a position this geometry
        // doesn't have.
        prefs.DeleteKey(WindowPrefs::kX);
        prefs.DeleteKey(WindowPrefs::kY);
    }
    prefs.SetInt(WindowPrefs::kWidth, geometry.width);
    prefs.SetInt(WindowPrefs::kHeight, geometry.height);
    prefs.SetInt(WindowPrefs::kFullscreen, geometry.fullscreen ? 1 : 0);
}

WindowGeometry FitToDisplays(WindowGeometry g, const std::vector<DisplayBounds>& displays) {
    // Without this, displays.front() below would read from an empty vector.
    if (displays.empty()) {
        return g;
    }
    int widest = 0;
    int tallest = 0;
    for (const DisplayBounds& d : displays) {
        widest = std::max(widest, d.width);
        tallest = std::max(tallest, d.height);
    }
    // The two limits may come from different displays: 1920x1080 beside 1080x1920 allows
    // 1920x1920. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    g.width = std::clamp(g.width, kMinWindowWidth, std::max(kMinWindowWidth, widest));
    g.height = std::clamp(g.height, kMinWindowHeight, std::max(kMinWindowHeight, tallest));
    if (!g.x || !g.y) {
        return g;
    }
    // The display nearest the window's top-left corner takes it.
    const DisplayBounds* best = &displays.front();
    for (const DisplayBounds& d : displays) {
        // Strictly less, so on a tie the earlier display in the list wins.
        if (DistanceSquared(d, *g.x, *g.y) < DistanceSquared(*best, *g.x, *g.y)) {
            best = &d;
        }
    }
    // The width that must stay on the display, never more than the window or the display has. If
    // it came to 100, an 800 wide window on a display spanning 0 to 1920 could have x from -700 to
    // 1820.
    const int grip = std::min({kVisibleGrip, g.width, best->width});
    const int x = std::clamp(*g.x, best->x - g.width + grip, best->x + best->width - grip);
    // The title strip (the window's top) stays on the display, so it can be dragged.
    const int y = std::clamp(*g.y, best->y, best->y + std::max(0, best->height - kVisibleGrip));
    g.x = x;
    g.y = y;
    return g;
}

}  // namespace Platform

// The window's help overlay: a panel over a dimmed screen listing the keys,
// shown and hidden by F1 or '?', closed also by Esc or a click. It lives in
// a small scene of its own, drawn by our renderer after the game's scene, so
// it is over every screen (the loading scene too) and the game's objects
// never see it; while it is open the game runs on and gets no input.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Scene.hpp"

namespace Platform {

class Runtime;

struct HelpRow {
    std::string key;      // "space", "F11"
    std::string meaning;  // "taps the screen's tapper"
};

class HelpOverlay {
public:
    static constexpr const char* kTitle = "Keys";

    // `rows`: the game's keys; the window's own (help, full screen, the
    // wheel, quitting) follow them.
    HelpOverlay(Runtime& runtime, std::vector<HelpRow> rows);

    void Toggle() { SetOpen(!open_); }
    void SetOpen(bool open);
    bool IsOpen() const { return open_; }

    // Every row shown, the window's included, in order.
    const std::vector<HelpRow>& Rows() const { return rows_; }
    const Scene& GetScene() const { return scene_; }

private:
    void Build();

    Scene scene_;
    std::vector<HelpRow> rows_;
    bool open_ = false;
};

// The window's own keys, as the overlay lists them.
std::vector<HelpRow> WindowHelpRows();

}  // namespace Platform

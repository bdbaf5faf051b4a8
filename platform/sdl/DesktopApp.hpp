// The desktop window: a resizable portrait window showing the canvas
// letterboxed, mouse presses as taps, keys for the game and the window (help
// overlay, full screen, quit), real frame times fed to the runtime, a
// frame-rate cap, few frames out of focus and sleep while minimised; its
// size, place and full screen kept in the preferences for the next start.
#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/HelpOverlay.hpp"
#include "platform/sdl/KeyInput.hpp"

namespace Platform {

class Runtime;

struct DesktopOptions {
    std::string title = "Brawnex";
    int width = 540;
    int height = 960;
    int maxFps = 60;
    // Game steps per second while the window is shown but not focused; the
    // screen is redrawn less often still. Keeps a window left open in the
    // background cheap while the game goes on.
    int unfocusedFps = 10;
    double unfocusedRedrawSeconds = 0.5;
    // False: width and height were asked for, so the remembered size is not used
    // (the remembered position and full screen still are).
    bool rememberSize = true;
    std::string fontFolder = "/usr/share/fonts/truetype/dejavu";
    double quitAfterSeconds = 0;  // > 0: close by itself after that much real time (smoke runs)
    // Set: the window's last frame, read back from the screen, is saved there as PNG on quitting.
    std::filesystem::path captureOnQuit;
    // Set (by a signal handler, say): the window closes as if its close box
    // was pressed, so the game goes to the background and saves. Read once a frame.
    const volatile std::sig_atomic_t* quitRequested = nullptr;
    // Run after every frame, between frames: where the app may replace the scene.
    std::function<void()> afterFrame;
    // F2: the screen in words, for a player who does not see it (the app prints it).
    std::function<void()> onDescribe;
    // A key for the game (the window keeps help, full screen and quitting);
    // true when the game took it. Esc the game does not take goes to the
    // backdrop of whatever is on top, as a phone's back key does.
    std::function<bool(DesktopKey)> onKey;
    // The game's keys for the help overlay; the window's own follow.
    std::vector<HelpRow> helpRows;
};

// Runs until the window is closed; returns the process exit code (1 when SDL
// cannot open a window, with the reason on standard error).
int RunDesktop(Runtime& runtime, const DesktopOptions& options);

// The persistent-data folder: `override` when given, else SDL's preference path
// for the app, else "brawnex-data" in the working folder.
std::filesystem::path DesktopDataFolder(const std::optional<std::filesystem::path>& override);

}  // namespace Platform

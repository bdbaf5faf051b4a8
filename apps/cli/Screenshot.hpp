// `brawnex-cli screenshot`: plays the game headless like `run`, with its
// screens built, then draws one frame offscreen into a PNG. No display needed.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "apps/cli/HeadlessRun.hpp"

namespace Platform {
class Runtime;
class Scene;
}  // namespace Platform

namespace Brawnex::Cli {

struct ScreenshotOptions {
    RunOptions run;  // seconds, script, start, data folder, seed, assets
    std::filesystem::path out = "brawnex.png";
    int width = 1080;  // of the PNG; the canvas is letterboxed into it
    int height = 1920;
    // Set: this UI layout file is drawn instead of the game's screens (a
    // preview of a layout while it is being written).
    std::optional<std::filesystem::path> layout;
};

// Builds the game's screens on a freshly booted scene, with the ad on screen
// (if any) drawn over them as the window shows it; the error text, or empty.
std::string BuildScreens(Platform::Runtime& runtime, Platform::Scene& scene,
                         const std::optional<std::filesystem::path>& assets);

// 0 when the PNG was written; 1 when it could not be drawn or written; 2 for bad options.
int RunScreenshot(const ScreenshotOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brawnex::Cli

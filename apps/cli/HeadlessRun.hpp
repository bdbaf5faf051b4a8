// `brawnex-cli run`: boots the game headless and plays it for a number of
// seconds at a fixed frame rate, acting out a script and printing progress.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace Platform {
class Runtime;
class Scene;
}  // namespace Platform

namespace Brawnex::Cli {

// The frame rates a run accepts.
inline constexpr double kLowestFps = 1;
inline constexpr double kHighestFps = 1000;

struct RunOptions {
    double seconds = 10;  // 0 to ten years (kLongestSeconds of the script)
    double fps = 30;      // the frame rate phones run the game at by default; 1 to 1000
    std::optional<std::filesystem::path> script;
    bool trace = false;
    std::filesystem::path dataDir = "brawnex-data";
    std::uint64_t seed = 0;
    std::optional<std::string> start;  // wall-clock start, MM/dd/yyyy HH:mm:ss; now when empty
    double progressEvery = 0;          // seconds between progress lines; 0 picks one
    std::optional<std::filesystem::path> assets;    // scene data; the build's assets/ when empty
    std::optional<std::filesystem::path> services;  // service keys; the data folder's when empty
    std::optional<std::string> locale;              // the device locale's region; none when empty
    // The number notation stored in the preferences before the game starts, as the settings
    // pop-up's row stores it ("suffixes", "scientific", "engineering", "long"); kept when empty.
    std::optional<std::string> notation;
    bool describe = false;  // the screen in words at the end of the run
};

// What a command built on `run` adds (the screenshot command draws the screens).
struct RunHooks {
    // After the main scene is built, before its first frame (after the
    // launch's consent when it asks for one); a non-empty
    // answer is an error that ends the run with code 2.
    std::function<std::string(Platform::Runtime&, Platform::Scene&)> onBooted;
    // After the last frame and action, before the app goes to the background;
    // false ends the run with code 1 (the hook has said why).
    std::function<bool(Platform::Runtime&)> beforeClose;
};

// Returns the process exit code: 0, or 2 for bad options or a bad script, or 3
// when another game holds the data folder.
int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err);
int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err,
                const RunHooks& hooks);

}  // namespace Brawnex::Cli

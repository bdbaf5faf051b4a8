// `brawnex-cli run`: boots the game headless and plays it for a number of
// seconds at a fixed frame rate, acting out a script and printing progress.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace Brawnex::Cli {

struct RunOptions {
    double seconds = 10;
    double fps = 30;  // the frame rate phones run the game at by default
    std::optional<std::filesystem::path> script;
    bool trace = false;
    std::filesystem::path dataDir = "brawnex-data";
    std::uint64_t seed = 0;
    std::optional<std::string> start;  // wall-clock start, MM/dd/yyyy HH:mm:ss; now when empty
    double progressEvery = 0;          // seconds between progress lines; 0 picks one
    std::optional<std::filesystem::path> assets;  // scene data; the build's assets/ when empty
};

// Returns the process exit code: 0, or 2 for bad options or a bad script.
int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brawnex::Cli

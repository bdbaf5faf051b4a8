// One simulated player over hours or days of play: the same headless game as
// `run` (same composition, same scene data, fake clock, seeded random source)
// at 60 frames a second, a strategy acting once a simulated second, a timeline
// row each simulated minute, and a stop at a dead end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>

#include "apps/cli/sim/Recorder.hpp"
#include "platform/core/Clock.hpp"

namespace Brawnex::Cli {
class HeadlessGame;
}

namespace Brawnex::Cli::Sim {

class Player;

struct SimulationOptions {
    std::string strategy = "greedy";
    double hours = 24;
    std::uint64_t seed = 1;
    std::filesystem::path out;                    // the run's folder (its save lives in out/data)
    std::optional<std::filesystem::path> assets;  // the build's assets/ when empty
    Platform::LocalTime start;                    // the wall clock at the first frame
    bool writeFiles = true;                       // the CSV files (and the chart)
    bool chart = true;
    // Progress lines for long runs (standard error); the mutex keeps lines of
    // parallel runs whole. Null: none.
    std::ostream* progress = nullptr;
    std::mutex* progressLock = nullptr;
    // A test's hands on the run (null in the command): before every simulated
    // second, and around every absence (`back` false just before the app goes
    // to the background, true just after it is in front again).
    std::function<void(HeadlessGame&, const Player&, double now)> beforeSecond;
    std::function<void(HeadlessGame&, const Player&, bool back)> aroundAbsence;
};

struct SimulationResult {
    int exitCode = 0;  // 0; 2 bad options or scene data; 3 a dead end; 4 files not written
    std::string error;
    bool deadEnd = false;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t actions = 0;
    std::uint64_t refusedActions = 0;  // attempted while the game was paused or away
    Recorder recorder;
    std::string summary;  // the text for standard output
};

SimulationResult RunSimulation(const SimulationOptions& options);

}  // namespace Brawnex::Cli::Sim

// `brawnex-cli sim`: one or more simulated players (strategies × seeds), side
// by side on threads with --jobs, each writing its own folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Brawnex::Cli {

struct SimCommandOptions {
    std::vector<std::string> strategies{"greedy"};  // names, or "all"
    std::vector<std::uint64_t> seeds{1};
    double hours = 24;
    std::filesystem::path out = "sim-out";
    unsigned jobs = 1;
    std::string start = "12/23/2026 09:00:00";  // wall clock at the first frame
    std::optional<std::filesystem::path> assets;
    bool chart = true;
    bool progress = true;
};

// One run writes into `out`; several write into out/<strategy>-seed<seed>.
// Returns the exit code: 0; 2 bad options or scene data; 3 a run met a dead
// end; 4 files could not be written.
int RunSimCommand(const SimCommandOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brawnex::Cli

// `brawnex-cli statistics`: the player's lifetime counts of a data folder, as
// the statistics pop-up lists them.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace Brawnex::Cli {

struct StatisticsOptions {
    std::filesystem::path dataDir = "brawnex-data";
};

// 0 with the rows printed (zero counts when there is no file); 1 when the
// file is broken or cannot be read (it is left as it is).
int RunStatistics(const StatisticsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brawnex::Cli

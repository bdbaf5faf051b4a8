/*
 * Reads the statistics file of a data folder and prints its rows in two aligned columns.
 * Unreadable or unparsable files end with 1 before any row is printed. A missing file is no error:
 * a note is printed and the default counts go through the same row code.
 */
#include "apps/cli/StatisticsCommand.hpp"

#include <algorithm>
#include <ostream>

#include "game/comfort/Statistics.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Cli {

int RunStatistics(const StatisticsOptions& options, std::ostream& out, std::ostream& err) {
    namespace Comfort = Brawnex::Scripts::Comfort;
    // Read only: a viewer never sets a broken file aside.
    const Platform::Storage storage(options.dataDir);
    const std::filesystem::path path = options.dataDir / Comfort::kStatisticsFile;
    const Platform::FileRead read = storage.Read(path);
    Comfort::Statistics counts;
    if (read.status == Platform::FileRead::Status::Unreadable) {
        err << path.string() << " cannot be read: " << read.reason << "\n";
        return 1;
    }
    if (read.status == Platform::FileRead::Status::Read) {
        Platform::Result<Comfort::Statistics> parsed = Comfort::ParseStatistics(read.text);
        if (!parsed) {
            err << path.string() << " is broken: " << parsed.error().Text() << "\n";
            return 1;
        }
        counts = std::move(parsed).value();
    } else {
        out << "no statistics yet in " << options.dataDir.string() << "\n";
    }
    // The widest caption sets the column. With captions of 5 and 12 bytes, the shorter gets 12 - 5
    // + 2 = 9 spaces and the longer gets 2.
    const auto rows = Comfort::StatisticsRows(counts);
    std::size_t width = 0;
    for (const auto& row : rows) {
        width = std::max(width, row.caption.size());
    }
    for (const auto& row : rows) {
        out << row.caption << std::string(width - row.caption.size() + 2, ' ') << row.value << "\n";
    }
    return 0;
}

}  // namespace Brawnex::Cli

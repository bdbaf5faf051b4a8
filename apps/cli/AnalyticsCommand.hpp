// `brawnex-cli analytics`: the analytics events a game wrote into its data
// folder (analytics/events.jsonl and its rotated files, oldest first), listed
// one per line or counted. A line that is not an event is reported with its
// file and line number and skipped; the rest are still read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/services/AnalyticsLine.hpp"

namespace Brawnex::Cli {

struct AnalyticsOptions {
    std::filesystem::path dataDir = "brawnex-data";
    std::optional<std::string> name;  // only the events of this name
    bool summary = false;             // counts instead of the events
};

// Counts by the letter of the service ("S", "C", "A").
using ServiceCounts = std::map<std::string, std::uint64_t, std::less<>>;

struct AnalyticsSummary {
    std::uint64_t events = 0;    // events read (of the asked name, if one)
    std::uint64_t badLines = 0;  // lines skipped
    std::map<std::string, ServiceCounts, std::less<>> byName;
    std::map<std::string, ServiceCounts, std::less<>> byPlacement;   // the `placement` texts
    std::map<std::string, ServiceCounts, std::less<>> byRewardType;  // the `reward_type` texts
};

// Reads events line by line from `in`; `source` names it in reports of bad
// lines. Each event of the asked name is counted in `summary` and, when
// `list` is given, printed to it. At most `maxReports` bad lines are written
// to `err`; all are counted.
class AnalyticsReader {
public:
    AnalyticsReader(std::optional<std::string> name, std::ostream* list, std::ostream& err,
                    std::uint64_t maxReports = 20);

    void Read(std::istream& in, std::string_view source);
    // One line (without its line break), the `number`th of `source`.
    void ReadLine(std::string_view text, std::string_view source, std::uint64_t number);
    const AnalyticsSummary& Summary() const { return summary_; }

private:
    void Count(const Platform::AnalyticsLine& line);

    std::optional<std::string> name_;
    std::ostream* list_;
    std::ostream& err_;
    std::uint64_t maxReports_;
    AnalyticsSummary summary_;
};

// The event as one readable line: time, run, service, name, value, params.
std::string DescribeAnalyticsLine(const Platform::AnalyticsLine& line);
void PrintAnalyticsSummary(const AnalyticsSummary& summary, std::ostream& out);

// 0 on success (bad lines included, reported); 1 when there is no analytics
// folder or a file cannot be read.
int RunAnalytics(const AnalyticsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brawnex::Cli

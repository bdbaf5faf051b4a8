/*
 * Reads stored analytics lines, oldest file first, and either prints each event as one readable
 * line or tallies them. RunAnalytics feeds the files to a single AnalyticsReader, so the counts,
 * and the limit on reported bad lines, span all of them. A line is parsed, filtered by name,
 * counted by name and service and by two text parameters, and then printed if a list stream was
 * given. The tallies are kept in both modes; the list pointer alone decides whether events are
 * printed as well.
 */
#include "apps/cli/AnalyticsCommand.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "platform/cloud/FileAnalyticsSink.hpp"

namespace Brawnex::Cli {

namespace {

// A text quoted as JSON, so quotes and line breaks in it keep the listing one line per event.
std::string Quoted(const std::string& text) {
    // The replace handler writes U+FFFD where the text is not valid UTF-8; the default handler
    // would throw and end the listing.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NumberText(double value) {
    // JSON has no notation for these values and dump() would give "null", so NaN and both
    // infinities are shown as "nan".
    if (!std::isfinite(value)) {
        return "nan";
    }
    return nlohmann::json(value).dump();
}

// A new key starts with an empty map and operator[] starts a new letter at 0, so two S events and
// one C event for the same key leave S 2, C 1.
void Add(std::map<std::string, ServiceCounts, std::less<>>& counts, const std::string& key,
         Platform::AnalyticsService service) {
    auto it = counts.find(key);
    if (it == counts.end()) {
        it = counts.emplace(key, ServiceCounts{}).first;
    }
    ++it->second[std::string(Platform::AnalyticsServiceLetter(service))];
}

void PrintCounts(const char* title, const std::map<std::string, ServiceCounts, std::less<>>& counts,
                 std::ostream& out) {
    out << title << ":\n";
    if (counts.empty()) {
        out << "  (none)\n";
    }
    for (const auto& [key, services] : counts) {
        out << "  " << key << ":";
        // In the order the game sends them.
        for (const char* letter : {"S", "C", "A"}) {
            // A service without events is left out rather than shown as 0. A letter missing from
            // this list would be counted but not printed.
            if (const auto it = services.find(letter); it != services.end()) {
                out << " " << letter << " " << it->second;
            }
        }
        out << "\n";
    }
}

}  // namespace

// The streams are held by pointer and reference, so both must outlive the reader.
AnalyticsReader::AnalyticsReader(std::optional<std::string> name, std::ostream* list,
                                 std::ostream& err, std::uint64_t maxReports)
    : name_(std::move(name)), list_(list), err_(err), maxReports_(maxReports) {}

// Line numbers restart at 1 with each call while the summary carries on, so one reader can take
// several files.
void AnalyticsReader::Read(std::istream& in, std::string_view source) {
    std::string text;
    std::uint64_t number = 0;
    while (std::getline(in, text)) {
        ReadLine(text, source, ++number);
    }
}

void AnalyticsReader::ReadLine(std::string_view text, std::string_view source,
                               std::uint64_t number) {
    // getline removes only the '\n', so a line ending in CRLF still has its '\r' here.
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    Platform::Result<Platform::AnalyticsLine> line =
        text.empty() ? Platform::Result<Platform::AnalyticsLine>(Platform::Error{"", "empty line"})
                     : Platform::ReadAnalyticsLine(text);
    if (!line) {
        // badLines does not include this line yet: with a limit of 20, the values 0 to 19 print a
        // report, 20 prints the closing note once, and later ones only count.
        if (summary_.badLines < maxReports_) {
            err_ << source << ":" << number << ": skipped: " << line.error().Text() << "\n";
        } else if (summary_.badLines == maxReports_) {
            err_ << "(further bad lines are counted, not shown)\n";
        }
        ++summary_.badLines;
        return;
    }
    // Bad lines are counted before this test whatever name was asked for, as a line that cannot be
    // parsed has no name to compare.
    if (name_ && line->event.name != *name_) {
        return;
    }
    Count(*line);
    if (list_ != nullptr) {
        *list_ << DescribeAnalyticsLine(*line) << "\n";
    }
}

void AnalyticsReader::Count(const Platform::AnalyticsLine& line) {
    ++summary_.events;
    Add(summary_.byName, line.event.name, line.event.service);
    for (const Platform::AnalyticsParam& param : line.event.params) {
        const auto* text = std::get_if<std::string>(&param.value);
        // Only text values are tallied; a number under one of these keys is passed over.
        if (text == nullptr) {
            continue;
        }
        if (param.key == "placement") {
            Add(summary_.byPlacement, *text, line.event.service);
        } else if (param.key == "reward_type") {
            Add(summary_.byRewardType, *text, line.event.service);
        }
    }
}

std::string DescribeAnalyticsLine(const Platform::AnalyticsLine& line) {
    std::string text = line.time + " " + line.runId + " " +
                       std::string(Platform::AnalyticsServiceLetter(line.event.service)) + " " +
                       line.event.name;
    if (line.event.value) {
        text += " value=" + NumberText(*line.event.value);
    }
    for (const Platform::AnalyticsParam& param : line.event.params) {
        text += " " + param.key + "=";
        if (const auto* s = std::get_if<std::string>(&param.value)) {
            text += Quoted(*s);
        } else if (const auto* d = std::get_if<double>(&param.value)) {
            text += NumberText(*d);
        } else {
            text += std::to_string(std::get<std::int64_t>(param.value));
        }
    }
    return text;
}

void PrintAnalyticsSummary(const AnalyticsSummary& summary, std::ostream& out) {
    out << "events: " << summary.events << ", bad lines skipped: " << summary.badLines << "\n";
    PrintCounts("by name and service", summary.byName, out);
    PrintCounts("placement", summary.byPlacement, out);
    PrintCounts("reward_type", summary.byRewardType, out);
}

int RunAnalytics(const AnalyticsOptions& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path folder =
        options.dataDir / std::string(Platform::FileAnalyticsSink::kFolderName);
    std::error_code error;
    // The error_code overload does not throw, so a missing folder and one that cannot be examined
    // both end here.
    if (!std::filesystem::is_directory(folder, error)) {
        err << "analytics: no analytics folder " << folder.string() << "\n";
        return 1;
    }
    AnalyticsReader reader(options.name, options.summary ? nullptr : &out, err);
    int status = 0;
    for (const std::filesystem::path& file :
         Platform::FileAnalyticsSink::FilesOldestFirst(folder)) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            err << "analytics: cannot read " << file.string() << "\n";
            // One unreadable file makes the exit code 1, but the remaining files are still read
            // and counted.
            status = 1;
            continue;
        }
        reader.Read(in, file.string());
    }
    if (options.summary) {
        PrintAnalyticsSummary(reader.Summary(), out);
    } else if (reader.Summary().badLines > 0) {
        // The total goes to err so that out carries nothing but event lines.
        err << "analytics: " << reader.Summary().badLines << " bad lines skipped\n";
    }
    return status;
}

}  // namespace Brawnex::Cli

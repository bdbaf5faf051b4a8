// Feeds arbitrary bytes to the analytics viewer as the content of an events
// file: every line is read as an event or reported and skipped, never thrown
// or crashed on. An event that reads is written again and must read back the
// same, on one line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "apps/cli/AnalyticsCommand.hpp"
#include "platform/core/services/AnalyticsLine.hpp"

namespace {

bool HasNaN(const Platform::AnalyticsLine& line) {
    if (line.event.value && std::isnan(*line.event.value)) {
        return true;
    }
    for (const Platform::AnalyticsParam& param : line.event.params) {
        if (const auto* d = std::get_if<double>(&param.value); d != nullptr && std::isnan(*d)) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ostringstream list;
    std::ostringstream errors;
    Brawnex::Cli::AnalyticsReader reader(std::nullopt, &list, errors);
    std::istringstream in(text);
    reader.Read(in, "fuzz");
    std::ostringstream summary;
    Brawnex::Cli::PrintAnalyticsSummary(reader.Summary(), summary);

    const auto line = Platform::ReadAnalyticsLine(text);
    if (line.ok()) {
        const std::string again = Platform::WriteAnalyticsLine(*line);
        if (again.find('\n') != std::string::npos) {
            std::abort();
        }
        const auto back = Platform::ReadAnalyticsLine(again);
        // Broken UTF-8 is replaced on writing, so only the shape must survive.
        if (!back.ok() || back->event.params.size() != line->event.params.size() ||
            back->event.service != line->event.service) {
            std::abort();
        }
        if (!HasNaN(*line) && back->event.value.has_value() != line->event.value.has_value()) {
            std::abort();
        }
    }
    return 0;
}

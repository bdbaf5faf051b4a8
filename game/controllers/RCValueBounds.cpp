#include "game/controllers/RCValueBounds.hpp"

#include <cmath>
#include <sstream>

namespace Brawnex::Scripts::ControllerRelated {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerYear = 365 * kSecondsPerDay;
// A game week longer than a real one would never end within a session, and
// its share per second would vanish in the float that adds the week up.
constexpr std::int64_t kLongestWeekSeconds = 7 * kSecondsPerDay;
// Tapper supplies are counted in a float; far below where it stops being exact.
constexpr std::int64_t kMostTaps = 1000000;
// Weights of the offline bands, in pounds.
constexpr float kHeaviestBandWeight = 1e6f;
constexpr float kMostGainPerBand = 1000;

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The reason `value` is not within [low, high], or empty.
std::string OutsideOf(float value, float low, float high) {
    if (value >= low && value <= high) {
        return {};
    }
    return "is " + Number(value) + ", must lie between " + Number(low) + " and " + Number(high);
}

}  // namespace

std::optional<RCIntegerRange> IntegerRangeFor(RCType type) {
    switch (type) {
        case RCType::FSTimerAfterRV:
        case RCType::FSFrquency:
        case RCType::FSLaunchDelay:
            return RCIntegerRange{0, kSecondsPerYear};
        case RCType::FloatingRVFrequency:
            // 0 or less asks for a random wait.
            return RCIntegerRange{-kSecondsPerYear, kSecondsPerYear};
        case RCType::DayTimerDuration:
            return RCIntegerRange{1, kLongestWeekSeconds};
        case RCType::TappersLimit:
            return RCIntegerRange{1, kMostTaps};
        case RCType::TriviaInterval:
            return RCIntegerRange{1, kSecondsPerYear};
        case RCType::None:
        case RCType::AbTest:
        case RCType::TriviaURL:
        case RCType::TriviaOn:
        case RCType::OfflineRC:
            break;
    }
    return std::nullopt;
}

std::string RangeText(const RCIntegerRange& range) {
    return "a whole number from " + std::to_string(range.min) + " to " + std::to_string(range.max);
}

std::string CheckOfflineWeightBands(const std::vector<Data::OfflineWeightInfo>& bands) {
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Data::OfflineWeightInfo& band = bands[i];
        const std::string at = "Items[" + std::to_string(i) + "].";
        const std::pair<const char*, std::string> checks[] = {
            {"limitIntervalU", OutsideOf(band.limitIntervalU, 0, kHeaviestBandWeight)},
            {"limitIntervalL", OutsideOf(band.limitIntervalL, 0, kHeaviestBandWeight)},
            {"weightGainValue", OutsideOf(band.weightGainValue, 0, kMostGainPerBand)},
            {"timeInSeconds",
             OutsideOf(band.timeInSeconds, 1, static_cast<float>(kSecondsPerYear))},
        };
        for (const auto& [member, problem] : checks) {
            if (!problem.empty()) {
                return at + member + ": " + problem;
            }
        }
        if (band.limitIntervalL > band.limitIntervalU) {
            return at + "limitIntervalL: must not exceed limitIntervalU";
        }
    }
    return {};
}

}  // namespace Brawnex::Scripts::ControllerRelated

// How the simulated ad network behaves, per format: how often a load fills,
// how long it takes, how often a show fails, how often the viewer closes early
// and how long an ad plays. Read from scene data ("ads.json") with every value
// checked; a bad one is refused with the file and the key.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/Result.hpp"
#include "platform/core/services/AdNetwork.hpp"

namespace Platform {

struct SimulatedAdFormatConfig {
    double fillRate = 1;            // 0 to 1: the share of loads that bring an ad
    double loadLatencySeconds = 1;  // real seconds from a load request to its answer, 0 to 600
    double displayFailureRate = 0;  // 0 to 1: the share of shows that fail to display
    double earlyCloseRate = 0;      // 0 to 1: the share of ads the viewer closes early
    double durationSeconds = 5;     // real seconds an ad plays to its end, 0.1 to 600
};

// Who ends an ad on screen: the configured draws (Auto), or only an answer
// (Wait: the driver's `ad watch` / `ad skip`, the window's test ad).
enum class AdAnswerMode { Auto, Wait };

struct SimulatedAdConfig {
    SimulatedAdFormatConfig interstitial;
    SimulatedAdFormatConfig rewarded;
    AdAnswerMode answer = AdAnswerMode::Auto;

    const SimulatedAdFormatConfig& Of(AdFormat format) const {
        return format == AdFormat::Interstitial ? interstitial : rewarded;
    }
};

inline constexpr std::string_view kAdsConfigFile = "ads.json";

// Every key is optional (its default stays); unknown keys are refused, so a
// misspelt one is not silently ignored. `file` names the source in errors.
Result<SimulatedAdConfig> ParseSimulatedAdConfig(std::string_view text, std::string_view file);
// "ads.json" of the assets folder; a missing file gives the defaults.
Result<SimulatedAdConfig> LoadSimulatedAdConfig(const std::filesystem::path& assetsFolder);

}  // namespace Platform

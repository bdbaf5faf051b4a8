// The loading scene's authored values (tuning/launch.json): the progress bar,
// the test switches of the consent flow (all off in a release), the
// geolocation service and its bounds, the waits, and the web addresses.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/core/Result.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

struct LaunchSettings {
    // Progress bar: seconds for a full bar, the fill reached before the
    // switch may start (0..1), and the pause on a full bar.
    float minimumTimer = 1.0f;
    float fillUpto = 0.9f;
    float secondsWaitAfterLoad = 0.2f;

    // Test switches of the consent flow.
    bool isTestGDPR = false;
    bool isTestCCPA = false;
    bool isTestRealFlow = false;

    // The IP-geolocation service. Tries per launch, the first wait between
    // tries (doubled after each), and the bounds of each transfer.
    std::string geolocationUrl = "https://geo.brawnex.example/v1/lookup";
    float geolocationTimeoutSeconds = 5;
    int geolocationTries = 3;
    float geolocationRetrySeconds = 1;
    int maxRedirects = 3;
    std::size_t maxBodyBytes = 64 * 1024;

    // Real seconds the launch waits for the cloud suite's readiness and for
    // the app-tracking step before it goes on without them.
    float cloudTimeoutSeconds = 5;
    float appTrackingTimeoutSeconds = 5;

    std::string privacyPolicyUrl = "https://brawnex.example/privacy";
    std::string storeUrl = "https://play.google.com/store/apps/details";
    std::string AppStoreID = "0000000000";
    std::string PlayStoreID = "com.brawnex.idlefitness";
};

inline constexpr const char* kLaunchSettingsFile = "tuning/launch.json";

// Every key is optional (its default stays); a wrong type, an unknown key or
// an impossible value is an error naming the file and the key.
Platform::Result<LaunchSettings> LoadLaunchSettings(const std::filesystem::path& assetsFolder);
Platform::Result<LaunchSettings> ParseLaunchSettings(std::string_view text,
                                                     const std::string& where);

}  // namespace Brawnex::Scripts::LoadingSceneRelated

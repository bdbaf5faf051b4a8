// One launch of the loading scene on a data folder, with a real HTTP client
// for the geolocation request, stepped frame by frame until it is ready to
// switch or waits for the player.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "game/launch/GDPR3Element.hpp"
#include "game/launch/GDPRView.hpp"
#include "game/launch/PrivacyLaw.hpp"
#include "game/scenes/LoadingScene.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/services/ServiceCredentials.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/HttpWebGet.hpp"

namespace TestSupport {

// A key of the service's shape: 56 lowercase hexadecimal digits.
inline constexpr const char* kGeolocationKey =
    "0123456789abcdef0123456789abcdef0123456789abcdef01234567";

// Short waits, so a test never waits long.
inline Brawnex::Scripts::LoadingSceneRelated::LaunchSettings FastLaunchSettings() {
    Brawnex::Scripts::LoadingSceneRelated::LaunchSettings s;
    s.minimumTimer = 0.05f;
    s.secondsWaitAfterLoad = 0;
    s.geolocationTimeoutSeconds = 0.4f;
    s.geolocationTries = 1;
    s.geolocationRetrySeconds = 0;
    s.maxRedirects = 2;
    s.maxBodyBytes = 1024;
    s.cloudTimeoutSeconds = 0.5f;
    s.appTrackingTimeoutSeconds = 0.5f;
    return s;
}

class Launch {
public:
    Launch(const std::filesystem::path& folder, std::string locale, std::string geolocationUrl,
           Brawnex::Scripts::LoadingSceneRelated::LaunchSettings settings = FastLaunchSettings(),
           bool withKey = true, std::shared_ptr<Platform::RemoteConfigService> cloud = nullptr)
        : runtime(Platform::RuntimeOptions{.clock = {}, .seed = 0, .dataFolder = folder}) {
        Platform::HttpClientOptions options;
        options.maxBodyBytes = settings.maxBodyBytes;
        options.maxRedirects = settings.maxRedirects;
        http = std::make_unique<Platform::HttpClient>(runtime.GetMainThreadQueue(), options);
        Brawnex::Scripts::SetupRelated::LoadingSceneOptions launch;
        launch.localeRegion = std::move(locale);
        launch.webGet = Platform::HttpWebGet(*http);
        launch.urlOpener = urls;
        launch.shareSheet = shares;
        launch.remoteConfig = std::move(cloud);
        launch.credentials = std::make_shared<const Platform::ServiceCredentials>(
            Platform::ServiceCredentials::FromValues(
                [withKey](std::string_view setting) -> std::optional<std::string> {
                    if (withKey && setting == "geolocationApiKey") {
                        return kGeolocationKey;
                    }
                    return std::nullopt;
                }));
        settings.geolocationUrl = std::move(geolocationUrl);
        launch.settings = settings;
        scene = Brawnex::Scripts::SetupRelated::BuildLoadingScene(runtime, launch);
    }

    // Frames of 1/60 s until the launch may switch or shows a consent
    // screen; a geolocation answer is waited for in real time, at most 10 s.
    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!scene.ReadyToSwitch() && scene.ConsentScreen() == nullptr &&
               std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            if (scene.consent != nullptr && scene.consent->_isFetching) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame(1.0 / 60);
        }
    }

    std::string Pref(std::string_view key) const { return runtime.GetPreferences().GetString(key); }
    int PrefInt(std::string_view key) const { return runtime.GetPreferences().GetInt(key); }
    std::string Law() const {
        return Pref(Brawnex::Scripts::LoadingSceneRelated::PrefKeys::GDPRLaw);
    }
    // "GDPRCanvas", "CCPACanvas" or "" when no consent screen is open.
    std::string Screen() const {
        const auto* view = scene.ConsentScreen();
        return view != nullptr ? view->GetSceneObject().name : std::string();
    }

    Platform::Runtime runtime;
    std::shared_ptr<Platform::LoggingUrlOpener> urls =
        std::make_shared<Platform::LoggingUrlOpener>();
    std::shared_ptr<Platform::LoggingShareSheet> shares =
        std::make_shared<Platform::LoggingShareSheet>();
    std::unique_ptr<Platform::HttpClient> http;  // after the runtime: it posts to its queue
    Brawnex::Scripts::SetupRelated::LoadingScene scene;
};

}  // namespace TestSupport

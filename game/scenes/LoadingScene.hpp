// The loading scene: which components exist, on which objects, and what the
// app hands it. It decides the privacy law, asks for consent where the law
// wants it, passes the app-tracking step and waits for the cloud suite, while
// its bar fills; then it asks the app for the main scene ("Gymhaven").
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/launch/AsyncSceneLoad.hpp"
#include "game/launch/LaunchSettings.hpp"
#include "game/scenes/MainScene.hpp"
#include "platform/core/RemoteConfigService.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/services/Geolocation.hpp"
#include "platform/core/services/ServiceCredentials.hpp"
#include "platform/core/services/UrlOpener.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {
class GDPR3Element;
class GameLauncher;
class ATTController;
class MobileDevelopingKit;
class GDPRView;
}  // namespace Brawnex::Scripts::LoadingSceneRelated

namespace Brawnex::Scripts::SetupRelated {

inline constexpr const char* kMainSceneName = "Gymhaven";

struct LoadingSceneOptions {
    std::filesystem::path assetsFolder = DefaultAssets();
    std::shared_ptr<Platform::RemoteConfigService> remoteConfig;
    std::shared_ptr<const Platform::ServiceCredentials> credentials =
        std::make_shared<const Platform::ServiceCredentials>();
    // The device locale's region ("DE"); empty when it has none.
    std::string localeRegion;
    // The HTTP GET the geolocation request goes through; empty: no network.
    Platform::WebGet webGet;
    std::shared_ptr<Platform::UrlOpener> urlOpener = std::make_shared<Platform::LoggingUrlOpener>();
    std::shared_ptr<Platform::ShareSheet> shareSheet =
        std::make_shared<Platform::LoggingShareSheet>();
    // The authored values; read from the assets folder when not given.
    std::optional<LoadingSceneRelated::LaunchSettings> settings;
};

struct LoadingScene {
    std::shared_ptr<LoadingSceneRelated::SceneSwitch> sceneSwitch;
    LoadingSceneRelated::GameLauncher* launcher = nullptr;
    LoadingSceneRelated::GDPR3Element* consent = nullptr;
    LoadingSceneRelated::AsyncSceneLoad* loader = nullptr;
    LoadingSceneRelated::ATTController* appTracking = nullptr;
    LoadingSceneRelated::MobileDevelopingKit* kit = nullptr;
    LoadingSceneRelated::LaunchSettings settings;
    // Why the scene could not be built; it is then not activated.
    std::string error;

    // The consent screen open now, or null.
    LoadingSceneRelated::GDPRView* ConsentScreen() const;
    bool ReadyToSwitch() const { return sceneSwitch && sceneSwitch->allowSceneActivation; }
};

// Builds the loading scene into a new scene of the runtime and activates it.
LoadingScene BuildLoadingScene(Platform::Runtime& runtime, const LoadingSceneOptions& options);

// Between frames, once the loading scene allows it: replaces it with the main
// scene and hands over what the loading scene found (the cloud suite ready).
MainScene SwitchToMainScene(Platform::Runtime& runtime, const MainSceneOptions& options);

}  // namespace Brawnex::Scripts::SetupRelated

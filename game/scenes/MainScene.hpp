// The main scene: which components exist, on which objects, and the order of
// the controllers, which is the order in which every notification is delivered.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/RemoteConfigService.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/services/AdNetwork.hpp"
#include "platform/core/services/AnalyticsSink.hpp"
#include "platform/core/services/PurchaseService.hpp"
#include "platform/core/services/ServiceCredentials.hpp"
#include "platform/core/services/TextDownloader.hpp"

namespace Dovrak::Engine::Core {
class ApplicationGame;
class NotificationCenter;
}  // namespace Dovrak::Engine::Core

namespace Brawnex::Scripts::SetupRelated {

std::filesystem::path DefaultAssets();

// The top-level object of the notice that an ad is coming; a window puts it
// above the screens it builds.
inline constexpr const char* kAdComplianceNoticeObject = "AdComplianceNotice";

struct MainScene {
    Dovrak::Engine::Core::ApplicationGame* app = nullptr;
    Dovrak::Engine::Core::NotificationCenter* notificationCenter = nullptr;
    // Why the scene data could not be loaded; the scene is then not activated.
    std::string error;
};

// What the app hands the scene: where the scene data is and the services
// that are not ours (null: the game runs without them, on its defaults).
struct MainSceneOptions {
    std::filesystem::path assetsFolder = DefaultAssets();
    std::shared_ptr<Platform::RemoteConfigService> remoteConfig;
    // Web downloads (the trivia sheet); without it the local copy serves.
    std::shared_ptr<Platform::TextDownloader> downloader;
    // The keys of the outside services; a service whose key is missing stays off.
    // Opens the game's page in the store ("rate us"); the launch hands it
    // over. Empty: a tap on "rate us" is only logged.
    std::function<void()> openStorePage;
    std::shared_ptr<const Platform::ServiceCredentials> credentials =
        std::make_shared<const Platform::ServiceCredentials>();
    // The ad network; none: ads stay off (a rewarded video asked for finds none).
    std::shared_ptr<Platform::AdNetwork> adNetwork;
    // Where the analytics services' events go; null: nowhere.
    std::shared_ptr<Platform::AnalyticsSink> analytics;
    // The in-app purchase package; null runs the game without a store.
    std::shared_ptr<Platform::PurchaseService> purchases;
};

// Builds the main scene into a new scene of the runtime, loads its scene data
// and activates it. The boot chain starts with the first frame.
MainScene BuildMainScene(Platform::Runtime& runtime, const MainSceneOptions& options = {});

}  // namespace Brawnex::Scripts::SetupRelated

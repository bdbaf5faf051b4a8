// The main scene: which components exist, on which objects, and the order of
// the controllers, which is the order in which every notification is delivered.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Runtime.hpp"

namespace Dovrak::Engine::Core {
class ApplicationGame;
class NotificationCenter;
}  // namespace Dovrak::Engine::Core

namespace Brawnex::Scripts::SetupRelated {

std::filesystem::path DefaultAssets();

struct MainScene {
    Dovrak::Engine::Core::ApplicationGame* app = nullptr;
    Dovrak::Engine::Core::NotificationCenter* notificationCenter = nullptr;
    // Why the scene data could not be loaded; the scene is then not activated.
    std::string error;
};

// Builds the main scene into a new scene of the runtime, loads its scene data
// from `assetsFolder` and activates it. The boot chain starts with the first frame.
MainScene BuildMainScene(Platform::Runtime& runtime,
                         const std::filesystem::path& assetsFolder = DefaultAssets());

}  // namespace Brawnex::Scripts::SetupRelated

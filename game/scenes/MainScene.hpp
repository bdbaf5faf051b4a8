// The main scene: which components exist, on which objects, and the order of
// the controllers, which is the order in which every notification is delivered.
#pragma once

#include "platform/core/Runtime.hpp"

namespace Dovrak::Engine::Core {
class ApplicationGame;
class NotificationCenter;
}  // namespace Dovrak::Engine::Core

namespace Brawnex::Scripts::SetupRelated {

struct MainScene {
    Dovrak::Engine::Core::ApplicationGame* app = nullptr;
    Dovrak::Engine::Core::NotificationCenter* notificationCenter = nullptr;
};

// Builds the main scene into a new scene of the runtime and activates it.
MainScene BuildMainScene(Platform::Runtime& runtime);

}  // namespace Brawnex::Scripts::SetupRelated

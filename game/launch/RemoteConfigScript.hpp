// Starts the cloud suite while the loading scene shows its progress bar, and
// leaves a RemoteConfigDataHolder once the suite is ready so that the game
// scene can skip its own readiness check.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameElement.hpp"
#include "platform/core/RemoteConfigService.hpp"
#include "platform/core/Routine.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

// What this component asks of the loading scene's scene loader.
struct SceneLoadHooks {
    std::function<void()> startVisualLoading;  // start the progress bar
    std::function<void()> setCloudLoaded;      // the loader may switch scenes now
};

// Main thread only; the readiness answer may come on another thread and only
// stores into `cloudStatus`, which is polled once per frame.
class RemoteConfigScript : public Dovrak::Engine::Core::GameElement {
public:
    // Set when the scene is composed; null: the loader is let go at once.
    std::shared_ptr<Platform::RemoteConfigService> remoteConfigService;
    SceneLoadHooks sceneLoad;
    // Real seconds to wait for readiness. After that the loader is let go
    // without a marker, and the game scene checks readiness once more.
    float readinessTimeoutSeconds = 5.0f;

    // `dependencyStatus` and `isCloudInitialized`, shared with the answer.
    std::shared_ptr<Platform::CloudReadiness> cloudStatus =
        std::make_shared<Platform::CloudReadiness>();
    bool IsCloudInitialized() const { return cloudStatus->isCloudInitialized.load(); }

    void StartGame();

private:
    Platform::Routine WaitForCloud();
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated

// The app-tracking step after consent: brings up the app-tracking object and,
// when it reports the game ready, records the step and lets the scene switch.
// A step that does not report within `timeoutSeconds` (real time) is logged
// and the launch goes on without it.
#pragma once

#include <functional>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

namespace Platform {
class SceneObject;
}

namespace Brawnex::Scripts::LoadingSceneRelated {

class GameLauncher;
class AsyncSceneLoad;

class ATTController : public Platform::Component {
public:
    Platform::Ref<GameLauncher> myDataManager;
    Platform::Ref<AsyncSceneLoad> sceneLoader;
    // Loads and instantiates "ATTManager"; null when it cannot be loaded.
    std::function<Platform::SceneObject*()> loadAttManager;
    float timeoutSeconds = 5;

    // Consent is done (or not needed): start the app-tracking step once.
    void OnGDPRApproved();
    bool IsReady() const { return ready_; }

private:
    void OnGameReadyToInit();
    Platform::Routine TimeOut();

    bool started_ = false;
    bool ready_ = false;
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated

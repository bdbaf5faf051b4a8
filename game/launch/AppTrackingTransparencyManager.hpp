// The stand-in of the app-tracking prompt ("ATTManager"): there is no system
// prompt here, so it reports the game ready to start as soon as it starts.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

class AppTrackingTransparencyManager : public Platform::Component {
public:
    // The one that woke last; null once it is gone.
    static AppTrackingTransparencyManager* Instance() { return instance_.Get(); }

    // Listeners of onGameReadyToInit, called in the order added.
    std::vector<std::function<void()>> onGameReadyToInit;

    void MoveToGameInit();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline thread_local Platform::Ref<AppTrackingTransparencyManager> instance_;
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated

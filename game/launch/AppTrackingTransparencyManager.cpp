/*
 * Passes the ready signal from Start to the listeners in onGameReadyToInit; one added while they
 * are being called is not called in that pass.
 */
#include "game/launch/AppTrackingTransparencyManager.hpp"

#include "engine/core/D.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

using Dovrak::Utilities::D;

void AppTrackingTransparencyManager::Awake() {
    D::Log("ATT AWAKE", this);
    instance_ = this;
}

void AppTrackingTransparencyManager::Start() {
    D::Log("ATT START", this);
    MoveToGameInit();
}

void AppTrackingTransparencyManager::MoveToGameInit() {
    // A copy: a listener may add or drop listeners.
    const auto listeners = onGameReadyToInit;
    for (const auto& listener : listeners) {
        // An empty entry is skipped and the rest still run.
        if (listener) {
            listener();
        }
    }
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated

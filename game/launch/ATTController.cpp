/*
 * Lets the scene switch go ahead once the app-tracking manager reports or a real-time timer runs
 * out, whichever comes first. Both paths meet at ready_: the first to set it releases the loader,
 * and the other then returns without effect. Only the manager's report records the step as shown.
 */
#include "game/launch/ATTController.hpp"

#include <cmath>

#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "game/launch/AppTrackingTransparencyManager.hpp"
#include "game/launch/AsyncSceneLoad.hpp"
#include "game/launch/GameLauncher.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

using Dovrak::Utilities::D;

void ATTController::OnGDPRApproved() {
    if (started_) {
        return;
    }
    started_ = true;
    D::LogError("OnGDPRApproved", this);
    // The timer starts before the manager is looked up, so the early return below still leaves a
    // way for the launch to go on.
    StartRoutine(TimeOut());
    Platform::SceneObject* object = loadAttManager ? loadAttManager() : nullptr;
    auto* manager =
        object != nullptr ? object->GetComponent<AppTrackingTransparencyManager>() : nullptr;
    if (manager == nullptr) {
        Platform::Log::Warning("Launch: no app-tracking manager; the launch goes on after " +
                               Dovrak::Engine::Core::FloatText(timeoutSeconds) + " s");
        return;
    }
    const Platform::Ref<ATTController> self(this);
    // The listener holds a Ref, not a bare this, so a report that comes after the controller is
    // gone does nothing.
    manager->onGameReadyToInit.emplace_back([self] {
        if (ATTController* controller = self.Get(); controller != nullptr) {
            controller->OnGameReadyToInit();
        }
    });
}

void ATTController::OnGameReadyToInit() {
    if (ready_) {
        return;
    }
    ready_ = true;
    if (GameLauncher* data = myDataManager.Get(); data != nullptr) {
        data->SetIsAppTrackingShown(1);
    }
    if (AsyncSceneLoad* loader = sceneLoader.Get(); loader != nullptr) {
        loader->isGameReadyToSwitchScene = true;
    }
}

Platform::Routine ATTController::TimeOut() {
    // Negative, NaN and infinite timeouts all become 0, so -2 waits 0 s and an infinite value
    // cannot hold the launch forever.
    const float wait = std::isfinite(timeoutSeconds) ? std::max(0.0f, timeoutSeconds) : 0.0f;
    co_await Platform::WaitForSecondsRealtime{wait};
    if (ready_) {
        co_return;
    }
    Platform::Log::Warning("Launch: the app-tracking step did not answer within " +
                           Dovrak::Engine::Core::FloatText(wait) + " s; the launch goes on");
    // Not recorded as shown: the next launch runs the step again.
    ready_ = true;
    if (AsyncSceneLoad* loader = sceneLoader.Get(); loader != nullptr) {
        loader->isGameReadyToSwitchScene = true;
    }
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated

/*
 * Runs the loading bar as a routine spread over frames. Flow fills the bar to its ceiling, waits
 * for isGameReadyToSwitchScene, marks the shared SceneSwitch as started and then waits for
 * isCloudLoaded. Finish completes the bar and, after a short pause, sets allowSceneActivation.
 * Both readiness flags are polled and not reset here, so they may be set early and in either
 * order.
 */
#include "game/launch/AsyncSceneLoad.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/D.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

using Dovrak::Utilities::D;

void AsyncSceneLoad::StartVisualLoading() {
    if (started_) {
        return;
    }
    started_ = true;
    StartRoutine(Flow());
}

void AsyncSceneLoad::ShowFill() {
    if (Platform::Image* image = loadFillImage.Get(); image != nullptr) {
        image->SetFillAmount(currentFill);
    }
}

Platform::Routine AsyncSceneLoad::Flow() {
    D::Log("flow begin", this);
    isLoaded = false;
    currentFill = 0;
    ShowFill();
    co_await Platform::NextFrame{};

    // A zero or broken timer would never fill the bar; a tenth of a second is the floor.
    const float timer = std::isfinite(minimumTimer) ? std::max(minimumTimer, 0.1f) : 1.0f;
    const float upto = std::isfinite(fillUpto) ? std::clamp(fillUpto, 0.0f, 1.0f) : 1.0f;
    // The per-frame lines are written once per phase, not every frame.
    D::Log("flow1", this);
    // The loop ends just above the ceiling, which the later test currentFill >= upto relies on.
    // With a timer of 1 s, frames of 0.25 s and a ceiling of 0.9, the fill goes 0.25, 0.5, 0.75,
    // 1.0.
    while (currentFill <= upto) {
        currentFill += GetTime().deltaTime / timer;
        ShowFill();
        if (!isSceneLoadStarted && currentFill > 0.1f * upto) {
            isSceneLoadStarted = true;
        }
        co_await Platform::NextFrame{};
    }

    while (!isGameReadyToSwitchScene) {
        co_await Platform::NextFrame{};
    }
    sceneSwitch->loadStarted = true;
    Platform::Log::Info("Launch: loading the scene " + sceneSwitch->sceneName);

    D::Log("flow2", this);
    while (!isLoadReady) {
        if (isCloudLoaded && sceneSwitch->Progress() >= 0.9f && currentFill >= upto) {
            isLoadReady = true;
            StartRoutine(Finish());
            co_return;
        }
        co_await Platform::NextFrame{};
    }
}

Platform::Routine AsyncSceneLoad::Finish() {
    isLoaded = true;
    currentFill = 1;
    ShowFill();
    co_await Platform::WaitForSecondsRealtime{std::max(0.0f, secondsWaitAfterLoad)};
    sceneSwitch->allowSceneActivation = true;
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated

/*
 * Starts the cloud readiness check and then holds the scene loader back until the suite is ready
 * or the time is up. StartGame hands the shared status to the service, and WaitForCloud polls it
 * each frame. Having no service, running out of time and becoming ready all end in setCloudLoaded,
 * so the loader is not left waiting, but only readiness creates the marker object.
 */
#include "game/launch/RemoteConfigScript.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "game/launch/RemoteConfigDataHolder.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

using Dovrak::Utilities::D;

namespace {

// Seconds as their shortest text ("0.2 s", not "0.200000 s").
std::string SecondsText(double seconds) {
    // Narrowed back to float because 0.2f widened to double is about 0.200000003, and those extra
    // digits would show.
    return Dovrak::Engine::Core::FloatText(static_cast<float>(seconds)) + " s";
}

}  // namespace

void RemoteConfigScript::StartGame() {
    if (sceneLoad.startVisualLoading) {
        sceneLoad.startVisualLoading();
    }
    if (!remoteConfigService) {
        D::LogError("RemoteConfig: no remote-configuration service to start", this);
        if (sceneLoad.setCloudLoaded) {
            sceneLoad.setCloudLoaded();
        }
        return;
    }
    remoteConfigService->CheckAndFixDependencies(Platform::CloudReadiness::Recorder(cloudStatus));
    StartRoutine(WaitForCloud());
}

Platform::Routine RemoteConfigScript::WaitForCloud() {
    // A NaN deadline would never compare as reached and an infinite one never comes, so both count
    // as 0, as does a negative value. With 0 the status is still polled once before giving up.
    const double timeout = std::isfinite(readinessTimeoutSeconds) && readinessTimeoutSeconds > 0
                               ? static_cast<double>(readinessTimeoutSeconds)
                               : 0.0;
    const double deadline = GetTime().unscaledTime + timeout;
    bool failureLogged = false;
    while (!IsCloudInitialized()) {
        // A failed answer is logged once and does not end the wait, which runs on to readiness or
        // the deadline.
        if (!failureLogged && cloudStatus->hasAnswered.load()) {
            failureLogged = true;
            D::LogError("RemoteConfig: could not resolve all dependencies: " +
                            std::string(Platform::DependencyStatusName(
                                cloudStatus->dependencyStatus.load())),
                        this);
        }
        if (GetTime().unscaledTime >= deadline) {
            D::LogError("RemoteConfig: the cloud suite is not ready after " + SecondsText(timeout) +
                            "; the game scene checks again",
                        this);
            if (sceneLoad.setCloudLoaded) {
                sceneLoad.setCloudLoaded();
            }
            co_return;
        }
        co_await Platform::NextFrame{};
    }
    // The marker has to exist before setCloudLoaded, since the loader may switch scenes from that
    // call on.
    Platform::SceneObject& holder = GetScene().CreateObject("RemoteConfigHolder");
    holder.AddComponent<RemoteConfigDataHolder>().SetIsRemoteConfigSet(true);
    if (sceneLoad.setCloudLoaded) {
        sceneLoad.setCloudLoaded();
    }
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated

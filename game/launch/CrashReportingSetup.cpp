/*
 * Asks the cloud suite for its readiness at start, then polls the shared status_ once per frame
 * until an answer or the deadline comes. waiting_ is true only in between, so Update does nothing
 * before a request or after an outcome.
 */
#include "game/launch/CrashReportingSetup.hpp"

#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

void CrashReportingSetup::Start() {
    if (!cloud) {
        Platform::Log::Error("Crash reporting: no cloud suite; crash reporting stays off");
        return;
    }
    waiting_ = true;
    // A NaN or infinite timeout becomes 0: the first Update that finds no answer then gives up.
    const float wait = std::isfinite(timeoutSeconds) ? std::max(0.0f, timeoutSeconds) : 0.0f;
    deadline_ = GetTime().unscaledTime + wait;
    cloud->CheckAndFixDependencies(Platform::CloudReadiness::Recorder(status_));
}

void CrashReportingSetup::Update() {
    if (!waiting_) {
        return;
    }
    // The answer is tested before the deadline, so one found in the very frame of the timeout
    // still counts.
    if (status_->hasAnswered.load()) {
        waiting_ = false;
        const Platform::DependencyStatus status = status_->dependencyStatus.load();
        if (status == Platform::DependencyStatus::Available) {
            // The suite's default instance is what crash reporting hangs on.
            started_ = true;
            Platform::Log::Info("Crash reporting: started");
        } else {
            Platform::Log::Error("Crash reporting: could not resolve all dependencies: " +
                                 std::string(Platform::DependencyStatusName(status)));
        }
        return;
    }
    if (GetTime().unscaledTime >= deadline_) {
        waiting_ = false;
        Platform::Log::Error("Crash reporting: the cloud suite did not answer; it stays off");
    }
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated

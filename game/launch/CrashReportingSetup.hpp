// Starts crash reporting: asks the cloud suite whether it is ready and, when
// it is, starts its default instance; otherwise logs the status it gave. The
// answer may come on another thread; it is polled once per frame, for at
// most `timeoutSeconds` of real time.
#pragma once

#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/RemoteConfigService.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

class CrashReportingSetup : public Platform::Component {
public:
    std::shared_ptr<Platform::RemoteConfigService> cloud;
    float timeoutSeconds = 5;

    bool IsStarted() const { return started_; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Platform::CloudReadiness> status_ =
        std::make_shared<Platform::CloudReadiness>();
    double deadline_ = 0;
    bool waiting_ = false;
    bool started_ = false;
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated

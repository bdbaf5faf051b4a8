// Takes the remote tuning values and the A/B group from the cloud suite's
// remote configuration before play starts, and answers the boot chain's
// SetUpRemoteConfig with RemoteConfigSet in every case.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Controller.hpp"
#include "game/controllers/RCValueDefault.hpp"
#include "game/data/OfflineWeightInfo.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/RemoteConfigService.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Routine.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {
class RemoteConfigDataHolder;
}

namespace Brawnex::Scripts::ControllerRelated {

// On SetUpRemoteConfig: ShowServerFetch; readiness (skipped when the loading
// scene left a RemoteConfigDataHolder that found the suite ready); then, one
// frame at a time, defaults → fetch → activate; then every entry of
// `rcDefaultValues` is written into LevelCommonData; HideServerFetch;
// RemoteConfigSet.
//
// A remote value comes from outside the build, so it meets the rules of its
// entry (RCValueBounds.hpp): a whole number outside its range, or an offline
// weight table that breaks them, is logged with its key and value, and the
// value in force (the authored one) stays.
//
// The boot never waits without end: a wait that lasts `stepTimeoutSeconds`
// of real time ends it. A suite that is not ready by then, or no service at
// all, gives the authored defaults; a step that does not answer counts as
// failed, and the values the service has in force (the last activated ones,
// else the defaults) apply.
//
// Main thread only. The readiness answer may come on another thread; it only
// stores into `cloudStatus`, which this controller polls once per frame.
class RemoteConfigController : public Dovrak::Engine::Core::Controller {
public:
    // Scene data: the entries, in the order in which they are applied.
    std::vector<RCValueDefault> rcDefaultValues;
    // Set when the scene is composed; null means the authored defaults apply.
    std::shared_ptr<Platform::RemoteConfigService> remoteConfigService;
    // Real seconds each wait may last (readiness, defaults, fetch, activation).
    float stepTimeoutSeconds = 5.0f;

    // The readiness answer (`dependencyStatus`, `isCloudInitialized`), shared
    // with whichever thread gives it.
    std::shared_ptr<Platform::CloudReadiness> cloudStatus =
        std::make_shared<Platform::CloudReadiness>();
    // The marker of the loading scene, once looked for.
    Platform::Ref<LoadingSceneRelated::RemoteConfigDataHolder> dataHolder;

    bool IsCloudInitialized() const { return cloudStatus->isCloudInitialized.load(); }
    Platform::DependencyStatus DependencyStatus() const {
        return cloudStatus->dependencyStatus.load();
    }
    // True from SetUpRemoteConfig until RemoteConfigSet has been sent.
    bool IsRunning() const { return isRunning_; }

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // The defaults as the service takes them: key → the member named by the
    // entry's value type; entries of type None are left out.
    Platform::RemoteConfigMap DefaultValues() const;

    // Reads an offline-weight document: an object whose "Items" list holds
    // the bands, each member read as a number from its text form (0 when it
    // is unreadable). Fails, saying why, when the text is not JSON or has no
    // "Items" list.
    static Platform::Result<std::vector<Data::OfflineWeightInfo>> ParseOfflineWeightInfo(
        std::string_view text);

private:
    void OnSetUpRemoteConfig(const Dovrak::Engine::Core::NotificationParam*);
    void SetUpRemoteConfig();
    void StartCloudServices();
    Platform::Routine HandleCloudInitialization(
        std::shared_ptr<Platform::RemoteConfigService> service);
    // Applies the authored defaults without the service.
    void ApplyAuthoredDefaults();
    // Writes every entry into LevelCommonData, then HideServerFetch and RemoteConfigSet.
    void SetRemoteValues(const Platform::RemoteConfigValues& values);
    void ApplyAbTest(const std::string& group);
    void ApplyTriviaUrl(const std::string& url);
    void ApplyOfflineRC(const std::string& key, const std::string& text);
    // The remote whole number of `entry` when it lies in the entry's range;
    // else nothing, logged with the key, the value and `inForce`, which stays.
    static std::optional<std::int32_t> RemoteInteger(const RCValueDefault& entry,
                                                     const Platform::RemoteConfigValues& values,
                                                     std::int32_t inForce);
    double RealNow() const;
    double StepTimeout() const;

    bool isRunning_ = false;
};

}  // namespace Brawnex::Scripts::ControllerRelated

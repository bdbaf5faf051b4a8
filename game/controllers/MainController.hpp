// Drives the boot chain (load, migrate, remote configuration, play) and keeps
// the rewarded-video protocol: it remembers whether the network granted the
// reward of the video playing and, when that video closes, sends the
// completion notification of the purpose the requester wrote in `rvType`.
#pragma once

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class MainController : public Dovrak::Engine::Core::Controller {
public:
    MainController() { type = Dovrak::Engine::Core::ControllerType::MainController; }

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

protected:
    // Starts the chain once every component exists; does not run Init.
    void Start() override;

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnGameLoaded(Param);
    void OnVersionUpdated(Param);
    void OnRemoteConfigSet(Param);
    void OnAdRewarded(Param);
    void OnRewardAdClosed(Param);
    void OnShowingRewardAd(Param);
    void OnInterstitialClosed(Param);
    void OnNoAdsAvailable(Param);
    // Pays a video watched to the end: the completion notification of its
    // purpose, the count and its analytics; then the purpose is cleared.
    void HandleRV(bool isRRV);
    template <Dovrak::Engine::Core::Notification N>
    void OnClient(Param param) {
        ChooseClient(N, param);
    }

    // Changes, unlocks or chooses the client, then restarts play with LevelChanged.
    void ChooseClient(Dovrak::Engine::Core::Notification notification,
                      const Dovrak::Engine::Core::NotificationParam* param);
};

}  // namespace Brawnex::Scripts::ControllerRelated

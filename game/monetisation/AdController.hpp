// Turns the bus's ad requests into calls on the ad provider that sits on the
// same scene object.
#pragma once

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::Ads {

class IAdProvider;

class AdController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // Finds the provider beside it and initialises it.
    void Init() override;

    IAdProvider* AdProvider() const { return _adProvider; }

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnShowBanner(Param);
    void OnHideBanner(Param);
    void OnShowInterstitial(Param);
    void OnShowRewardVideo(Param);
    void OnShowMediationDebugger(Param);

    // Not owned: a component of the same object, which lives as long.
    IAdProvider* _adProvider = nullptr;
};

}  // namespace Brawnex::Scripts::Ads

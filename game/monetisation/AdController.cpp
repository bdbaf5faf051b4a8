/*
 * Links the notification bus to whichever ad provider shares the scene object. Init takes the
 * provider and initialises it; from then on the handler table routes each ad request to one
 * provider call. Without a provider, Init logs one error and later requests are dropped silently,
 * because each handler tests the pointer.
 */
#include "game/monetisation/AdController.hpp"

#include "engine/core/D.hpp"
#include "game/monetisation/IAdProvider.hpp"
#include "platform/core/SceneObject.hpp"

namespace Brawnex::Scripts::Ads {

using Dovrak::Engine::Core::Notification;

void AdController::Init() {
    // The provider is an interface, not a component type: look through the
    // object's components for the one that implements it.
    for (const auto& component : GetSceneObject().GetComponents()) {
        // The cast yields null for a component that does not implement the interface. The first
        // match in component order wins, and a second provider on the object would stay
        // uninitialised.
        if (auto* provider = dynamic_cast<IAdProvider*>(component.get())) {
            _adProvider = provider;
            break;
        }
    }
    if (_adProvider == nullptr) {
        Dovrak::Utilities::D::LogError("the ad controller has no ad provider beside it", this);
        return;
    }
    _adProvider->Initialize();
}

Dovrak::Engine::Core::HandlerTable AdController::Handlers() const {
    using C = AdController;
    using N = Notification;
    using Dovrak::Engine::Core::Handle;
    // The rows name member functions and no instance, so one constant table serves every
    // controller.
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {N::ShowBanner, Handle<&C::OnShowBanner>},
        {N::HideBanner, Handle<&C::OnHideBanner>},
        {N::ShowInterstitial, Handle<&C::OnShowInterstitial>},
        {N::ShowRewardVideo, Handle<&C::OnShowRewardVideo>},
        {N::ShowMediationDebugger, Handle<&C::OnShowMediationDebugger>},
    });
    return kRows;
}

void AdController::OnShowBanner(Param) {
    if (_adProvider != nullptr) {
        _adProvider->ShowBanner();
    }
}
void AdController::OnHideBanner(Param) {
    if (_adProvider != nullptr) {
        _adProvider->HideBanner();
    }
}
void AdController::OnShowInterstitial(Param) {
    if (_adProvider != nullptr) {
        _adProvider->ShowFS();
    }
}
void AdController::OnShowRewardVideo(Param) {
    // Nothing is returned to the requester: with AdMediationProvider, the outcome arrives as later
    // notifications such as AdRewarded or NoAdsAvailable.
    if (_adProvider != nullptr) {
        _adProvider->ShowRV();
    }
}
void AdController::OnShowMediationDebugger(Param) {
    if (_adProvider != nullptr) {
        _adProvider->ShowDebugger();
    }
}

}  // namespace Brawnex::Scripts::Ads

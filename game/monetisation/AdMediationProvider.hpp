// The one ad provider: owns the connection to the ad network, keeps one
// interstitial and one rewarded video loaded, retries every failure a second
// later without limit, and reports what happens on the bus. Its timers run on
// game time, one per operation: scheduling an operation again replaces its
// pending timer. Without its three credentials (or without a network) the
// service stays off: interstitials show nothing and a rewarded video asked
// for tells the player none is available.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/GameElement.hpp"
#include "game/monetisation/IAdProvider.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/services/AdNetwork.hpp"
#include "platform/core/services/ServiceCredentials.hpp"

namespace Brawnex::Scripts::Ads {

class AdMediationProvider : public Dovrak::Engine::Core::GameElement, public IAdProvider {
public:
    // Set before the scene activates. Either may be null: the service stays off.
    std::shared_ptr<Platform::AdNetwork> adNetwork;
    std::shared_ptr<const Platform::ServiceCredentials> credentials;

    // The AdController initialises the provider; the provider does not start itself.
    void Init() override {}

    void Initialize() override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowFS() override;
    void ShowRV() override;
    void ShowDebugger() override {}

    // The operations that wait on a timer.
    enum class Operation : std::size_t { LoadAds, RequestInterstitial, RequestRV, ShowAd };
    bool IsScheduled(Operation operation) const;
    // Off for want of credentials or of a network.
    bool IsServiceOff() const { return serviceOff_; }

    Platform::Secret sdkKey;
    Platform::Secret interstitialUnit;
    Platform::Secret rvUnit;
    bool areAdsLoaded = false;
    bool isInterstitialLoaded = false;
    bool isRewardVideoLoaded = false;
    bool showInterstitialImmediately = false;

private:
    void RegisterCallbacks();
    void OnSdkInitialised(const std::string& configuration);

    void LoadAdsWithDelay(float seconds);
    void LoadAds();
    void DelayRequestForInterstitial(float seconds);
    void RequestInterstitial();
    void DelayRequestForRewardAd(float seconds);
    void RequestRV();
    void ShowAd();

    void Schedule(Operation operation, float seconds);
    void Cancel(Operation operation);
    Platform::Routine RunAfter(float seconds, Operation operation);

    // Sound off while an ad plays, back to what it was after.
    void MuteForAd();
    void UnmuteAfterAd();

    std::array<Platform::RoutineId, 4> timers_{};
    bool serviceOff_ = false;
    bool muted_ = false;
    float volumeBeforeAd_ = 1;
};

}  // namespace Brawnex::Scripts::Ads

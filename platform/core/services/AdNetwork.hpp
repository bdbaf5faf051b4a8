// The ad network as the game sees it: a key, initialisation, load and show of
// interstitials and rewarded videos per ad unit, a readiness query, and the
// callbacks of what happened. Every call is made on the main thread, and every
// callback reaches the main thread through the runtime's MainThreadQueue, one
// at a time: a network that works on other threads posts them there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/services/ServiceCredentials.hpp"

namespace Platform {

enum class AdFormat : std::int32_t { Interstitial = 0, Rewarded = 1 };

const char* AdFormatName(AdFormat format);

// What the network reports. Each receives the ad unit it is about (the
// initialisation, the network's configuration text). Unset ones are not called.
struct AdNetworkCallbacks {
    using UnitEvent = std::function<void(const std::string& unit)>;
    std::function<void(const std::string& configuration)> initialised;

    UnitEvent interstitialLoaded;
    UnitEvent interstitialLoadFailed;
    UnitEvent interstitialDisplayed;
    UnitEvent interstitialDisplayFailed;
    UnitEvent interstitialClicked;
    UnitEvent interstitialHidden;

    UnitEvent rewardedLoaded;
    UnitEvent rewardedLoadFailed;
    UnitEvent rewardedDisplayed;
    UnitEvent rewardedDisplayFailed;
    // The network's reward label and amount, which the game does not use.
    std::function<void(const std::string& unit, const std::string& label, std::int32_t amount)>
        rewardedRewardEarned;
    UnitEvent rewardedClicked;
    UnitEvent rewardedHidden;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // The account's key; the network keeps it and never prints it.
    virtual void SetSdkKey(const Secret& key) = 0;
    // Replaces every callback.
    virtual void SetCallbacks(AdNetworkCallbacks callbacks) = 0;
    // Starts the network; `initialised` follows.
    virtual void Initialise() = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;
};

}  // namespace Platform

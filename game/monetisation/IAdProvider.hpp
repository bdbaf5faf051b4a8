// What the ad controller asks of an ad provider. The provider owns the
// connection to the ad network; nothing else in the game talks to it.
#pragma once

namespace Brawnex::Scripts::Ads {

class IAdProvider {
public:
    virtual ~IAdProvider() = default;
    virtual void Initialize() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // An interstitial, after the short compliance notice.
    virtual void ShowFS() = 0;
    // A rewarded video, when one is ready.
    virtual void ShowRV() = 0;
    virtual void ShowDebugger() = 0;
};

}  // namespace Brawnex::Scripts::Ads

// The consent flow: decides the privacy law from the locale's country and,
// where that is not enough, from the IP-geolocation service; opens the GDPR
// or CCPA consent screen until consent is given; then hands over to the
// app-tracking step. Decisions are kept in the preferences (GameLauncher).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/launch/GDPRManager.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/services/Geolocation.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

class GameLauncher;
class GDPRView;
class ATTController;

class GDPR3Element : public Platform::Component, public IGDPRElement, public GDPRHandler {
public:
    std::unique_ptr<GDPRManager> _gdprManager;
    bool isTestGDPR = false;
    bool isTestCCPA = false;
    bool isTestRealFlow = false;
    Platform::Ref<GameLauncher> myDataManager;
    Platform::Ref<ATTController> attController;
    bool _isFetching = false;

    // The lists as authored; "IN" joins this element's copy of the zones
    // under isTestRealFlow, so a test switch never outlives its launch.
    static const std::vector<std::string> gdpr_zones;
    static const std::vector<std::string> ccpa_country;
    static const std::vector<std::string> ccpa_states;

    // The device locale's region code ("DE"), empty when it has none.
    std::string localeRegion;
    // Null: no geolocation (every request fails, as without network).
    std::shared_ptr<const Platform::GeolocationService> geolocation;
    int geolocationTries = 3;           // per launch, at least 1
    float geolocationRetrySeconds = 1;  // the first wait between tries; doubled after each
    // Opens the consent screen of a law ("GDPR/GDPRCanvas" or
    // "GDPR/CCPACanvas"); null when it cannot be loaded.
    std::function<GDPRView*(bool ccpa)> openConsentScreen;

    void Initialize() override;
    void ShowGDPR() override;
    void GrantGDPRConsent() override;

    // The law decision, in its two halves.
    void ShowGDPRPopUp();
    void ShowCCPAPopUp();

    // The screen open now, if any.
    GDPRView* OpenScreen() const { return screen_.Get(); }
    int GeolocationAttempts() const { return attempts_; }

private:
    void OnGDPRApproved();
    void RequestLocation();
    void OnLocation(const Platform::GeolocationResult& result);
    Platform::Routine RetryAfter(float seconds);
    void OpenScreenFor(bool ccpa);

    Platform::Ref<GDPRView> screen_;
    std::vector<std::string> zones_;
    bool approved_ = false;
    int attempts_ = 0;
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated

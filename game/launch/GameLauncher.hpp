// The loading scene's entry: starts the cloud suite and the progress bar, and
// holds the launch's stored decisions (law, country, region, consent, the
// app-tracking step) as properties over the platform's preferences.
#pragma once

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace Platform {
class Preferences;
}

namespace Brawnex::Scripts::LoadingSceneRelated {

class RemoteConfigScript;
class AsyncSceneLoad;

class GameLauncher : public Platform::Component {
public:
    Platform::Ref<RemoteConfigScript> remoteConfigScript;
    Platform::Ref<AsyncSceneLoad> sceneLoader;

    std::string GDPRLaw() const;
    void SetGDPRLaw(std::string_view law);
    std::string UserCountryCode() const;
    void SetUserCountryCode(std::string_view code);
    std::string UserRegionCode() const;
    void SetUserRegionCode(std::string_view code);
    // Granted only when the stored integer is exactly 1.
    bool IsGDPRGranted() const;
    void SetIsGDPRGranted(int value);
    bool IsAppTrackingShown() const;
    void SetIsAppTrackingShown(int value);

protected:
    void Start() override;

private:
    Platform::Preferences& Prefs() const;
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated

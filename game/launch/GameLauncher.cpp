/*
 * Keeps the launch's decisions in the platform's preferences and nowhere else: the getters and
 * setters go straight to the store, with no cached copy to keep in step. When the scene starts,
 * the scene loader is held back first and the cloud script is started second.
 */
#include "game/launch/GameLauncher.hpp"

#include "game/launch/AsyncSceneLoad.hpp"
#include "game/launch/PrivacyLaw.hpp"
#include "game/launch/RemoteConfigScript.hpp"
#include "platform/core/Preferences.hpp"
#include "platform/core/Runtime.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

Platform::Preferences& GameLauncher::Prefs() const {
    return GetRuntime().GetPreferences();
}

std::string GameLauncher::GDPRLaw() const {
    return Prefs().GetString(PrefKeys::GDPRLaw);
}
void GameLauncher::SetGDPRLaw(std::string_view law) {
    Prefs().SetString(PrefKeys::GDPRLaw, law);
}
std::string GameLauncher::UserCountryCode() const {
    return Prefs().GetString(PrefKeys::UserCountryCode);
}
void GameLauncher::SetUserCountryCode(std::string_view code) {
    Prefs().SetString(PrefKeys::UserCountryCode, code);
}
std::string GameLauncher::UserRegionCode() const {
    return Prefs().GetString(PrefKeys::UserRegionCode);
}
void GameLauncher::SetUserRegionCode(std::string_view code) {
    Prefs().SetString(PrefKeys::UserRegionCode, code);
}
bool GameLauncher::IsGDPRGranted() const {
    return Prefs().GetInt(PrefKeys::IsGDPRGranted) == 1;
}
void GameLauncher::SetIsGDPRGranted(int value) {
    Prefs().SetInt(PrefKeys::IsGDPRGranted, value);
}
bool GameLauncher::IsAppTrackingShown() const {
    // Like consent, this step counts as done only at exactly 1; a stored 0 or 2 reads as not
    // shown.
    return Prefs().GetInt(PrefKeys::IsAppTrackingShown) == 1;
}
void GameLauncher::SetIsAppTrackingShown(int value) {
    Prefs().SetInt(PrefKeys::IsAppTrackingShown, value);
}

void GameLauncher::Start() {
    if (AsyncSceneLoad* loader = sceneLoader.Get(); loader != nullptr) {
        // This must come before StartGame, which can let the loader go at once when there is no
        // cloud service; clearing the flag afterwards could undo that release.
        loader->isGameReadyToSwitchScene = false;
    }
    if (RemoteConfigScript* script = remoteConfigScript.Get(); script != nullptr) {
        script->StartGame();
    }
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated

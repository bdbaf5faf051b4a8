#include "game/launch/GDPRManager.hpp"

#include "game/launch/PrivacyLaw.hpp"
#include "platform/core/Preferences.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

void GDPRManager::GrantConsent() {
    // Preferences write through to their file on every change.
    preferences_.SetInt(PrefKeys::SdkBundleAgreement, 1);
    userState = 0;
    if (handler != nullptr) {
        handler->GrantGDPRConsent();
    }
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated

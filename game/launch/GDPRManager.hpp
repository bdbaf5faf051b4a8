// The consent manager: records the player's consent in the preferences and
// hands it to whoever asked for it (the consent element).
#pragma once

#include "platform/core/Ref.hpp"

namespace Platform {
class Preferences;
}

namespace Brawnex::Scripts::LoadingSceneRelated {

// Told when the player has given consent.
class GDPRHandler {
public:
    virtual ~GDPRHandler() = default;
    virtual void GrantGDPRConsent() = 0;
};

class GDPRManager {
public:
    explicit GDPRManager(Platform::Preferences& preferences) : preferences_(preferences) {}

    int userState = -1;              // 0 once consent was given
    GDPRHandler* handler = nullptr;  // not owned; the element that shows the screen

    // Stores "sdkbundle_gdpr_agreement" = 1 (saved at once), then tells the handler.
    void GrantConsent();

private:
    Platform::Preferences& preferences_;
};

// What the consent controller drives.
class IGDPRElement {
public:
    virtual ~IGDPRElement() = default;
    virtual void Initialize() = 0;
    virtual void ShowGDPR() = 0;
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated

/*
 * Start looks for a GDPR3Element on its own object and calls its Initialize; without one it logs
 * an error and starts no consent flow.
 */
#include "game/launch/GDPRController.hpp"

#include "game/launch/GDPR3Element.hpp"
#include "platform/core/Log.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

void GDPRController::Start() {
    _gdprElement = GetComponent<GDPR3Element>();
    if (_gdprElement == nullptr) {
        Platform::Log::Error("Consent: no consent element beside the GDPRController");
        return;
    }
    _gdprElement->Initialize();
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated

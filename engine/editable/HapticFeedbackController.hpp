// Turns the haptic notifications into vibrations of their kind, while the
// player has vibration switched on.
#pragma once

#include "engine/core/Controller.hpp"
#include "engine/editable/HapticPulse.hpp"

namespace Dovrak::Engine::Editable {

class HapticFeedbackController : public Core::Controller {
public:
    HapticFeedbackController() { type = Core::ControllerType::HapticFeedbackController; }

    // Scene data: strength and duration of each kind.
    HapticPulses pulses{};

    // One pulse of that kind on the runtime's haptic device.
    void PlayHaptic(HapticKind kind);
    // One plain vibration; nothing in the game asks for it.
    void AddToAndroidManifest();

    Core::HandlerTable Handlers() const override;

private:
    template <HapticKind Kind>
    void OnHaptic(const Core::NotificationParam*);
};

}  // namespace Dovrak::Engine::Editable

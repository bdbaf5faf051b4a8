// Keeps the settings switches and the saved settings (vibration, sound
// effects, music) in step: the switches are set from the save once it is
// loaded, and every switch change is written back to the save.
#pragma once

#include <vector>

#include "engine/core/Controller.hpp"
#include "engine/editable/ToggleStatus.hpp"
#include "engine/editable/ToggleType.hpp"
#include "platform/core/Ref.hpp"

namespace Dovrak::UIPresets {
class ToggleSwitch;
}

namespace Dovrak::Engine::Editable {

class ToggleHandler : public Core::Controller {
public:
    ToggleHandler() { type = Core::ControllerType::ToggleHandler; }

    // Scene data.
    std::vector<Platform::Ref<UIPresets::ToggleSwitch>> toggles;

    // Sets every Vibration, SFX and Music switch from the saved setting, with
    // its notification, so each setting is written back (and marked changed).
    void SetToggles();
    // Writes the setting of that switch type; other types are ignored.
    void ToggleOnOff(ToggleType toggleType, ToggleStatus status);

    // GameLoaded sets the switches; ToggleOn / ToggleOff carry the switch type
    // in their first integer.
    Core::HandlerTable Handlers() const override;

private:
    void OnGameLoaded(const Core::NotificationParam*) { SetToggles(); }
    template <ToggleStatus Status>
    void OnToggle(const Core::NotificationParam* param);
};

}  // namespace Dovrak::Engine::Editable

// The one place where presses become notifications: every button hands its
// ButtonType here, so features only ever react to notifications. While the
// game is paused a press is dropped whole (no ButtonPressed, no haptic).
#pragma once

#include <cstdint>

#include "engine/core/Controller.hpp"
#include "engine/editable/ButtonType.hpp"

namespace Dovrak::Engine::Editable {

struct ButtonAction;

class ButtonController : public Core::Controller {
public:
    ButtonController() { type = Core::ControllerType::ButtonController; }

    // Sends ButtonPressed and then the button's own notifications. Without a
    // hub, or while the game is paused, does nothing.
    void OnButtonPressed(ButtonType button);
    void HandleButtonPressed(ButtonType button) { OnButtonPressed(button); }
    // Sends OpenPopUp with `popUpType` as the first integer.
    void OpenPopUp(std::int32_t popUpType);

    // ButtonPressed answers with the heavy haptic; PressedButton presses the
    // ButtonType in its first integer; the tapper notifications press their tapper.
    Core::HandlerTable Handlers() const override;

private:
    void OnButtonPressedHaptic(const Core::NotificationParam*);
    void OnPressedButton(const Core::NotificationParam* param);
    template <ButtonType Button>
    void OnTapped(const Core::NotificationParam*) {
        OnButtonPressed(Button);
    }
    void Perform(const ButtonAction& action, Core::ApplicationGame& app);
    // Writes the time-travel offer of the rewarded video; false without a current level.
    bool SetTimeTravelOffer(Core::ApplicationGame& app);
};

}  // namespace Dovrak::Engine::Editable

/*
 * Turns a click on a tapper's button into a TapperTapped notification, and lets other code run the
 * tap's scene event. These are separate routes: the listener set up in Start notifies the app
 * without calling OnTap, while PressTapper calls OnTap without notifying.
 */
#include "game/views/TapperPress.hpp"

#include <cstdint>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;

void TapperPress::OnTap() {
    if (eventOnTap) {
        eventOnTap();
    }
}

void TapperPress::Start() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        Dovrak::Utilities::D::LogError("the tapper press has no button", this);
        return;
    }
    // The button may outlive this component: the token ends the listener with it.
    listener_ = button->AddListener([self = Platform::Ref<TapperPress>(this)] {
        const TapperPress* press = self.Get();
        Dovrak::Engine::Core::ApplicationGame* app = App();
        // A click that arrives once the component or the app is gone is dropped.
        if (press == nullptr || app == nullptr) {
            return;
        }
        // The parameter lives on the stack and Notify gets its address, so a handler must not keep
        // that pointer after it returns.
        NotificationParam param(Mode::intData);
        param.intData.Add(static_cast<std::int32_t>(press->type));
        app->Notify(Notification::TapperTapped, &param);
    });
}

void TapperPressHandler::PressTapper() {
    if (TapperPress* target = press.Get()) {
        target->OnTap();
    }
}

void TapperPressHandler::PressTapperAutomatic(float /*seconds*/) {
    if (auto* effect = buttonPressEffect.Get()) {
        effect->isControlledExternally = true;
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

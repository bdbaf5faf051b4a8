/*
 * Links a platform button to the button controller: Awake finds the button, Start subscribes to
 * its clicks and OnDestroy ends the subscription.
 */
#include "engine/editable/ButtonScript.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/ButtonController.hpp"

namespace Dovrak::Engine::Editable {

void ButtonScript::Awake() {
    button = GetComponent<Platform::Button>();
}

void ButtonScript::Start() {
    Platform::Button* target = button.Get();
    if (target == nullptr) {
        Utilities::D::LogError("ButtonScript has no button on its object", this);
        return;
    }
    // The lambda captures `this`, so the subscription must be reset before the script is gone.
    listener_ = target->AddListener([this] { OnClick(); });
}

void ButtonScript::OnDestroy() {
    listener_.Reset();
}

void ButtonScript::OnClick() const {
    Core::ApplicationGame* app = App();
    if (app == nullptr) {
        return;
    }
    // Looked up at each click, not cached; the cast also gives null for a controller of another
    // class.
    if (auto* controller = dynamic_cast<ButtonController*>(
            app->GetController(Core::ControllerType::ButtonController));
        controller != nullptr) {
        controller->OnButtonPressed(type);
    }
}

}  // namespace Dovrak::Engine::Editable

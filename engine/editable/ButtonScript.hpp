// Sits on every button of the interface and hands the button's ButtonType to
// the scene's button controller when it is clicked. A scene without a button
// controller ignores the click.
#pragma once

#include "engine/core/GameElement.hpp"
#include "engine/editable/ButtonType.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Ref.hpp"

namespace Dovrak::Engine::Editable {

class ButtonScript : public Core::GameElement {
public:
    // Set in the scene data; read at each click.
    ButtonType type = ButtonType::None;
    // The button on the same object, found when this component wakes (so the
    // button must be added to the object first).
    Platform::Ref<Platform::Button> button;

protected:
    void Awake() override;
    // Adds the click listener; the button script does not run Init.
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick() const;

    // The button may outlive this script; its listener must not call into it.
    Platform::Subscription listener_;
};

}  // namespace Dovrak::Engine::Editable

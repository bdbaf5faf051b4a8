// A tapper button's press: each click says which tapper was tapped
// (TapperTapped, integer 0 = the tapper type), and the scene may hang an
// extra event on the tap. The handler lets a view press the tapper itself.
#pragma once

#include <functional>

#include "engine/core/GameElement.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Subscription.hpp"
#include "ui_presets/ButtonPressEffect.hpp"

namespace Brawnex::Scripts::ViewRelated {

class TapperPress : public Dovrak::Engine::Core::GameElement {
public:
    Dovrak::IdleGameEngine::TapperType type{};
    std::function<void()> eventOnTap;  // scene data; may be empty

    // Runs the scene's event of a tap, when there is one.
    void OnTap();

protected:
    // Listens to the button on the same object; a missing button is logged.
    void Start() override;

private:
    Platform::Subscription listener_;
};

class TapperPressHandler : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<TapperPress> press;
    Platform::Ref<Dovrak::UIPresets::ButtonPressEffect> buttonPressEffect;

    // The tap's scene event, as a press of the button would run it.
    void PressTapper();
    // Hands the press look over to whoever presses for `seconds`.
    void PressTapperAutomatic(float seconds);
};

}  // namespace Brawnex::Scripts::ViewRelated

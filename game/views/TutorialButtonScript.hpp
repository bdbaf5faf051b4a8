// Turns a press of a tutorial button into TutorialButtonPressed, so the
// tutorial counts it.
#pragma once

#include "engine/core/GameElement.hpp"
#include "game/data/TutorialElement.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Ref.hpp"

namespace Brawnex::Scripts::TutorialRelated {

class TutorialButtonScript : public Dovrak::Engine::Core::GameElement {
public:
    // Sent as integer 0 of every press.
    Data::TutorialType type = Data::TutorialType::None;
    // The button on the same object, looked up when the component is created.
    Platform::Ref<Platform::Button> button;

protected:
    void Awake() override;
    // Adds the click listener; a missing button is logged.
    void Start() override;

private:
    Platform::Subscription listener_;  // the button may outlive this script
};

}  // namespace Brawnex::Scripts::TutorialRelated

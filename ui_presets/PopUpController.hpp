// The preset pop-ups: at most one small pop-up of a preset type at a time,
// over a shared dimming backdrop. Separate from the game's own pop-up registry.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Controller.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::UIPresets {

enum class PopUpType : std::int32_t { Settings = 0, Store = 1 };

struct PopUp {
    PopUpType type = PopUpType::Settings;
    Platform::Ref<Platform::SceneObject> popUp;
};

class PopUpController : public Engine::Core::Controller {
public:
    PopUpController() { type = Engine::Core::ControllerType::PopUpController; }

    Platform::Ref<Platform::SceneObject> bgPanel;
    std::vector<PopUp> popUps;
    Platform::Ref<Platform::SceneObject> currentPopUp;

    Engine::Core::HandlerTable Handlers() const override;

private:
    // Hides every preset pop-up, then shows the one of the type in the first integer.
    void OnOpenPopUp(const Engine::Core::NotificationParam* param);
    void OnClosePopUp(const Engine::Core::NotificationParam*);
};

}  // namespace Dovrak::UIPresets

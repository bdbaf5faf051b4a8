// One preset pop-up at a time, with its "popUpShow" entrance.
#include "ui_presets/PopUpController.hpp"

#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "platform/core/Scene.hpp"

namespace Dovrak::UIPresets {

using Engine::Core::Notification;

Engine::Core::HandlerTable PopUpController::Handlers() const {
    using C = PopUpController;
    using Engine::Core::Handle;
    static constexpr auto kRows = Engine::Core::HandlerRows<C>({
        {Notification::OpenPopUp, Handle<&C::OnOpenPopUp>},
        {Notification::ClosePopUp, Handle<&C::OnClosePopUp>},
    });
    return kRows;
}

void PopUpController::OnOpenPopUp(const Engine::Core::NotificationParam* param) {
    for (const PopUp& entry : popUps) {
        if (entry.popUp) {
            Engine::Core::Hide(entry.popUp.Get());
        }
    }
    const bool hasType = param != nullptr && param->intData.IsPresent() && !param->intData.empty();
    currentPopUp = nullptr;
    for (const PopUp& entry : popUps) {
        if (hasType && static_cast<std::int32_t>(entry.type) == param->intData[0]) {
            currentPopUp = entry.popUp;
            break;
        }
    }
    if (Platform::SceneObject* shown = currentPopUp.Get()) {
        Engine::Core::Show(bgPanel.Get());
        Engine::Core::Show(shown);
        shown->GetScene().GetAnimations().Restart(*shown, "popUpShow");
    }
}

void PopUpController::OnClosePopUp(const Engine::Core::NotificationParam*) {
    if (Platform::SceneObject* shown = currentPopUp.Get()) {
        Engine::Core::Hide(shown);
        shown->localScale = {0, 0, 0};
    }
    Engine::Core::Hide(bgPanel.Get());
}

}  // namespace Dovrak::UIPresets

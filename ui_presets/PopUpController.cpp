// One preset pop-up at a time, with its "popUpShow" entrance.
#include "ui_presets/PopUpController.hpp"

#include <string>
#include <string_view>

#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace Dovrak::UIPresets {

using Engine::Core::Notification;

namespace {
// Answers the open and close notifications by switching preset pop-ups and their shared backdrop.
// An open hides every entry, looks up the requested type and plays the entrance under this name; a
// close hides the current pop-up and shrinks it to zero. The two depend on each other: after a
// close, only an entrance that scales back up makes the pop-up visible again.
constexpr std::string_view kShowAnimation = "popUpShow";
}  // namespace

Engine::Core::HandlerTable PopUpController::Handlers() const {
    using C = PopUpController;
    using Engine::Core::Handle;
    // Static, so the rows outlive the call that returns them.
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
    // Guards the read of the first integer below. Without a type nothing matches, and the request
    // only hides the pop-ups.
    const bool hasType = param != nullptr && param->intData.IsPresent() && !param->intData.empty();
    currentPopUp = nullptr;
    for (const PopUp& entry : popUps) {
        if (hasType && static_cast<std::int32_t>(entry.type) == param->intData[0]) {
            // The first entry of a type wins if the list holds duplicates.
            currentPopUp = entry.popUp;
            break;
        }
    }
    if (Platform::SceneObject* shown = currentPopUp.Get()) {
        Engine::Core::Show(bgPanel.Get());
        Engine::Core::Show(shown);
        Platform::Scene& scene = shown->GetScene();
        // A result of 0 means nothing of that name was restarted. The tween added below carries
        // the name, so the next opening finds it here and adds no second one.
        if (scene.GetAnimations().Restart(*shown, kShowAnimation) == 0) {
            // A close leaves the pop-up at scale zero: without an entrance of
            // its own it would open invisible, so it gets the standard one.
            Platform::TweenSpec grow;
            grow.property = Platform::TweenProperty::Scale;
            grow.from = {0, 0, 0};
            grow.to = {1, 1, 1};
            grow.duration = 0.3f;
            grow.ease = Platform::Ease::OutBack;
            grow.clock = Platform::TweenClock::Real;  // opens while the game is paused too
            grow.autoPlay = false;
            // With autoPlay off the new tween has to be started explicitly.
            scene.GetTweens().Add(*shown, std::string(kShowAnimation), grow).Restart();
        }
    }
}

// currentPopUp is kept, so a repeated close hides the same pop-up again. The backdrop is hidden
// even when no pop-up is current.
void PopUpController::OnClosePopUp(const Engine::Core::NotificationParam*) {
    if (Platform::SceneObject* shown = currentPopUp.Get()) {
        Engine::Core::Hide(shown);
        shown->localScale = {0, 0, 0};
    }
    Engine::Core::Hide(bgPanel.Get());
}

}  // namespace Dovrak::UIPresets

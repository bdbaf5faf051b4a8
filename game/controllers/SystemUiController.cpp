/*
 * Writes the saved version into a text label on VersionUpdated and hides the label on GameLoaded
 * when no version has been written for that load.
 */
#include "game/controllers/SystemUiController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;

Dovrak::Engine::Core::HandlerTable SystemUiController::Handlers() const {
    using C = SystemUiController;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::GameLoaded, Handle<&C::OnGameLoaded>},
        {Notification::VersionUpdated, Handle<&C::OnVersionUpdated>},
    });
    return kRows;
}

void SystemUiController::OnGameLoaded(const Dovrak::Engine::Core::NotificationParam*) {
    Platform::TextLabel* label = versionText.Get();
    // If VersionUpdated came first, the label stays visible. The flag is then cleared, so the next
    // load hides it again unless its version also comes first.
    if (!isVersionShown_) {
        Dovrak::Engine::Core::Hide(label != nullptr ? &label->GetSceneObject() : nullptr);
    }
    isVersionShown_ = false;
}

void SystemUiController::OnVersionUpdated(const Dovrak::Engine::Core::NotificationParam*) {
    Platform::TextLabel* label = versionText.Get();
    if (label != nullptr) {
        label->text = "v" + App()->GetLevelData()->Version();
    }
    Dovrak::Engine::Core::Show(label != nullptr ? &label->GetSceneObject() : nullptr);
    // Tells an OnGameLoaded that arrives after this call to leave the label visible.
    isVersionShown_ = true;
}

}  // namespace Brawnex::Scripts::ControllerRelated

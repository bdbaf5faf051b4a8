#include "game/controllers/SystemUiController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;

void SystemUiController::OnNotificationReceived(
    Notification notification, const Dovrak::Engine::Core::NotificationParam* /*param*/) {
    Platform::TextLabel* label = versionText.Get();
    Platform::SceneObject* object = label != nullptr ? &label->GetSceneObject() : nullptr;
    switch (notification) {
        case Notification::GameLoaded:
            if (!isVersionShown_) {
                Dovrak::Engine::Core::Hide(object);
            }
            isVersionShown_ = false;
            break;
        case Notification::VersionUpdated:
            if (label != nullptr) {
                label->text = "v" + App()->GetLevelData()->Version();
            }
            Dovrak::Engine::Core::Show(object);
            isVersionShown_ = true;
            break;
        default:
            break;
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated

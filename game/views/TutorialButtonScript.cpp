/*
 * Finds the button on its own object in Awake and listens to it in Start, so the lookup has to
 * come first. Each press is sent on with the script's type, read at that moment, so a type changed
 * later still counts. With no button, nothing is listened to.
 */
#include "game/views/TutorialButtonScript.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"

namespace Brawnex::Scripts::TutorialRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;

void TutorialButtonScript::Awake() {
    button = GetComponent<Platform::Button>();
}

void TutorialButtonScript::Start() {
    Platform::Button* target = button.Get();
    if (target == nullptr) {
        Dovrak::Utilities::D::LogError("the tutorial button has no button", this);
        return;
    }
    // The button may outlive this script: the token ends the listener with it.
    listener_ = target->AddListener([self = Platform::Ref<TutorialButtonScript>(this)] {
        const TutorialButtonScript* script = self.Get();
        Dovrak::Engine::Core::ApplicationGame* app = App();
        // Either may be gone when the press arrives; it is then dropped.
        if (script == nullptr || app == nullptr) {
            return;
        }
        NotificationParam param(Mode::intData);
        param.intData.Add(static_cast<std::int32_t>(script->type));
        app->Notify(Notification::TutorialButtonPressed, &param);
    });
}

}  // namespace Brawnex::Scripts::TutorialRelated

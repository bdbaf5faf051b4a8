/*
 * Keeps one paused flag and broadcasts each request to set it, whether the request comes as a
 * direct call or through the handler rows.
 */
#include "engine/core/PauseResumeController.hpp"

#include "engine/core/ApplicationGame.hpp"

namespace Dovrak::Engine::Core {

void PauseResumeController::Pause() {
    // Set before the notification, so a handler that asks IsPaused() during delivery already sees
    // true.
    isPaused = true;
    App()->Notify(Notification::GamePaused);
}

void PauseResumeController::Resume() {
    isPaused = false;
    App()->Notify(Notification::GameResumed);
}

void PauseResumeController::TogglePauseStatus() {
    if (isPaused) {
        Resume();
    } else {
        Pause();
    }
}

HandlerTable PauseResumeController::Handlers() const {
    using C = PauseResumeController;
    static constexpr auto kRows = HandlerRows<C>({
        {Notification::PauseGame, Handle<&C::OnPauseGame>},
        {Notification::ResumeGame, Handle<&C::OnResumeGame>},
        {Notification::PauseResumeToggle, Handle<&C::OnPauseResumeToggle>},
    });
    return kRows;
}

}  // namespace Dovrak::Engine::Core

/*
 * Turns pause requests into a stored flag and an announcement. Requests arrive as notifications or
 * direct calls, and both end in Pause or Resume, which notify even when the state is unchanged.
 */
#include "engine/core/PauseResumeController.hpp"

#include "engine/core/ApplicationGame.hpp"

namespace Dovrak::Engine::Core {

void PauseResumeController::Pause() {
    // Set before the notify, so that a handler run during that call already reads the new state.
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

void PauseResumeController::OnNotificationReceived(Notification notification,
                                                   const NotificationParam* /*param*/) {
    switch (notification) {
        case Notification::PauseGame:
            Pause();
            break;
        case Notification::ResumeGame:
            Resume();
            break;
        case Notification::PauseResumeToggle:
            TogglePauseStatus();
            break;
        // GamePaused and GameResumed end here too, so the controller's own announcements cannot
        // set off another round.
        default:
            break;
    }
}

}  // namespace Dovrak::Engine::Core

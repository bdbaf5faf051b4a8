// The game's own paused flag, set by screens while they change. It pauses
// nothing by itself: input handlers consult it through the hub.
#pragma once

#include "engine/core/Controller.hpp"

namespace Dovrak::Engine::Core {

class PauseResumeController : public Controller {
public:
    PauseResumeController() { type = ControllerType::PauseResumeController; }

    bool IsPaused() const { return isPaused; }
    void Pause();
    void Resume();
    void TogglePauseStatus();

    // The game starts unpaused: resumes (and announces it) at start.
    void Init() override { Resume(); }
    HandlerTable Handlers() const override;

private:
    void OnPauseGame(const NotificationParam*) { Pause(); }
    void OnResumeGame(const NotificationParam*) { Resume(); }
    void OnPauseResumeToggle(const NotificationParam*) { TogglePauseStatus(); }

    bool isPaused = false;
};

}  // namespace Dovrak::Engine::Core

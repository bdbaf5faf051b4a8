// Runs the tutorial: the fixed sequence of steps of a first session and the
// one-off steps that certain notifications bring up. It knows no step by
// name; everything step-specific comes from the elements of TutorialData.
#pragma once

#include <vector>

#include "engine/core/Controller.hpp"
#include "game/data/TutorialElement.hpp"

namespace Brawnex::Scripts::TutorialRelated {

class TutorialController : public Dovrak::Engine::Core::Controller {
public:
    TutorialController() { type = Dovrak::Engine::Core::ControllerType::TutorialController; }

    // GameLoaded, StartTutorial and TutorialButtonPressed (integer 0: the
    // TutorialType; a press without it is ignored), and every notification
    // that the steps of the tutorial data name as their trigger. Taken from the
    // data at the first look (the first delivery) and again when the tutorial
    // starts.
    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    bool HearsEverything() const override { return false; }

private:
    using TutorialType = Data::TutorialType;

    // Every handled notification: first the event steps it brings up, then
    // the controller's own work for GameLoaded, StartTutorial and the presses.
    void OnNotification(Dovrak::Engine::Core::Notification notification,
                        const Dovrak::Engine::Core::NotificationParam* param);
    // Takes the triggers from the data again and, when the handlers change,
    // has the bus look them up again.
    void RefreshHandlers() const;

    void ShowEventTutorials(Dovrak::Engine::Core::Notification notification);
    void SkipAllTutorials();
    void StartTutorial();
    void SetUpAllTutorials();
    void CheckForEnd();
    void StartNextTutorial();
    void ShowTutorial(TutorialType tutorialType);
    void HideTutorial(TutorialType tutorialType);
    void OnTutorialButtonPressed(TutorialType tutorialType);
    void WaitBeforeEnding(TutorialType tutorialType);
    void FinishTutorial(TutorialType tutorialType);
    void CollectEventNotifications() const;
    Dovrak::Engine::Core::BuiltHandlerRows BuildHandlers() const;

    // The notifications the steps listen for, taken from the scene data when the
    // tutorial starts (or at the first look at the handlers): they and the
    // controller's own three are the notifications it handles. Kept by the
    // const Handlers(), which takes them at its first call.
    mutable std::vector<Dovrak::Engine::Core::Notification> eventNotifications_;
    mutable bool eventNotificationsCollected_ = false;
    mutable Dovrak::Engine::Core::BuiltHandlerRows handlers_;
};

}  // namespace Brawnex::Scripts::TutorialRelated

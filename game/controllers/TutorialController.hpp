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

    // Handles GameLoaded, StartTutorial and TutorialButtonPressed (integer 0:
    // the TutorialType), and first checks every notification against the
    // event steps. A press without that integer is ignored.
    void OnNotificationReceived(Dovrak::Engine::Core::Notification notification,
                                const Dovrak::Engine::Core::NotificationParam* param) override;

private:
    using TutorialType = Data::TutorialType;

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
    void CollectEventNotifications();

    // The notifications the steps listen for, taken from the scene data when the
    // tutorial starts (or at the first notification): almost every notification
    // is none of them, and one look here spares the lookups by step.
    std::vector<Dovrak::Engine::Core::Notification> eventNotifications_;
    bool eventNotificationsCollected_ = false;
};

}  // namespace Brawnex::Scripts::TutorialRelated

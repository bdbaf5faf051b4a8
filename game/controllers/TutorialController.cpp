/*
 * Drives tutorial steps from notifications: each one handled first brings up the event steps it
 * triggers, then starts the tutorial, skips it or counts a press. A shown step collects presses up
 * to its required count, may wait a while, and is then finished, which hides it and leads to the
 * next one. Progress flags live in the level data and the steps in TutorialData, so the methods
 * pass on a TutorialType and look the element up again. Sending a notification runs other handlers
 * in between, which is why the end flags are set before sending.
 */
#include "game/controllers/TutorialController.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::TutorialRelated {

using Data::TutorialData;
using Data::TutorialElement;
using Data::TutorialOccurenceType;
using Data::TutorialType;
using Dovrak::Engine::Core::Hide;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Engine::Core::Show;
using Dovrak::Utilities::D;

namespace {

// Copies are sent, not the element's own list: a handler of one of them may
// change the tutorial data while the list is being walked.
void SendAll(std::vector<Notification> notifications) {
    for (const Notification n : notifications) {
        Dovrak::Engine::Core::GameElement::App()->Notify(n);
    }
}

// An empty list counts as complete, so data without sequential steps passes the first test of
// CheckForEnd at once.
bool AllComplete(TutorialData& data, const std::vector<TutorialType>& types) {
    for (const TutorialType t : types) {
        if (!data.IsTutorialComplete(t)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// While there is no tutorial data the flag stays false, so each call tries the collection again;
// afterwards the stored table is returned without a new walk.
Dovrak::Engine::Core::HandlerTable TutorialController::Handlers() const {
    if (!eventNotificationsCollected_) {
        RefreshHandlers();
    }
    return handlers_.Table();
}

Dovrak::Engine::Core::BuiltHandlerRows TutorialController::BuildHandlers() const {
    using Dovrak::Engine::Core::Handle;
    // All rows share one entry point, which receives the notification itself, so a trigger added
    // in the data needs no method of its own.
    constexpr auto invoke = Handle<&TutorialController::OnNotification>.invoke;
    Dovrak::Engine::Core::BuiltHandlerRows rows;
    for (const Notification n : {Notification::GameLoaded, Notification::StartTutorial,
                                 Notification::TutorialButtonPressed}) {
        rows.Add(n, invoke);
    }
    for (const Notification n : eventNotifications_) {
        rows.Add(n, invoke);
    }
    return rows;
}

void TutorialController::RefreshHandlers() const {
    // Without the data there are no steps: only the controller's own three,
    // and the triggers are taken once the data is there.
    if (App() != nullptr && App()->GetTutorialData() != nullptr) {
        CollectEventNotifications();
    }
    Dovrak::Engine::Core::BuiltHandlerRows rows = BuildHandlers();
    if (rows == handlers_) {
        return;
    }
    // An empty old table means that no rows were handed out yet, as in the first call from
    // Handlers(), which returns the new table itself. When a filled table is replaced,
    // HandlersChanged comes after the assignment so that a lookup made from inside it gets the new
    // rows.
    const bool lookedUp = !handlers_.Table().empty();
    handlers_ = std::move(rows);
    if (lookedUp && App() != nullptr) {
        App()->GetAllControllers().HandlersChanged();
    }
}

void TutorialController::OnNotification(Notification notification, const NotificationParam* param) {
    // A scene without tutorial data or level data runs no tutorial.
    if (App()->GetTutorialData() == nullptr || App()->GetLevelData() == nullptr) {
        return;
    }
    ShowEventTutorials(notification);
    // Event steps were already shown above, also for the three notifications below, since a step
    // may name one of them as its trigger.
    switch (notification) {
        case Notification::GameLoaded:
            if (App()->GetLevelData()->disableSequentialTutorials) {
                SkipAllTutorials();
            }
            break;
        case Notification::StartTutorial:
            StartTutorial();
            break;
        case Notification::TutorialButtonPressed:
            if (param != nullptr && !param->intData.empty()) {
                OnTutorialButtonPressed(static_cast<TutorialType>(param->intData[0]));
            }
            break;
        default:
            break;
    }
}

void TutorialController::ShowEventTutorials(Notification notification) {
    if (!eventNotificationsCollected_) {
        RefreshHandlers();
    }
    if (std::find(eventNotifications_.begin(), eventNotifications_.end(), notification) ==
        eventNotifications_.end()) {
        return;
    }
    TutorialData& data = *App()->GetTutorialData();
    // By index and by value: showing a step sends notifications, whose
    // handlers run before the walk goes on.
    for (std::size_t i = 0; i < data.eventTutorials.size(); ++i) {
        const TutorialType t = data.eventTutorials[i];
        const TutorialElement* e = data.GetCorrectElement(t);
        // A step comes up again at each repeat of its trigger until it is complete. Steps with the
        // same trigger are shown one after the other in list order.
        if (e != nullptr && !e->isComplete && e->eventNotification == notification) {
            ShowTutorial(t);
        }
    }
}

void TutorialController::SkipAllTutorials() {
    TutorialData& data = *App()->GetTutorialData();
    for (const auto* list : {&data.sequentialTutorials, &data.eventTutorials}) {
        for (const TutorialType t : *list) {
            if (TutorialElement* e = data.GetCorrectElement(t); e != nullptr) {
                e->isComplete = true;
            }
        }
    }
    auto& level = *App()->GetLevelData();
    // With both flags set, a later StartTutorial shows no sequential step and CheckForEnd sends no
    // finish notifications.
    level.SetIsSequentialTutorialsOver(true);
    level.SetIsTutorialOver(true);
    D::Log("------------------Calling MuscleIntroductionComplete----------------------");
    App()->Notify(Notification::MuscleIntroductionComplete);
}

// Gathers each trigger once, so two steps waiting for the same notification give one row. The list
// is cleared first because StartTutorial collects again, and the flag is set even for an empty
// result, so Handlers() does not repeat the walk.
void TutorialController::CollectEventNotifications() const {
    eventNotifications_.clear();
    for (const TutorialElement& e : App()->GetTutorialData()->tutorialElements) {
        if (e.eventNotification != Notification::None &&
            std::find(eventNotifications_.begin(), eventNotifications_.end(),
                      e.eventNotification) == eventNotifications_.end()) {
            eventNotifications_.push_back(e.eventNotification);
        }
    }
    eventNotificationsCollected_ = true;
}

// Objects are first put into the state that fits the progress so far; a step shown before that
// would have its objects hidden again. CheckForEnd must come before the test, as it may close the
// sequence.
void TutorialController::StartTutorial() {
    RefreshHandlers();
    SetUpAllTutorials();
    CheckForEnd();
    if (!App()->GetLevelData()->IsSequentialTutorialsOver()) {
        StartNextTutorial();
    }
}

void TutorialController::SetUpAllTutorials() {
    TutorialData& data = *App()->GetTutorialData();
    // The last list entry wins: an object that a completed step shows and a later incomplete step
    // hides ends up hidden.
    for (const auto* list : {&data.sequentialTutorials, &data.eventTutorials}) {
        for (const TutorialType t : *list) {
            const TutorialElement* e = data.GetCorrectElement(t);
            if (e == nullptr) {
                continue;
            }
            // Hidden for incomplete steps too, because ShowTutorial makes these objects visible
            // when their step comes up.
            for (const auto& object : e->objectsToBeHiddenAfterComplete) {
                Hide(object.Get());
            }
            for (const auto& object : e->objectsToBeHiddenBeforeComplete) {
                if (e->isComplete) {
                    Show(object.Get());
                } else {
                    Hide(object.Get());
                }
            }
        }
    }
}

// Closes the sequence and then the whole tutorial; each flag is tested first and set before
// sending, so a repeated call sends nothing more. Both can happen in one call, and
// TutorialFinished then follows the two notifications of the sequence.
void TutorialController::CheckForEnd() {
    TutorialData& data = *App()->GetTutorialData();
    auto& level = *App()->GetLevelData();
    if (AllComplete(data, data.sequentialTutorials) && !level.IsSequentialTutorialsOver()) {
        level.SetIsSequentialTutorialsOver(true);
        App()->Notify(Notification::SequentialTutorialFinished);
        App()->Notify(Notification::TutorialCompletedAnalytics);
    }
    if (AllComplete(data, data.eventTutorials) && level.IsSequentialTutorialsOver() &&
        !level.IsTutorialOver()) {
        level.SetIsTutorialOver(true);
        App()->Notify(Notification::TutorialFinished);
    }
}

// Works from the last finished step, which FinishTutorial stores just before calling.
// StartTutorial comes here too, so resuming after a finished step hides it again and sends its
// onTutorialComplete notifications once more.
void TutorialController::StartNextTutorial() {
    TutorialData& data = *App()->GetTutorialData();
    auto& level = *App()->GetLevelData();
    const TutorialType last = level.LastTutorialFinished();
    if (last == TutorialType::None) {
        if (!data.sequentialTutorials.empty()) {
            ShowTutorial(data.sequentialTutorials.front());
        }
        return;
    }
    HideTutorial(last);
    switch (data.GetTutorialOccurenceType(last)) {
        case TutorialOccurenceType::Sequential: {
            // This return comes before the index is stored and the end is checked, so the sequence
            // stays parked at this step.
            if (const TutorialElement* e = data.GetCorrectElement(last);
                e != nullptr && e->breakSequenceAfter) {
                return;  // an event step with isSequentialAfter resumes the sequence
            }
            const std::int32_t i = data.GetIndexOfTutorial(last, TutorialOccurenceType::Sequential);
            data.lastSequentialTutorialIndex = i;
            CheckForEnd();
            if (level.IsSequentialTutorialsOver()) {
                return;
            }
            // Past the end only when the list's last step is incomplete yet
            // was the last one finished: nothing to show then.
            const auto next = static_cast<std::size_t>(i) + 1;
            // With five steps and index 2 just finished, next is 3 and the fourth step is shown;
            // with index 4 finished, next is 5 and nothing is.
            if (next < data.sequentialTutorials.size()) {
                ShowTutorial(data.sequentialTutorials[next]);
            }
            break;
        }
        case TutorialOccurenceType::Event: {
            data.lastEventTutorialIndex =
                data.GetIndexOfTutorial(last, TutorialOccurenceType::Event);
            CheckForEnd();
            const TutorialElement* e = data.GetCorrectElement(last);
            if (level.IsTutorialOver() || e == nullptr || !e->isSequentialAfter) {
                return;
            }
            const TutorialType resume = e->nextSequenceTutorial;
            // A negative index means that the named step is not in the sequential list, and then
            // nothing is shown.
            if (data.GetIndexOfTutorial(resume, TutorialOccurenceType::Sequential) >= 0) {
                ShowTutorial(resume);
            }
            break;
        }
        case TutorialOccurenceType::None:
            break;
    }
}

void TutorialController::ShowTutorial(TutorialType tutorialType) {
    auto* app = App();
    TutorialData& data = *app->GetTutorialData();
    if (data.GetCorrectElement(tutorialType) == nullptr) {
        D::LogError("no tutorial element of type " +
                    std::string(Data::TutorialTypeName(tutorialType)));
        return;
    }
    // Closing goes first so that it cannot reach the client pop-up requested right after it.
    app->Notify(Notification::CloseAllPopUp);
    if (!app->GetLevelData()->IsCharacterChosen()) {
        app->Notify(Notification::ShowChooseClientPopUp);
    }
    if (const TutorialElement* e = data.GetCorrectElement(tutorialType); e != nullptr) {
        SendAll(e->onTutorialStart);
    }
    // Looked up again: the handlers of those notifications ran in between.
    const TutorialElement* e = data.GetCorrectElement(tutorialType);
    if (e == nullptr) {
        return;
    }
    for (const auto& batch : e->objects) {
        for (const auto& object : batch.objectsToHide) {
            Show(object.Get());
        }
    }
    for (const auto& object : e->objectsToBeHiddenAfterComplete) {
        Show(object.Get());
    }
    for (const auto& animation : e->animations) {
        // An animation whose object the screens lack was named when the
        // screens were bound; it keeps its place beside its id, unplayed.
        if (Platform::SceneObject* target = animation.gObj.Get()) {
            Show(target);
            GetScene().GetAnimations().Restart(*target, animation.id);
        }
    }
}

// Leaves the objects as SetUpAllTutorials leaves those of a completed step, so finishing a step
// and starting again later give the same screen. The element is looked up again after sending,
// since the handlers may have changed the data.
void TutorialController::HideTutorial(TutorialType tutorialType) {
    TutorialData& data = *App()->GetTutorialData();
    if (const TutorialElement* e = data.GetCorrectElement(tutorialType); e != nullptr) {
        SendAll(e->onTutorialComplete);
    }
    const TutorialElement* e = data.GetCorrectElement(tutorialType);
    if (e == nullptr) {
        return;
    }
    for (const auto& animation : e->animations) {
        if (Platform::SceneObject* target = animation.gObj.Get(); target != nullptr) {
            GetScene().GetAnimations().Pause(*target, animation.id);
        }
    }
    for (const auto& object : e->objectsToBeHiddenAfterComplete) {
        Hide(object.Get());
    }
    for (const auto& object : e->objectsToBeHiddenBeforeComplete) {
        Show(object.Get());
    }
}

// Counts presses on an incomplete step. Counting from 0 with countOfButtonsPress at 3, presses 1
// and 2 return after hiding what is due at that count, and press 3 finishes the step or begins its
// wait. A required count of 0 or 1 is met by the first press.
void TutorialController::OnTutorialButtonPressed(TutorialType tutorialType) {
    TutorialData& data = *App()->GetTutorialData();
    TutorialElement* e = data.GetCorrectElement(tutorialType);
    if (e == nullptr || e->isComplete) {
        return;
    }
    const std::int32_t count = ++e->currentButtonPress;
    if (data.HasClickHideLevel(tutorialType, count)) {
        data.HideElementOfTutorial(tutorialType, count);
    }
    if (count < e->countOfButtonsPress) {
        return;
    }
    if (!e->hasWaitTimeBeforeEnding) {
        FinishTutorial(tutorialType);
        return;
    }
    for (const auto& object : e->showOnStartWaitWaiting) {
        Show(object.Get());
    }
    WaitBeforeEnding(tutorialType);
}

void TutorialController::WaitBeforeEnding(TutorialType tutorialType) {
    Dovrak::IdleGameEngine::UpdateElement* updater = App()->GetUpdater();
    if (updater == nullptr) {
        D::LogError("no update hub for the wait of a tutorial step");
        return;
    }
    const std::string id = std::string(Data::TutorialTypeName(tutorialType)) + "waitBeforeEnding";
    // Real time, so a raised or stopped game speed neither shortens nor
    // stretches the wait. The reference lets a wait outliving the controller
    // do nothing.
    updater
        ->AddAction(
            [self = Platform::Ref<TutorialController>(this), tutorialType, id,
             timer = 0.0f]() mutable {
                TutorialController* controller = self.Get();
                if (controller == nullptr) {
                    return;
                }
                timer += controller->GetTime().unscaledDeltaTime;
                const TutorialElement* e =
                    App()->GetTutorialData()->GetCorrectElement(tutorialType);
                // The wait ends at the first update that takes the sum above waitTime. With
                // waitTime 1 and updates of 0.25 seconds, the fourth reaches exactly 1 and still
                // waits; the fifth reaches 1.25 and finishes.
                if (e != nullptr && timer <= e->waitTime) {
                    return;
                }
                App()->GetUpdater()->RemoveAction(id);
                if (e == nullptr) {
                    return;  // the step is gone from the data: nothing left to finish
                }
                // Takes back what OnTutorialButtonPressed showed for the wait before the next step
                // can show objects of its own.
                for (const auto& object : e->showOnStartWaitWaiting) {
                    Hide(object.Get());
                }
                controller->FinishTutorial(tutorialType);
            },
            id, Dovrak::IdleGameEngine::UpdateType::Update)
        .Release();  // it removes itself by its id when the wait is over
}

// Both records must be written before StartNextTutorial: it reads the last finished step to decide
// what to hide and what follows, and CheckForEnd inside it relies on isComplete.
void TutorialController::FinishTutorial(TutorialType tutorialType) {
    if (TutorialElement* e = App()->GetTutorialData()->GetCorrectElement(tutorialType);
        e != nullptr) {
        e->isComplete = true;
    }
    App()->GetLevelData()->SetLastTutorialFinished(tutorialType);
    StartNextTutorial();
}

}  // namespace Brawnex::Scripts::TutorialRelated

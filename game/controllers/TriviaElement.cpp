/*
 * Counts down to the next trivia question, offers it and keeps score of the answers. SetUpTrivia
 * draws a question index and registers Tick with the updater; when the time is up, Tick stops the
 * countdown and sends TriviaTimerComplete. SetUpTriviaView later turns the stored index into an
 * offer with its rewards, and HandleAnswer records the result. The index, the remaining time and
 * the counters live in the shared level data, which ties these separate calls together.
 */
#include "game/controllers/TriviaElement.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TriviaData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Utilities::D;

void TriviaElement::StopTriviaTimer() {
    auto* app = App();
    app->Notify(Notification::RemoveTriviaButton);
    countdown_.Reset();
    if (auto* updater = app->GetUpdater()) {
        updater->RemoveAction(kTimerId);
    }
    auto* data = app->GetLevelData();
    // Puts the full time back, so the next countdown starts from the maximum wherever this one was
    // stopped.
    data->currentTriviaTime = static_cast<float>(data->maxTriviaTime);
}

void TriviaElement::SetUpTrivia() {
    // Comes before the checks, so a running countdown ends even when no new one may start, and two
    // never run side by side.
    StopTriviaTimer();
    auto* app = App();
    auto* data = app->GetLevelData();
    if (!data->isTriviaOn || !data->isTriviaSet || data->isTriviaNotAnswered) {
        return;
    }
    const Data::TriviaData* trivia = app->GetTriviaData();
    const std::int32_t count = trivia != nullptr ? trivia->GetQuestionsCount() : 0;
    if (count <= 0) {
        D::LogError("no trivia question to draw from: no countdown", this);
        return;
    }
    // The question is fixed when the countdown starts, not when it is offered. The list may have
    // changed by then, which is why SetUpTriviaView looks the index up again.
    data->triviaIndex = GetRuntime().GetRandom().Range(0, count);
    data->isTriviaNotAnswered = false;
    const Platform::Ref<TriviaElement> self(this);
    countdown_ = app->GetUpdater()->AddAction(
        [self] {
            // The updater may hold the action longer than this element lives, so the action goes
            // through a reference that it tests on every call.
            if (TriviaElement* alive = self.Get()) {
                alive->Tick();
            }
        },
        kTimerId, Dovrak::IdleGameEngine::UpdateType::Update);
}

void TriviaElement::Tick() {
    auto* data = App()->GetLevelData();
    // Uses the scaled frame time, so a raised game speed shortens the wait, unlike the cool-down
    // of the tappers.
    data->currentTriviaTime -= GetTime().deltaTime;
    if (data->currentTriviaTime < 0) {
        // Stopped before the notification: a listener may start the next countdown at once, and
        // stopping afterwards would remove that new one.
        StopTriviaTimer();
        App()->Notify(Notification::TriviaTimerComplete);
    }
}

void TriviaElement::SetUpTriviaView() {
    auto* app = App();
    auto* data = app->GetLevelData();
    Data::TriviaData* trivia = app->GetTriviaData();
    if (trivia == nullptr || trivia->GetQuestion(data->triviaIndex) == nullptr) {
        D::LogWarning("trivia question " + std::to_string(data->triviaIndex) +
                          " is not in the current list of " +
                          std::to_string(trivia != nullptr ? trivia->GetQuestionsCount() : 0) +
                          ": not offered, the next countdown starts",
                      this);
        app->Notify(Notification::StartTriviaTimer);
        return;
    }
    D::Log(">>>>>>>>>>>>>>>>___Setup_Trivia_View___<<<<<<<<<<<<<<< index = " +
               std::to_string(data->triviaIndex),
           this);
    NotificationParam offer(Mode::intData | Mode::idleCurrencyData);
    offer.intData.Add(data->triviaIndex);
    // The order matters to the receiver: the plain reward first, the multiplied one second. A
    // reward of 50 with a multiplier of 3 is sent as 50 and 150.
    offer.idleCurrencyData.Add(data->triviaReward);
    offer.idleCurrencyData.Add(data->triviaReward * data->triviaMultiplier);
    app->Notify(Notification::SetUpTrivia, &offer);
}

void TriviaElement::HandleAnswer(bool answer) {
    auto* app = App();
    auto* data = app->GetLevelData();
    // Each answer raises the total and exactly one of the two other counters. All are written
    // before the notification, so its listeners read the new numbers.
    data->SetQuestionsAnswered(data->QuestionsAnswered() + 1);
    if (answer) {
        data->SetQuestionsCorrectlyAnswered(data->QuestionsCorrectlyAnswered() + 1);
        app->Notify(Notification::AnsweredCorrect);
    } else {
        data->SetQuestionsWronglyAnswered(data->QuestionsWronglyAnswered() + 1);
        app->Notify(Notification::AnsweredWrong);
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated

// The gameplay controller's side of trivia: the countdown and the offer go
// to the trivia element, the gift is computed and paid here.
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GameplayController.hpp"
#include "game/controllers/TriviaElement.hpp"
#include "game/data/TriviaData.hpp"
#include "platform/core/Routine.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::IdleGameEngine::IdleCurrency;

// A param that is passed must carry at least one bool, since boolData[0] is read with only the
// pointer tested. A null param drops the answer.
void GameplayController::OnAnsweredQuestion(Param param) {
    if (TriviaElement* trivia = triviaElement.Get(); trivia != nullptr && param != nullptr) {
        trivia->HandleAnswer(param->boolData[0]);
    }
}

void GameplayController::OnStartTriviaTimer(Param) {
    if (TriviaElement* trivia = triviaElement.Get()) {
        trivia->SetUpTrivia();
    }
}

// The gift is fixed at this moment: a rate of 5 with 60 reward seconds stores 300, whatever the
// rate becomes later. It is stored before the view is set up so the view never starts from a value
// still to come. Without a rate, the earlier triviaReward stays.
void GameplayController::OnTriviaTimerComplete(Param) {
    auto* data = App()->GetLevelData();
    if (const IdleCurrency* rate = Rate()) {
        data->triviaReward = *rate * data->secondsForTriviaReward;
    }
    if (TriviaElement* trivia = triviaElement.Get()) {
        trivia->SetUpTriviaView();
    }
}

void GameplayController::OnAnsweredCorrect(Param) {
    AnsweredTrivia(true);
}

void GameplayController::OnAnsweredWrong(Param) {
    AnsweredTrivia(false);
}

void GameplayController::AnsweredTrivia(bool correct) {
    auto* app = App();
    NotificationParam question(Mode::stringData);
    question.stringData.Add(app->GetTriviaData()->currentQuestion.question);
    app->Notify(correct ? Notification::TriviaAnsweredCorrect : Notification::TriviaAnsweredWrong,
                &question);
    WaitAndShowResult(correct);
}

void GameplayController::OnRewardMultiplyForTrivia(Param) {
    auto* data = App()->GetLevelData();
    // The plain gift was already added by ShowResultAfterWait, so only the difference is paid
    // here. A gift of 300 with a multiplier of 3 adds 600, which makes 900 in all.
    if (IdleCurrency* currency = Currency()) {
        *currency = *currency + data->triviaReward * (data->triviaMultiplier - 1);
    }
}

void GameplayController::OnTriviaDataFetched(Param) {
    App()->GetLevelData()->isTriviaSet = true;
    if (IsReady()) {
        App()->Notify(Notification::StartTriviaTimer);
    }
}

void GameplayController::OnTriviaOver(Param) {
    App()->Notify(Notification::StartTriviaTimer);
}

void GameplayController::WaitAndShowResult(bool result) {
    StartRoutine(ShowResultAfterWait(result));
}

// `result` is taken by value, so the suspended routine keeps its own copy. The currency is looked
// up after the wait, not before, so no pointer is held across it. A wrong answer restarts the
// timer here; a right one leaves that to TriviaOver.
Platform::Routine GameplayController::ShowResultAfterWait(bool result) {
    co_await Platform::WaitForSeconds{0.5f};
    if (result) {
        if (IdleCurrency* currency = Currency()) {
            *currency = *currency + App()->GetLevelData()->triviaReward;
        }
        App()->Notify(Notification::TriviaComplete);
        App()->Notify(Notification::TriviaWon);
    } else {
        App()->Notify(Notification::TriviaComplete);
        App()->Notify(Notification::StartTriviaTimer);
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated

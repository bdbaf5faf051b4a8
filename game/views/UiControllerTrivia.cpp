// The UI controller's trivia and quotes: the trainer button that turns into
// the trivia button, the question and prize pop-ups, and the wait before the
// quotes that follow the tutorial.
#include <memory>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "game/data/TriviaData.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/QuoteView.hpp"
#include "game/views/TriviaViews.hpp"
#include "game/views/UiController.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Notification;
using Dovrak::Utilities::D;

namespace {

// Both games' trainer buttons: a question waits whichever screen is up.
template <class Fn>
void ForTrainerButtons(Data::UiElementsHolder* ui, Fn&& fn) {
    // Without a UI holder the call does nothing, so handlers can pass GetUiElements() straight in.
    // Each button is then tested on its own, and a missing one does not keep the other from being
    // switched.
    if (ui == nullptr) {
        return;
    }
    for (auto* button :
         {ui->triviaTrainerButtonView.Get(), ui->triviaTrainerButtonViewMuscle.Get()}) {
        if (button != nullptr) {
            fn(*button);
        }
    }
}

// Shows the pop-up if its view is there and otherwise reports the type as missing. Callers
// register the type with PopUpAction before coming here.
void ShowView(UiController& ui, UiController::PopUpType type,
              const Platform::Ref<MiscellaneousPopUpView>& view) {
    if (MiscellaneousPopUpView* v = view.Get()) {
        v->ShowPopUp();
    } else {
        ui.ReportMissingView(type);
    }
}

}  // namespace

// Swaps the trivia button back to the trainer button first, so the button no longer offers a
// question that is already opening. The pop-up type is added even when there is no UI holder; only
// the showing depends on it.
void UiController::OnShowTriviaQuestion(Param) {
    auto* ui = App()->GetUiElements();
    ForTrainerButtons(ui, [](TriviaTrainerButtonView& b) { b.ShowTrainerButton(); });
    PopUpAction(PopUpType::TriviaView, AddRemoveAction::Add);
    if (ui != nullptr) {
        ShowView(*this, PopUpType::TriviaView, ui->triviaQuestionPopUp);
    }
}

void UiController::OnShowTriviaWon(Param) {
    PopUpAction(PopUpType::TriviaWonView, AddRemoveAction::Add);
    if (auto* ui = App()->GetUiElements()) {
        ShowView(*this, PopUpType::TriviaWonView, ui->triviaWonPopUp);
        // The pop-up is open: its buttons now wait their turn.
        if (TriviaWonView* won = ui->trivialWinView.Get()) {
            won->OnShow();
        }
    }
}

// Expects intData[0] to be the question index and idleCurrencyData[0] and [1] to be the two
// prizes. A parameter that lacks any of these is logged and dropped before a view is touched, and
// TriviaUiSet is not sent.
void UiController::OnSetUpTrivia(Param param) {
    auto* app = App();
    if (param == nullptr || !param->intData.IsPresent() || param->intData.empty() ||
        !param->idleCurrencyData.IsPresent() || param->idleCurrencyData.size() < 2) {
        D::LogError("SetUpTrivia needs a question index and two prizes", this);
        return;
    }
    const std::int32_t index = param->intData[0];
    D::Log("####### Trivia Set Up " + std::to_string(index) + " #######", this);
    auto* ui = app->GetUiElements();
    Data::TriviaData* trivia = app->GetTriviaData();
    // An absent question table and an index without a question both end as null here, and then
    // neither the question view nor the prize view is filled.
    const Data::QuestionData* question = trivia == nullptr ? nullptr : trivia->GetQuestion(index);
    if (ui != nullptr && question != nullptr) {
        if (TriviaHolder* holder = ui->triviaHolderView.Get()) {
            holder->SetUp(question->question, question->answers, question->correctAnswer);
        }
        if (TriviaWonView* won = ui->trivialWinView.Get()) {
            won->SetUp(param->idleCurrencyData[0], param->idleCurrencyData[1]);
        }
    }
    app->Notify(Notification::TriviaUiSet);
}

void UiController::OnRemoveTriviaButton(Param) {
    ForTrainerButtons(App()->GetUiElements(),
                      [](TriviaTrainerButtonView& b) { b.ShowTrainerButton(); });
}

void UiController::OnTriviaTimerComplete(Param) {
    ForTrainerButtons(App()->GetUiElements(),
                      [](TriviaTrainerButtonView& b) { b.ShowTriviaButton(); });
}

// The quote wait is started before the shared end-of-tutorial handling runs with the same
// parameter.
void UiController::OnSequentialTutorialFinished(Param param) {
    StartQuoteWait();
    OnTutorialSequenceOver(param);
}

void UiController::StartQuotes() {
    auto* ui = App()->GetUiElements();
    if (QuoteView* quotes = ui == nullptr ? nullptr : ui->quoteView.Get()) {
        quotes->StartQuotes();
    }
}

// Adds a per-frame action that sums unscaled time, so the game's time scale does not stretch or
// shorten the wait. The test is strictly greater: with a pause of 2 seconds and frames of 0.5, the
// fourth frame reaches exactly 2.0 and still waits, and the fifth, at 2.5, starts the quotes.
void UiController::StartQuoteWait() {
    auto* updater = App()->GetUpdater();
    if (updater == nullptr) {
        return;
    }
    const Platform::Ref<UiController> self(this);
    // The running total sits behind a shared pointer because the lambda is not mutable, and so
    // that copies of the action would add to one total.
    auto waited = std::make_shared<float>(0.0f);
    // The hub refuses (and logs) a second wait while the first runs.
    if (auto added = updater->AddAction(
            [self, waited] {
                UiController* ui = self.Get();
                if (ui == nullptr) {
                    return;
                }
                *waited += static_cast<float>(ui->GetTime().unscaledDeltaTime);
                if (*waited > ui->App()->GetTutorialData()->pauseBeforeShowingQuote) {
                    // The wait is dropped before the quotes start, so the action does not start
                    // them again on a later frame. From here on only the local pointer is used,
                    // not the lambda's captures.
                    ui->quoteWait_.Reset();
                    ui->StartQuotes();
                }
            },
            kQuoteWait, Dovrak::IdleGameEngine::UpdateType::Update)) {
        // Stored only when the hub accepted the action. After a refusal quoteWait_ keeps the
        // handle of the wait already running.
        quoteWait_ = std::move(added);
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

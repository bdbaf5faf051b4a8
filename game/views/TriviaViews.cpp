// The question, the trainer button and the prize pop-up of trivia.
#include "game/views/TriviaViews.hpp"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "game/views/ButtonListen.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Utilities::D;

namespace {

// The answer as compared: without surrounding white space, in capitals.
std::string Normalised(std::string_view text) {
    // Takes an unsigned char because std::isspace is undefined for negative values, which a plain
    // char may hold for bytes above 127.
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    // The emptiness test guards front(): a text of nothing but white space shrinks to an empty one
    // and the loop ends.
    while (!text.empty() && space(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    std::string upper(text);
    // Works byte by byte, so " Water " becomes "WATER", but a letter made of several bytes is not
    // handled as one character.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

// ---------- answer button ----------

void AnswerView::HideLooks() {
    // Leaves no look active; callers turn on the one they want afterwards, so two looks are not
    // shown together.
    SetActive(answer, false);
    SetActive(correctAnswer, false);
    SetActive(wrongAnswer, false);
}

// Replaces the whole state of the previous question, its callback included. The index is not
// touched here, as it belongs to the button and not to the answer.
void AnswerView::Populate(std::string_view text, bool isCorrect, OnPressed onPressed) {
    _isCorrectAnswer = isCorrect;
    _onPressed = std::move(onPressed);
    D::Log("ANSWER POPULATED: " + std::string(text), this);
    SetText(answerText, text);
    HideLooks();
    SetActive(answer, true);
}

void AnswerView::Reveal(bool correct) {
    HideLooks();
    SetActive(correct ? correctAnswer : wrongAnswer, true);
}

// Dropping the callback makes presses do nothing until the next Populate. The plain look stays on,
// with an empty text.
void AnswerView::Clear() {
    _isCorrectAnswer = false;
    _onPressed = nullptr;
    SetText(answerText, "");
    HideLooks();
    SetActive(answer, true);
}

void AnswerView::Press() {
    // Calling an empty std::function would throw, and it is empty before the first Populate and
    // after Clear.
    if (_onPressed) {
        _onPressed(index, _isCorrectAnswer);
    }
}

void AnswerView::Listen() {
    ListenToButton(*this, click_, "the answer button", &AnswerView::Press);
}

// ---------- question ----------

void TriviaHolder::SetUp(std::string_view question, const std::vector<std::string>& answers,
                         std::string_view correctAnswer) {
    // Checked before anything is changed, because the loops below use one index for views, order
    // and answers.
    if (answers.size() != answerViews.size()) {
        D::LogError("answers = " + std::to_string(answers.size()) +
                        " != answerViews = " + std::to_string(answerViews.size()),
                    this);
        return;
    }
    D::Log("Question SETUP", this);
    SetText(questionText, question);

    // order[i] is the position in answers of the text that button i will show. It starts as 0, 1,
    // 2 and is then shuffled.
    std::vector<std::int32_t> order(answers.size());
    std::iota(order.begin(), order.end(), 0);
    auto& random = GetRuntime().GetRandom();
    // Goes from the last place down, swapping each with a random place up to and including itself;
    // i + 1 as the bound lets an entry stay where it is. The signed counter matters for an empty
    // list: it starts at -1 and the loop does not run.
    for (std::int32_t i = static_cast<std::int32_t>(order.size()) - 1; i > 0; --i) {
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(random.Range(0, i + 1))]);
    }

    D::Log("####### Correct Answer " + std::string(correctAnswer) + " #######", this);
    const std::string wanted = Normalised(correctAnswer);
    // A position in the unshuffled answers, or -1 for none. With duplicates the first match wins,
    // and the later one counts as wrong.
    std::int32_t correct = -1;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        D::Log("####### answer[" + std::to_string(i) + "] = " + answers[i] + " #######", this);
        if (Normalised(answers[i]) == wanted) {
            correct = static_cast<std::int32_t>(i);
            break;
        }
    }
    if (correct < 0) {
        D::LogError("####### Correct Answer not found #######", this);
        // The previous question's answers must not stand under this question.
        for (const auto& ref : answerViews) {
            if (AnswerView* view = ref.Get()) {
                view->Clear();
            }
        }
        return;
    }

    // Presses count again from here on, which is reached only when the correct answer was found.
    _isAnswered = false;
    const Platform::Ref<TriviaHolder> self(this);
    for (std::size_t i = 0; i < answerViews.size(); ++i) {
        if (AnswerView* view = answerViews[i].Get()) {
            // With order 2, 0, 1 and correct 0, button 0 shows answers[2] as wrong and button 1
            // shows answers[0] as right.
            view->Populate(answers[static_cast<std::size_t>(order[i])], order[i] == correct,
                           [self](std::int32_t index, bool isCorrect) {
                               if (TriviaHolder* holder = self.Get()) {
                                   holder->OnAnswer(index, isCorrect);
                               }
                           });
        }
    }
}

// A later press on any button is reported as AlreadyAnswered and reveals nothing, so the first
// result stands.
void TriviaHolder::OnAnswer(std::int32_t index, bool correct) {
    auto* app = App();
    if (_isAnswered) {
        app->Notify(Notification::AlreadyAnswered);
        return;
    }
    // Set before the notification goes out, so whatever a listener sets off already finds the
    // question answered.
    _isAnswered = true;
    _questionIndex = index;
    // Whether the answer was right travels as boolean 0. The parameter lives on the stack, so a
    // listener must not keep its address.
    NotificationParam param(Mode::boolData);
    param.boolData.Add(correct);
    app->Notify(Notification::AnsweredQuestion, &param);
    if (index >= 0 && static_cast<std::size_t>(index) < answerViews.size()) {
        if (AnswerView* view = answerViews[static_cast<std::size_t>(index)].Get()) {
            view->Reveal(correct);
        }
    }
}

// ---------- trainer button ----------

void TriviaTrainerButtonView::ShowTriviaButton() {
    // The two buttons share the trainer's corner, so each method hides one before it shows the
    // other.
    SetActive(trainerButton, false);
    SetActive(triviaButton, true);
}

void TriviaTrainerButtonView::ShowTrainerButton() {
    SetActive(triviaButton, false);
    SetActive(trainerButton, true);
}

// ---------- prize ----------

void TriviaWonView::SetUp(Idle::IdleCurrency prize, Idle::IdleCurrency maxPrize) {
    // Both pictures go first, since the view is reused. Muscle building then shows energy and fat
    // burning shows stamina; without a level, or in another mode, neither appears.
    HideAll(staminaImage);
    HideAll(energyImage);
    // At scale 0 the buttons stay unseen until OnShow grows them, so SetUp has to come before
    // OnShow.
    SetScale(okButton, 0);
    SetScale(noThanksButton, 0);
    if (const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel()) {
        if (level->mode == Idle::IdleLevelType::MuscleBuilding) {
            ShowAll(energyImage);
        } else if (level->mode == Idle::IdleLevelType::FatBurning) {
            ShowAll(staminaImage);
        }
    }
    SetText(winAmount, prize.ToShortString("#.##"));
    SetText(winAmountMax, maxPrize.ToShortString("#.##"));
}

void TriviaWonView::OnShow() {
    // With the default waits, OK grows from 1 to 1.5 seconds and the refusal from 2.5 to 3,
    // counted from this call.
    for (const auto& [button, wait] : {std::pair{okButton, waitBeforeShowingOk},
                                       std::pair{noThanksButton, waitBeforeShowingNoThanks}}) {
        Platform::SceneObject* o = button.Get();
        if (o == nullptr) {
            continue;
        }
        auto& tweens = o->GetScene().GetTweens();
        // Ends a growth left from an earlier showing, so that two tweens do not drive the same
        // scale.
        tweens.Kill(*o, kGrowId);
        // Set by hand as well, so the button is already hidden while the tween waits out its
        // delay.
        o->localScale = {0, 0, 0};
        Platform::TweenSpec spec;
        spec.property = Platform::TweenProperty::Scale;
        spec.from = {0, 0, 0};
        spec.to = {1, 1, 1};
        spec.duration = 0.5f;
        // A negative wait is taken as none.
        spec.delay = std::max(0.0f, wait);
        // OutBack swings a little past full size before it settles at 1.
        spec.ease = Platform::Ease::OutBack;
        spec.clock = Platform::TweenClock::Game;
        tweens.Add(*o, kGrowId, spec);
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

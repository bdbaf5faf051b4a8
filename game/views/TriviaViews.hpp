// The trivia views: the question with its answer buttons, the trainer button
// that turns into the trivia button while a question waits, and the prize
// pop-up whose buttons appear one after the other.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "platform/core/Subscription.hpp"

namespace Brawnex::Scripts::ViewRelated {

// One answer button: its plain, right and wrong looks and its text.
class AnswerView : public Dovrak::Engine::Core::GameElement {
public:
    using OnPressed = std::function<void(std::int32_t index, bool correct)>;

    std::int32_t index = 0;  // its place among the question's answer buttons
    ObjRef answer;
    ObjRef correctAnswer;
    ObjRef wrongAnswer;
    ObjRef answerText;

    // Gives the button its answer and shows the plain look.
    void Populate(std::string_view text, bool isCorrect, OnPressed onPressed);
    // Shows the right or the wrong look in place of the plain one.
    void Reveal(bool correct);
    // No answer and no look: the button of a question that could not be shown.
    void Clear();
    // What a press on the button does (the layout's button calls it).
    void Press();
    bool IsCorrectAnswer() const { return _isCorrectAnswer; }

    // Listens to the button on its own object.
    void Listen();

private:
    void HideLooks();

    bool _isCorrectAnswer = false;
    OnPressed _onPressed;
    Platform::Subscription click_;
};

class TriviaHolder : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef questionText;
    std::vector<Platform::Ref<AnswerView>> answerViews;

    // Shows the question with its answers in a random order; see the .cpp.
    void SetUp(std::string_view question, const std::vector<std::string>& answers,
               std::string_view correctAnswer);
    // An answer button's press: the first answer counts and is revealed.
    void OnAnswer(std::int32_t index, bool correct);
    bool IsAnswered() const { return _isAnswered; }

private:
    bool _isAnswered = false;
    std::int32_t _questionIndex = 0;
};

class TriviaTrainerButtonView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef triviaButton;
    ObjRef trainerButton;

    void ShowTriviaButton();
    void ShowTrainerButton();
};

class TriviaWonView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef winAmount;
    ObjRef winAmountMax;
    ObjRefs staminaImage;
    ObjRefs energyImage;
    ObjRef okButton;
    ObjRef noThanksButton;
    float waitBeforeShowingOk = 1;
    float waitBeforeShowingNoThanks = 2.5f;
    // The id of the buttons' growth, one per button.
    static constexpr const char* kGrowId = "triviaWonGrow";

    void SetUp(Dovrak::IdleGameEngine::IdleCurrency prize,
               Dovrak::IdleGameEngine::IdleCurrency maxPrize);
    // Once the pop-up has opened: each button grows in after its wait (game time).
    void OnShow();
};

}  // namespace Brawnex::Scripts::ViewRelated

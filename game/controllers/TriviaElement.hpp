// The trivia question timer and the scoring of answers, as the gameplay
// controller calls them: a countdown of `maxTriviaTime` seconds of game time
// (update action "triviaTime") draws a question, its end offers it, and an
// answer counts and is announced.
#pragma once

#include "engine/core/GameElement.hpp"
#include "platform/core/Subscription.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class TriviaElement : public Dovrak::Engine::Core::GameElement {
public:
    static constexpr const char* kTimerId = "triviaTime";

    // Restarts the countdown with a newly drawn question, unless trivia is
    // off, no questions are loaded or a question is still open.
    void SetUpTrivia();
    // Ends a running countdown and puts the trainer button back.
    void StopTriviaTimer();
    // Offers question `triviaIndex` with the gift computed by the caller. An
    // index the current list no longer has (the list changed during the
    // countdown) is not offered: the next countdown starts instead.
    void SetUpTriviaView();
    // Counts the answer and sends AnsweredCorrect or AnsweredWrong.
    void HandleAnswer(bool answer);

private:
    void Tick();
    Platform::Subscription countdown_;
};

}  // namespace Brawnex::Scripts::ControllerRelated

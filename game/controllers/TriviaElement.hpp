// The trivia feature as the gameplay rules call it: set up the countdown,
// stop it, show a question, judge an answer. The questions themselves come
// with the trivia feature; until then these calls do nothing.
#pragma once

#include "engine/core/GameElement.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class TriviaElement : public Dovrak::Engine::Core::GameElement {
public:
    virtual void SetUpTrivia() {}
    virtual void StopTriviaTimer() {}
    virtual void SetUpTriviaView() {}
    virtual void HandleAnswer(bool /*answer*/) {}
};

}  // namespace Brawnex::Scripts::ControllerRelated

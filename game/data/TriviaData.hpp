// Trivia questions and their state.
// A placeholder until its feature is built: the hub refers to it already.
#pragma once

#include <string>

#include "engine/core/GameElement.hpp"

namespace Brawnex::Scripts::Data {

struct TriviaQuestion {
    std::string question;
};

class TriviaData : public Dovrak::Engine::Core::GameElement {
public:
    // The question on offer; filled by the trivia feature.
    TriviaQuestion currentQuestion;
};

}  // namespace Brawnex::Scripts::Data

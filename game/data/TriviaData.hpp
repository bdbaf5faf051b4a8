// The trivia questions: those of the sheet (downloaded or the local copy) and
// the built-in set that serves while the sheet gave none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/data/QuestionData.hpp"
#include "game/data/TriviaQuestions.hpp"

namespace Brawnex::Scripts::Data {

class TriviaData : public Dovrak::Engine::Core::GameElement {
public:
    std::vector<QuestionData> questions;  // from the sheet; empty when it gave none
    QuestionSet questionSO;               // built in (scene data)
    QuestionData currentQuestion;         // the one last taken

    // The downloaded questions when there are any, else the built-in ones.
    std::int32_t GetQuestionsCount() const;
    // Question `index` of the list GetQuestionsCount counts, remembered as
    // `currentQuestion`; null (and nothing remembered) when there is no such
    // question, as when the list changed since the index was drawn.
    const QuestionData* GetQuestion(std::int32_t index);
};

}  // namespace Brawnex::Scripts::Data

/*
 * Counts and hands out questions from the sheet's list, or from the built-in one while that is
 * empty, choosing the list afresh at each call.
 */
#include "game/data/TriviaData.hpp"

namespace Brawnex::Scripts::Data {

std::int32_t TriviaData::GetQuestionsCount() const {
    const auto& list = questions.empty() ? questionSO.questions : questions;
    return static_cast<std::int32_t>(list.size());
}

const QuestionData* TriviaData::GetQuestion(std::int32_t index) {
    const auto& list = questions.empty() ? questionSO.questions : questions;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    // A copy, which stays valid when the lists change; the returned pointer may not.
    currentQuestion = list[static_cast<std::size_t>(index)];
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace Brawnex::Scripts::Data

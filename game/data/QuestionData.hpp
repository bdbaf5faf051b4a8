// One trivia question with its three answers, and the built-in set of them.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"

namespace Brawnex::Scripts::Data {

struct QuestionData {
    std::string question;
    std::string correctAnswer;
    std::vector<std::string> answers;  // three
    std::int32_t answerIndex = 0;      // position of the correct answer in `answers`, 0..2
};

// The question set built into the game, authored from a sheet (scripts/trivia).
struct QuestionSet {
    std::vector<QuestionData> questions;
};

constexpr auto JsonFieldsOf(const QuestionData*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(JsonField("question", &QuestionData::question),
                           JsonField("correctAnswer", &QuestionData::correctAnswer),
                           JsonField("answers", &QuestionData::answers),
                           JsonField("answerIndex", &QuestionData::answerIndex));
}
constexpr auto JsonFieldsOf(const QuestionSet*) {
    return std::make_tuple(Dovrak::Engine::Core::JsonField("questions", &QuestionSet::questions));
}

}  // namespace Brawnex::Scripts::Data

// One trivia question with its three answers, and the built-in set of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace Brawnex::Scripts::Data

// The questions of a trivia sheet's lines, and the rule a question set meets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/QuestionData.hpp"
#include "game/data/ReadCsv.hpp"

namespace Brawnex::Scripts::Data {

// Where the fields of a question sit in a sheet's lines (fields from 0), and
// the first kept line that holds a question (the ones before are headers).
struct QuestionColumns {
    std::int32_t startingIndex = 1;
    std::int32_t questionIndex = 1;
    std::int32_t correctAnswerIndex = 2;
    std::int32_t answer1Index = 3;
    std::int32_t answer2Index = 4;
    std::int32_t answer3Index = 5;
};

struct QuestionsRead {
    std::vector<QuestionData> questions;  // in file order
    std::vector<std::string> dropped;     // one "line N: why" per line left out
};

// The questions of a sheet's lines: the question as written, the correct
// answer and the three answers trimmed of white space; `answerIndex` is the
// first answer equal to the correct one ignoring letter case (of the Latin,
// Greek and Cyrillic letters; UTF-8 text).
// A line too short for the columns, or whose correct answer matches none of
// its answers, is left out with the reason.
QuestionsRead ReadQuestions(const std::vector<Line>& lines, const QuestionColumns& columns = {});
QuestionsRead ReadQuestions(std::string_view csvText, const QuestionColumns& columns = {});

// The rule every question set meets before the game uses it: three non-empty
// answers, the correct one at `answerIndex`; empty when it does, else the
// first fault as "questions[i]: why".
std::string CheckQuestion(const QuestionData& question);

}  // namespace Brawnex::Scripts::Data

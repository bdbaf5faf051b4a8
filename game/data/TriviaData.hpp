// The trivia questions: those of the sheet (downloaded or the local copy) and
// the built-in set that serves while the sheet gave none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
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
// first answer equal to the correct one ignoring the case of ASCII letters.
// A line too short for the columns, or whose correct answer matches none of
// its answers, is left out with the reason.
QuestionsRead ReadQuestions(const std::vector<Line>& lines, const QuestionColumns& columns = {});
QuestionsRead ReadQuestions(std::string_view csvText, const QuestionColumns& columns = {});

// The rule every question set meets before the game uses it: three non-empty
// answers, the correct one at `answerIndex`; empty when it does, else the
// first fault as "questions[i]: why".
std::string CheckQuestion(const QuestionData& question);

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

#include "game/data/TriviaQuestions.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Brawnex::Scripts::Data {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string LineTag(const Line& line) {
    return "line " + std::to_string(line.lineNumber) + ": ";
}

}  // namespace

QuestionsRead ReadQuestions(const std::vector<Line>& lines, const QuestionColumns& columns) {
    const std::array<std::int32_t, 5> used = {columns.questionIndex, columns.correctAnswerIndex,
                                              columns.answer1Index, columns.answer2Index,
                                              columns.answer3Index};
    // Negative columns can name no field: every line is too short for them.
    const std::int32_t lowest = *std::min_element(used.begin(), used.end());
    const std::size_t needed =
        lowest < 0 ? SIZE_MAX
                   : static_cast<std::size_t>(*std::max_element(used.begin(), used.end())) + 1;
    QuestionsRead read;
    for (const Line& line : lines) {
        if (line.index < columns.startingIndex) {
            continue;
        }
        if (line.words.size() < needed) {
            read.dropped.push_back(
                LineTag(line) + std::to_string(line.words.size()) + " fields, a question needs " +
                (needed == SIZE_MAX ? std::string("valid columns") : std::to_string(needed)));
            continue;
        }
        const auto field = [&line](std::int32_t i) -> const std::string& {
            return line.words[static_cast<std::size_t>(i)].text;
        };
        QuestionData question;
        question.question = field(columns.questionIndex);
        question.correctAnswer = std::string(Trim(field(columns.correctAnswerIndex)));
        for (std::int32_t i : {columns.answer1Index, columns.answer2Index, columns.answer3Index}) {
            question.answers.emplace_back(Trim(field(i)));
        }
        const auto match = std::find_if(question.answers.begin(), question.answers.end(),
                                        [&question](const std::string& a) {
                                            return EqualIgnoringCase(a, question.correctAnswer);
                                        });
        if (match == question.answers.end()) {
            read.dropped.push_back(LineTag(line) + "the correct answer \"" +
                                   question.correctAnswer + "\" is none of the three answers");
            continue;
        }
        question.answerIndex = static_cast<std::int32_t>(match - question.answers.begin());
        read.questions.push_back(std::move(question));
    }
    return read;
}

QuestionsRead ReadQuestions(std::string_view csvText, const QuestionColumns& columns) {
    return ReadQuestions(ReadCsv::ReadFromText(csvText), columns);
}

std::string CheckQuestion(const QuestionData& question) {
    if (question.answers.size() != 3) {
        return "answers: " + std::to_string(question.answers.size()) + " answers, not 3";
    }
    for (const std::string& answer : question.answers) {
        if (Trim(answer).empty()) {
            return "answers: an empty answer";
        }
    }
    if (question.answerIndex < 0 || question.answerIndex > 2) {
        return "answerIndex: " + std::to_string(question.answerIndex) + " is not 0, 1 or 2";
    }
    if (!EqualIgnoringCase(Trim(question.answers[static_cast<std::size_t>(question.answerIndex)]),
                           Trim(question.correctAnswer))) {
        return "answerIndex: the answer there is not the correct answer";
    }
    if (Trim(question.question).empty()) {
        return "question: empty";
    }
    return {};
}

}  // namespace Brawnex::Scripts::Data

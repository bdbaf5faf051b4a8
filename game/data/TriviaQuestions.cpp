/*
 * Turns the lines of a trivia sheet into questions and checks finished ones. The text overload of
 * ReadQuestions parses the CSV and passes its lines to the other, which skips a line, drops it
 * with a reason or keeps it as a question. Both the reader and CheckQuestion match the correct
 * answer through EqualIgnoringCase, which decodes UTF-8 with NextCodePoint and folds case with
 * Lower.
 */
#include "game/data/TriviaQuestions.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Brawnex::Scripts::Data {
namespace {

// Compares with fixed characters, so the locale plays no part and no byte of a multi-byte UTF-8
// character counts as blank.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The result points into the caller's text and is valid only as long as that is; a text of blanks
// gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The lower-case letter of `c` for the alphabets trivia sheets are written
// in (ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic); `c` itself otherwise.
char32_t Lower(char32_t c) {
    // In these ranges the lower-case letter lies 0x20 higher, as U+0416 to U+0436. 0xD7 is the
    // multiplication sign and 0x3A2 is unassigned, so both are left out.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
        return c + 0x20;
    }
    // The Cyrillic letters before the main alphabet lie 0x50 below their lower case: U+0401
    // becomes U+0451.
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    // The lower case of this letter is in Latin-1, so the pair rule below would not find it.
    if (c == 0x178) {
        return 0xFF;
    }
    // Latin Extended-A pairs: upper case even, except in two runs where it is odd.
    const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // U+0130 is left out because its neighbour U+0131 is not its lower case. Elsewhere the pair is
    // one apart: U+010C becomes U+010D in the even run, U+0141 becomes U+0142 in the odd one.
    const bool evenRun = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
    if ((evenRun && c % 2 == 0) || (oddRun && c % 2 == 1)) {
        return c + 1;
    }
    return c;
}

// The next code point of UTF-8 text at `i`, moving `i` past it. A byte that
// starts no well-formed sequence stands for itself, marked so it equals only itself.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    // Plain char may be signed; as unsigned values the bytes can be compared and masked as
    // written.
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    // A bit above anything decoded here, since four bytes give at most 21 bits. Lower leaves such
    // values unchanged.
    constexpr char32_t kRawByte = 0x80000000;
    std::size_t length = 0;
    char32_t code = 0;
    if (first < 0x80) {
        ++i;
        return first;
    } else if ((first & 0xE0) == 0xC0) {
        length = 2;
        code = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        code = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        code = first & 0x07;
    } else {
        ++i;
        return kRawByte | first;
    }
    // A sequence cut off by the end of the text gives up one byte only, so the bytes after it are
    // still looked at and the caller's loop moves on.
    if (i + length > text.size()) {
        ++i;
        return kRawByte | first;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kRawByte | first;
        }
        // Each continuation byte adds six bits: C3 89 starts with 3 and gives 3 * 64 + 9 = 0xC9.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return code;
}

// Compares code point by code point without normalising, so an accented letter does not equal the
// same letter followed by a combining accent.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t k = 0;
    while (i < a.size() && k < b.size()) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[k]);
        if (x < 0x80 && y < 0x80) {  // most sheets are ASCII: no decoding
            if (Lower(x) != Lower(y)) {
                return false;
            }
            ++i;
            ++k;
        } else if (Lower(NextCodePoint(a, i)) != Lower(NextCodePoint(b, k))) {
            return false;
        }
    }
    // Both must end together, or "Pari" would equal "Paris".
    return i == a.size() && k == b.size();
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
    // The highest column plus one: if the last column used is 5, a line needs 6 fields.
    const std::size_t needed =
        lowest < 0 ? SIZE_MAX
                   : static_cast<std::size_t>(*std::max_element(used.begin(), used.end())) + 1;
    QuestionsRead read;
    read.questions.reserve(lines.size());
    for (const Line& line : lines) {
        // Lines before the starting index are passed over silently and do not show up in
        // `dropped`.
        if (line.index < columns.startingIndex) {
            continue;
        }
        if (line.words.size() < needed) {
            read.dropped.push_back(
                LineTag(line) + std::to_string(line.words.size()) + " fields, a question needs " +
                (needed == SIZE_MAX ? std::string("valid columns") : std::to_string(needed)));
            continue;
        }
        // Needs no bounds check, as the line was found to have `needed` fields above.
        const auto field = [&line](std::int32_t i) -> const std::string& {
            return line.words[static_cast<std::size_t>(i)].text;
        };
        QuestionData question;
        // The question keeps its surrounding blanks; only the answers are trimmed.
        question.question = field(columns.questionIndex);
        question.correctAnswer = std::string(Trim(field(columns.correctAnswerIndex)));
        for (std::int32_t i : {columns.answer1Index, columns.answer2Index, columns.answer3Index}) {
            question.answers.emplace_back(Trim(field(i)));
        }
        // The first match wins: for "paris" among "Rome", "Paris" and "PARIS" the index is 1.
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

// Returns the first reason found, or an empty string for a good question. The reason begins with
// the field's name, so that a caller can put the question's position in front of it.
std::string CheckQuestion(const QuestionData& question) {
    if (question.answers.size() != 3) {
        return "answers: " + std::to_string(question.answers.size()) + " answers, not 3";
    }
    for (const std::string& answer : question.answers) {
        if (Trim(answer).empty()) {
            return "answers: an empty answer";
        }
    }
    // Has to come before the comparison below, which uses the index to pick an answer.
    if (question.answerIndex < 0 || question.answerIndex > 2) {
        return "answerIndex: " + std::to_string(question.answerIndex) + " is not 0, 1 or 2";
    }
    // Trims both sides, because a question from JSON has not been through the trimming that
    // ReadQuestions does.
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

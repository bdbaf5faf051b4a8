// Feeds arbitrary bytes to the trivia sheet reader and the question matcher,
// as a download would bring them. Every kept line must have its fields, every
// question three answers with the correct one at its index, and every row left
// out a reason with its line.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/ReadCsv.hpp"
#include "game/data/TriviaQuestions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = Brawnex::Scripts::Data::ReadCsv::ReadFromText(text);
    std::int32_t previousLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        if (line.words.empty() || line.words.front().text.empty() ||
            line.index != static_cast<std::int32_t>(i) || line.lineNumber <= previousLine ||
            line.text.find_first_of("\r\n") != std::string_view::npos) {
            __builtin_trap();
        }
        previousLine = line.lineNumber;
    }
    const auto read = Brawnex::Scripts::Data::ReadQuestions(lines);
    if (read.questions.size() + read.dropped.size() + (lines.empty() ? 0 : 1) != lines.size()) {
        __builtin_trap();
    }
    for (const auto& question : read.questions) {
        if (question.answers.size() != 3 || question.answerIndex < 0 || question.answerIndex > 2) {
            __builtin_trap();
        }
        const std::string& at = question.answers[static_cast<std::size_t>(question.answerIndex)];
        if (at.size() != question.correctAnswer.size()) {
            __builtin_trap();
        }
        // Letters fold within their own encoded length, so ASCII stays in place.
        for (std::size_t k = 0; k < at.size(); ++k) {
            const auto x = static_cast<unsigned char>(at[k]);
            const auto y = static_cast<unsigned char>(question.correctAnswer[k]);
            if (x < 0x80 && y < 0x80 && std::tolower(x) != std::tolower(y)) {
                __builtin_trap();
            }
        }
    }
    for (const auto& why : read.dropped) {
        if (!why.starts_with("line ")) {
            __builtin_trap();
        }
    }
    return 0;
}

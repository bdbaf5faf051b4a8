// The trivia scene data under assets/trivia/: the download settings
// (trivia.json), the built-in sheet (<fileName>.csv) and the built-in question
// set (questions.json); and the quotes (assets/quotes.json). Each is checked
// as the game will use it: the built-in sheet must give at least one question,
// as a download must, and every built-in question must be whole.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

#include "game/data/QuestionData.hpp"
#include "game/data/QuoteData.hpp"
#include "platform/core/Result.hpp"

namespace Brawnex::Scripts::Data {

struct TriviaAssets {
    std::string fileName;  // the built-in sheet's name, without ".csv"
    std::chrono::milliseconds downloadTimeout{0};
    std::size_t maxDownloadBytes = 0;
    std::string builtInCsv;
    QuestionSet questionSet;
};

Platform::Result<TriviaAssets> LoadTriviaAssets(const std::filesystem::path& assetsFolder);

// The built-in set's rule: at least one question, each passing CheckQuestion.
Platform::Result<void> CheckQuestionSet(const QuestionSet& set, const std::string& file);

// The quotes, each a non-empty text.
Platform::Result<QuoteData> LoadQuotes(const std::filesystem::path& assetsFolder);

}  // namespace Brawnex::Scripts::Data

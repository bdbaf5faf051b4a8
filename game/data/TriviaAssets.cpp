/*
 * Loads the trivia settings, the built-in sheet, the built-in question set and the quotes, and
 * refuses data the game could not use. ReadRecord turns a JSON file into a record by way of the
 * JsonFieldsOf overloads, and the loaders then check the values themselves. Failures come back as
 * an Error that names the file and, where a value is at fault, the field. LoadTriviaAssets stops
 * at the first failure, so a caller gets either complete assets or an error.
 */
#include "game/data/TriviaAssets.hpp"

#include <exception>

#include "engine/core/JsonRecord.hpp"
#include "game/data/TriviaQuestions.hpp"
#include "game/data/TuningLoader.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Scripts::Data {
namespace {

// Longer than any download may take and still be worth waiting for.
constexpr std::int64_t kLongestTimeoutSeconds = 120;

// Brings two kinds of failure into one form: an error from ReadJsonAsset is passed on as it is,
// while an exception thrown during the conversion becomes an Error with the file and the
// exception's text. T must be default-constructible, as it is filled in place.
template <class T>
Platform::Result<T> ReadRecord(const std::filesystem::path& file) {
    const auto j = ReadJsonAsset(file);
    if (!j) {
        return j.error();
    }
    try {
        T read;
        Dovrak::Engine::Core::FromJsonValue(*j, read, "");
        return read;
    } catch (const std::exception& e) {
        return Platform::Error{file.string(), e.what()};
    }
}

// The zero defaults lie outside the ranges accepted below, so a number left unset is refused and
// not used.
struct TriviaSettings {
    std::string fileName;
    std::int64_t downloadTimeoutSeconds = 0;
    std::int64_t maxDownloadBytes = 0;
};

}  // namespace

// The pointer only selects the overload and is not read. The strings are the keys in the JSON
// file, so renaming a member leaves the file format alone as long as its string stays.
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

namespace {

// Stands in the unnamed namespace because TriviaSettings does: argument-dependent lookup searches
// the namespace of the type, not the one around it.
constexpr auto JsonFieldsOf(const TriviaSettings*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(
        JsonField("fileName", &TriviaSettings::fileName),
        JsonField("downloadTimeoutSeconds", &TriviaSettings::downloadTimeoutSeconds),
        JsonField("maxDownloadBytes", &TriviaSettings::maxDownloadBytes));
}
}  // namespace

// Reports the first bad question only, with its position counted from 0: an empty answer in the
// fifth question gives "questions[4].answers: an empty answer".
Platform::Result<void> CheckQuestionSet(const QuestionSet& set, const std::string& file) {
    if (set.questions.empty()) {
        return Platform::Error{file, "questions: empty; the game needs at least one"};
    }
    for (std::size_t i = 0; i < set.questions.size(); ++i) {
        if (const std::string why = CheckQuestion(set.questions[i]); !why.empty()) {
            return Platform::Error{file, "questions[" + std::to_string(i) + "]." + why};
        }
    }
    return {};
}

Platform::Result<TriviaAssets> LoadTriviaAssets(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path folder = assetsFolder / "trivia";
    const std::filesystem::path settingsFile = folder / "trivia.json";
    auto settings = ReadRecord<TriviaSettings>(settingsFile);
    if (!settings) {
        return settings.error();
    }
    // The name is joined to the trivia folder and given ".csv" below, so it must not lead out of
    // that folder: "../quotes" is refused.
    if (settings->fileName.empty() || settings->fileName.find('/') != std::string::npos ||
        settings->fileName.find("..") != std::string::npos) {
        return Platform::Error{settingsFile.string(), "fileName: not a plain file name"};
    }
    if (settings->downloadTimeoutSeconds < 1 ||
        settings->downloadTimeoutSeconds > kLongestTimeoutSeconds) {
        return Platform::Error{settingsFile.string(), "downloadTimeoutSeconds: from 1 to " +
                                                          std::to_string(kLongestTimeoutSeconds)};
    }
    // The lower bound is tested first, so the cast to an unsigned type only ever sees positive
    // values.
    if (settings->maxDownloadBytes < 1 ||
        static_cast<std::size_t>(settings->maxDownloadBytes) > Platform::Storage::kReadLimit) {
        return Platform::Error{settingsFile.string(),
                               "maxDownloadBytes: from 1 to " +
                                   std::to_string(Platform::Storage::kReadLimit) +
                                   ", what the local copy may be read back at"};
    }
    TriviaAssets assets;
    assets.fileName = settings->fileName;
    // Converts on assignment, as the member counts milliseconds: a setting of 30 is stored as
    // 30000.
    assets.downloadTimeout = std::chrono::seconds(settings->downloadTimeoutSeconds);
    assets.maxDownloadBytes = static_cast<std::size_t>(settings->maxDownloadBytes);

    const std::filesystem::path sheet = folder / (settings->fileName + ".csv");
    const auto text = Platform::Storage::ReadAllText(sheet);
    if (!text) {
        return Platform::Error{sheet.string(), "cannot be read"};
    }
    // The parsed questions are only a test and are thrown away; the assets keep the raw text. A
    // sheet whose lines are all skipped or dropped fails here, at loading, and not when the game
    // first needs a question.
    if (ReadQuestions(*text).questions.empty()) {
        return Platform::Error{sheet.string(), "holds no question a download would be kept for"};
    }
    assets.builtInCsv = *text;

    const std::filesystem::path setFile = folder / "questions.json";
    auto set = ReadRecord<QuestionSet>(setFile);
    if (!set) {
        return set.error();
    }
    if (auto checked = CheckQuestionSet(*set, setFile.string()); !checked) {
        return checked.error();
    }
    assets.questionSet = std::move(set).value();
    return assets;
}

// The file must hold at least one quote, and one empty text refuses the whole file, with the
// position in the message counted from 0.
Platform::Result<QuoteData> LoadQuotes(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path file = assetsFolder / "quotes.json";
    auto quotes = ReadRecord<QuoteData>(file);
    if (!quotes) {
        return quotes.error();
    }
    if (quotes->quotes.empty()) {
        return Platform::Error{file.string(), "quotes: empty"};
    }
    for (std::size_t i = 0; i < quotes->quotes.size(); ++i) {
        if (quotes->quotes[i].quote.empty()) {
            return Platform::Error{file.string(), "quotes[" + std::to_string(i) + "].quote: empty"};
        }
    }
    return quotes;
}

}  // namespace Brawnex::Scripts::Data

// trivia-import: fills the game's built-in trivia question set and its quotes
// from the authored sheets, when the game's data is prepared (never in play).
//
//   trivia-import questions --data-folder D --sheet NAME --out questions.json
//                 [--sheet-out trivia.csv] [--starting-index 1] [--question 1]
//                 [--correct 2] [--answer1 3] [--answer2 4] [--answer3 5]
//   trivia-import quotes --data-folder D --sheet NAME --out quotes.json
//
// Sheets are read from D + "/_Brawnex/Data/" + NAME (".csv" added unless the
// name ends so). Questions follow the game's own sheet rules (the same reader
// and matcher), so the set holds what a download of that sheet would; every
// row left out is printed with its line number. Quotes skip the header line,
// join field 1 and any further fields again with "," and drop every double
// quote character.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/ReadCsv.hpp"
#include "game/data/TriviaAssets.hpp"
#include "game/data/TriviaData.hpp"
#include "idle_engine/CsvSheet.hpp"
#include "platform/core/Storage.hpp"

namespace {

using Brawnex::Scripts::Data::Line;
using Brawnex::Scripts::Data::QuestionColumns;
using Brawnex::Scripts::Data::QuestionSet;
using Brawnex::Scripts::Data::QuoteData;
using Brawnex::Scripts::Data::ReadCsv;

bool Write(const std::filesystem::path& out, const std::string& text) {
    if (!Platform::Storage::WriteAllText(out, text)) {
        std::cerr << "trivia-import: cannot write " << out.string() << "\n";
        return false;
    }
    std::cout << "wrote " << out.string() << "\n";
    return true;
}

int ImportQuestions(const std::filesystem::path& sheet, const QuestionColumns& columns,
                    const std::filesystem::path& out, const std::string& sheetOut) {
    const auto lines = ReadCsv::ReadFromCsv(sheet);
    if (!lines) {
        std::cerr << "trivia-import: " << lines.error().Text() << "\n";
        return 1;
    }
    auto read = Brawnex::Scripts::Data::ReadQuestions(*lines, columns);
    for (const std::string& why : read.dropped) {
        std::cerr << sheet.string() << ": left out, " << why << "\n";
    }
    QuestionSet set{std::move(read.questions)};
    if (auto checked = Brawnex::Scripts::Data::CheckQuestionSet(set, sheet.string()); !checked) {
        std::cerr << "trivia-import: " << checked.error().Text() << "\n";
        return 1;
    }
    nlohmann::ordered_json questions = nlohmann::ordered_json::array();
    for (const auto& q : set.questions) {
        questions.push_back({{"question", q.question},
                             {"correctAnswer", q.correctAnswer},
                             {"answers", q.answers},
                             {"answerIndex", q.answerIndex}});
    }
    const nlohmann::ordered_json document = {{"questions", questions}};
    std::cout << set.questions.size() << " questions from " << sheet.string() << "\n";
    if (!Write(out, document.dump(2) + "\n")) {
        return 1;
    }
    // The built-in sheet of the game is the authored one as it is.
    if (!sheetOut.empty()) {
        const auto text = Platform::Storage::ReadAllText(sheet);
        if (!text || !Write(sheetOut, *text)) {
            return 1;
        }
    }
    return 0;
}

int ImportQuotes(const std::filesystem::path& sheet, const std::filesystem::path& out) {
    const auto lines = ReadCsv::ReadFromCsv(sheet);
    if (!lines) {
        std::cerr << "trivia-import: " << lines.error().Text() << "\n";
        return 1;
    }
    QuoteData quotes;
    for (const Line& line : *lines) {
        if (line.index == 0) {
            continue;  // the header
        }
        std::string text;
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            text += (i > 1 ? "," : "") + line.words[i].text;
        }
        text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
        if (text.empty()) {
            std::cerr << sheet.string() << ": left out, line " << line.lineNumber << ": no quote\n";
            continue;
        }
        quotes.quotes.push_back({std::move(text)});
    }
    if (quotes.quotes.empty()) {
        std::cerr << "trivia-import: " << sheet.string() << " holds no quote\n";
        return 1;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& q : quotes.quotes) {
        list.push_back({{"quote", q.quote}});
    }
    std::cout << quotes.quotes.size() << " quotes from " << sheet.string() << "\n";
    return Write(out, nlohmann::ordered_json{{"quotes", list}}.dump(2) + "\n") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Imports the built-in trivia questions and the quotes from authored sheets"};
    cli.require_subcommand(1);

    std::string dataFolder;
    std::string sheetName;
    std::string out;
    std::string sheetOut;
    QuestionColumns columns;
    CLI::App* questions = cli.add_subcommand("questions", "The built-in question set");
    CLI::App* quotes = cli.add_subcommand("quotes", "The motivational quotes");
    for (CLI::App* command : {questions, quotes}) {
        command->add_option("--data-folder", dataFolder, "The project's data folder")->required();
        command->add_option("--sheet", sheetName, "Sheet under <data-folder>/_Brawnex/Data/")
            ->required();
        command->add_option("--out", out, "JSON file to write")->required();
    }
    questions->add_option("--sheet-out", sheetOut, "Also copy the sheet there");
    questions->add_option("--starting-index", columns.startingIndex, "First kept line read")
        ->capture_default_str();
    questions->add_option("--question", columns.questionIndex)->capture_default_str();
    questions->add_option("--correct", columns.correctAnswerIndex)->capture_default_str();
    questions->add_option("--answer1", columns.answer1Index)->capture_default_str();
    questions->add_option("--answer2", columns.answer2Index)->capture_default_str();
    questions->add_option("--answer3", columns.answer3Index)->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    const std::filesystem::path sheet =
        Dovrak::IdleGameEngine::CsvSheet::SheetPath(dataFolder, sheetName);
    if (questions->parsed()) {
        return ImportQuestions(sheet, columns, out, sheetOut);
    }
    return ImportQuotes(sheet, out);
}

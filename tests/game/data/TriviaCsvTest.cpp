// The trivia sheet as the game reads it: which rows become questions, with
// which answer index, and which are left out and why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/ReadCsv.hpp"
#include "game/data/TriviaAssets.hpp"
#include "game/data/TriviaData.hpp"
#include "platform/core/Storage.hpp"
#include "support/TempFolder.hpp"

namespace {

using Brawnex::Scripts::Data::QuestionData;
using Brawnex::Scripts::Data::ReadCsv;
using Brawnex::Scripts::Data::ReadQuestions;

const std::string kHeader = "n,question,correct,a1,a2,a3\n";

// A sheet and all that reading it should give: the questions in order, and the reasons in the
// order of the rows left out.
struct SheetCase {
    const char* name;
    std::string text;
    // Each question as "question|correct|a1|a2|a3|index".
    std::vector<std::string> questions;
    std::vector<std::string> dropped;  // the start of each reason
};

// Flattens a question into one string, so a whole list can be compared at once and a mismatch
// prints readably. The index comes last, after however many answers there are.
std::string Describe(const QuestionData& q) {
    std::string text = q.question + "|" + q.correctAnswer;
    for (const auto& a : q.answers) {
        text += "|" + a;
    }
    return text + "|" + std::to_string(q.answerIndex);
}

class TriviaSheetTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(TriviaSheetTest, ReadsTheRowsItShould) {
    const SheetCase& c = GetParam();
    const auto read = ReadQuestions(c.text);
    std::vector<std::string> got;
    for (const auto& q : read.questions) {
        got.push_back(Describe(q));
    }
    EXPECT_EQ(got, c.questions);
    // The counts must agree before the loop indexes both lists. Only the start of each reason is
    // compared, so the rest of its wording may change.
    ASSERT_EQ(read.dropped.size(), c.dropped.size());
    for (std::size_t i = 0; i < c.dropped.size(); ++i) {
        EXPECT_TRUE(read.dropped[i].starts_with(c.dropped[i])) << read.dropped[i];
    }
}

// The answer index is the first answer equal to the correct one after trimming and case folding:
// for "a" against b, A, a it is 1, though 2 matches exactly. Folding goes letter by letter, so É
// finds é but ß does not find SS. Quotes do not protect commas: "Sets, reps?" splits in two and
// shifts reps?" into the correct answer's place. A row with an empty first field is skipped
// without a reason, while a line of blanks counts as a row of one field. CR LF ends one line, not
// two.
INSTANTIATE_TEST_SUITE_P(
    Rows, TriviaSheetTest,
    ::testing::Values(
        SheetCase{"CaseAndTrailingBlankGiveIndexOne",
                  kHeader + "1,Q?,squat,Lunge,SQUAT ,Row\n",
                  {"Q?|squat|Lunge|SQUAT|Row|1"},
                  {}},
        SheetCase{"FirstOfEqualAnswersWins", kHeader + "1,Q?,a,b,A,a\n", {"Q?|a|b|A|a|1"}, {}},
        SheetCase{"NoMatchIsDropped",
                  kHeader + "1,Q?,Plank,Squat,Lunge,Row\n2,R?,Row,Squat,Lunge,Row\n",
                  {"R?|Row|Squat|Lunge|Row|2"},
                  {"line 2: the correct answer \"Plank\" is none"}},
        SheetCase{"ShortRowsAreDroppedWithTheirLine",
                  kHeader + "1,Q?,a,a,b\n2\n3,R?,b,a,b,c\n",
                  {"R?|b|a|b|c|1"},
                  {"line 2: 5 fields, a question needs 6", "line 3: 1 fields, a question needs 6"}},
        SheetCase{"EmptyLinesAndEmptyFirstFieldsAreNoRows",
                  "\n" + kHeader + "\n,Q?,a,a,b,c\n   \n1,R?,a,a,b,c\n",
                  {"R?|a|a|b|c|0"},
                  {"line 5: 1 fields"}},
        SheetCase{"TheFirstKeptLineIsTheHeaderWhateverItHolds",
                  "1,Q?,a,a,b,c\n2,R?,b,a,b,c\n",
                  {"R?|b|a|b|c|1"},
                  {}},
        SheetCase{"QuotesStayAndCommasSplit",
                  kHeader + "1,\"Is a \"\"rep\"\" one lift?\",\"yes\",\"yes\",no,maybe\n"
                            "2,\"Sets, reps?\",a,a,b,c\n",
                  {"\"Is a \"\"rep\"\" one lift?\"|\"yes\"|\"yes\"|no|maybe|0"},
                  {"line 3: the correct answer \"reps?\"\" is none"}},
        SheetCase{"CrLfAndLoneCrEndLines",
                  "n,q,c,a,b,d\r\n1,Q?,b,a,b,c\r\n2,R?,c,a,b,c\r3,S?,a,a,b,c",
                  {"Q?|b|a|b|c|1", "R?|c|a|b|c|2", "S?|a|a|b|c|0"},
                  {}},
        SheetCase{"Utf8PassesThroughAndItsLettersFoldCase",
                  "\xEF\xBB\xBF" + kHeader +
                      "1,Qué músculo?,Glúteo,Bíceps,GLÚTEO,Tríceps\n"
                      "2,Какая мышца?,пресс,Бицепс,ПРЕСС,Трицепс\n"
                      "3,Welcher?,Żebra ŁYDKA,ŻEBRA łydka,Bauch,Rücken\n"
                      "4,Raw bytes?,\xC3,\xC3\xA9,\xC3,x\n",
                  {"Qué músculo?|Glúteo|Bíceps|GLÚTEO|Tríceps|1",
                   "Какая мышца?|пресс|Бицепс|ПРЕСС|Трицепс|1",
                   "Welcher?|Żebra ŁYDKA|ŻEBRA łydka|Bauch|Rücken|0",
                   "Raw bytes?|\xC3|\xC3\xA9|\xC3|x|1"},
                  {}},
        SheetCase{"DifferentLettersStayDifferent",
                  kHeader + "1,Q?,É,E,é,e\n2,R?,ß,SS,ss,x\n",
                  {"Q?|É|E|é|e|1"},
                  {"line 3: the correct answer"}},
        SheetCase{
            "ExtraFieldsAreIgnored", kHeader + "1,Q?,c,a,b,c,note,more\n", {"Q?|c|a|b|c|2"}, {}},
        SheetCase{"QuestionIsKeptAsWrittenAnswersTrimmed",
                  kHeader + "1,  Q? ,\tb\t, a , b , c \n",
                  {"  Q? |b|a|b|c|1"},
                  {}},
        SheetCase{"NothingButAHeader", kHeader, {}, {}},
        SheetCase{"NoSheetAtAll", "<html><body>404 Not Found</body></html>\n", {}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadCsvTest, KeepsRawTextRunningIndexAndFileLine) {
    const auto lines = ReadCsv::ReadFromText("a,b\n\n,x\nc,,d\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "a,b");
    EXPECT_EQ(lines[0].index, 0);
    EXPECT_EQ(lines[0].lineNumber, 1);
    EXPECT_EQ(lines[1].text, "c,,d");
    EXPECT_EQ(lines[1].index, 1);
    EXPECT_EQ(lines[1].lineNumber, 4);
    ASSERT_EQ(lines[1].words.size(), 3u);
    EXPECT_EQ(lines[1].words[1].text, "");
    EXPECT_EQ(lines[1].words[2].text, "d");
}

// The sheet's questions replace the built-in ones as soon as there are any; the two lists are not
// joined. GetQuestion also sets currentQuestion, but only when it finds one.
TEST(TriviaDataTest, TheBuiltInSetServesUntilTheSheetGivesQuestions) {
    Brawnex::Scripts::Data::TriviaData trivia;
    trivia.questionSO.questions = {{"built in?", "a", {"a", "b", "c"}, 0},
                                   {"second?", "b", {"a", "b", "c"}, 1}};
    EXPECT_EQ(trivia.GetQuestionsCount(), 2);
    ASSERT_NE(trivia.GetQuestion(1), nullptr);
    EXPECT_EQ(trivia.currentQuestion.question, "second?");
    trivia.questions = {{"sheet?", "c", {"a", "b", "c"}, 2}};
    EXPECT_EQ(trivia.GetQuestionsCount(), 1);
    // Index 1 was good for the two built-in questions and is past the end of the one from the
    // sheet. The result is null, and the question on show stays as it was.
    EXPECT_EQ(trivia.GetQuestion(1), nullptr);  // the list changed under the index
    EXPECT_EQ(trivia.currentQuestion.question, "second?");
    EXPECT_EQ(trivia.GetQuestion(-1), nullptr);
    ASSERT_NE(trivia.GetQuestion(0), nullptr);
    EXPECT_EQ(trivia.currentQuestion.question, "sheet?");
}

// Holds the shipped assets to more than loading asks of them: no row of the sheet may be left out,
// and the sheet and the built-in set must each give at least 50 questions.
TEST(TriviaAssetsTest, TheGamesOwnSheetSetAndQuotesPassTheirRules) {
    const auto assets = Brawnex::Scripts::Data::LoadTriviaAssets(BRAWNEX_TEST_ASSETS_DIR);
    ASSERT_TRUE(assets.ok()) << assets.error().Text();
    const auto fromSheet = ReadQuestions(assets->builtInCsv);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(fromSheet.dropped.empty()) << fromSheet.dropped.front();
    EXPECT_GE(fromSheet.questions.size(), 50u);
    EXPECT_GE(assets->questionSet.questions.size(), 50u);
    const auto quotes = Brawnex::Scripts::Data::LoadQuotes(BRAWNEX_TEST_ASSETS_DIR);
    ASSERT_TRUE(quotes.ok()) << quotes.error().Text();
    for (const auto& q : quotes->quotes) {
        EXPECT_EQ(q.quote.find('"'), std::string::npos) << q.quote;
    }
}

// One file under trivia/ replaced by bad text, and the part of the message that names the fault.
struct RefusedCase {
    const char* name;
    const char* file;  // under trivia/
    const char* text;
    const char* fault;
};

class TriviaAssetsRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// Copies the shipped folder and overwrites a single file, so everything else is known to load and
// the refusal must come from that file. The message has to name both the file and the fault.
TEST_P(TriviaAssetsRefusalTest, RefusesWhatTheGameCouldNotPlay) {
    const auto folder = TestSupport::MakeTestFolder("trivia-assets");
    std::filesystem::copy(std::filesystem::path(BRAWNEX_TEST_ASSETS_DIR) / "trivia",
                          folder / "trivia", std::filesystem::copy_options::recursive);
    ASSERT_TRUE(
        Platform::Storage::WriteAllText(folder / "trivia" / GetParam().file, GetParam().text));
    const auto loaded = Brawnex::Scripts::Data::LoadTriviaAssets(folder);
    // Cleared away before the checks, which may leave the function early.
    TestSupport::RemoveTestFolder(folder);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().Text().find(GetParam().file), std::string::npos)
        << loaded.error().Text();
    EXPECT_NE(loaded.error().Text().find(GetParam().fault), std::string::npos)
        << loaded.error().Text();
}

// The first sheet is well formed, but its correct answer x is none of a, b, c, so its one row is
// dropped and no question remains. In the second case the index 2 points at "c" while the correct
// answer is "a". A sheet name may not hold a path, and a time-out of 0 seconds is refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, TriviaAssetsRefusalTest,
    ::testing::Values(
        RefusedCase{"SheetWithoutQuestions", "trivia.csv", "n,q,c,a,b,d\n1,Q?,x,a,b,c\n",
                    "holds no question"},
        RefusedCase{"SetWithAWrongIndex", "questions.json",
                    R"({"questions":[{"question":"Q?","correctAnswer":"a",)"
                    R"("answers":["a","b","c"],"answerIndex":2}]})",
                    "questions[0].answerIndex"},
        RefusedCase{"EmptySet", "questions.json", R"({"questions":[]})", "at least one"},
        RefusedCase{"SheetNameWithAPath", "trivia.json",
                    R"({"fileName":"../trivia","downloadTimeoutSeconds":10,"maxDownloadBytes":1})",
                    "fileName"},
        RefusedCase{"NoTimeOut", "trivia.json",
                    R"({"fileName":"trivia","downloadTimeoutSeconds":0,"maxDownloadBytes":1})",
                    "downloadTimeoutSeconds"}),
    [](const auto& row) { return std::string(row.param.name); });

// A single built-in question and what the check should say of it.
struct SetCase {
    const char* name;
    QuestionData question;
    const char* fault;  // empty: accepted
};

class QuestionRuleTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(QuestionRuleTest, BuiltInQuestionsMustBeWhole) {
    // The set holds just this question, so its faults cannot be mixed up with another's.
    Brawnex::Scripts::Data::QuestionSet set{{GetParam().question}};
    const auto checked = Brawnex::Scripts::Data::CheckQuestionSet(set, "questions.json");
    // An empty fault turns the expectation round: the check must then pass, and its error is
    // printed if it does not.
    if (std::string(GetParam().fault).empty()) {
        EXPECT_TRUE(checked.ok()) << checked.error().Text();
    } else {
        ASSERT_FALSE(checked.ok());
        EXPECT_NE(checked.error().Text().find(GetParam().fault), std::string::npos)
            << checked.error().Text();
    }
}

// Here the index is authored and not worked out as for the sheet, so it is checked against the
// answers: 3 is past the last of three, whose indexes run from 0 to 2, and 0 points at "a" where
// "b" is correct. "b" against "B" passes, so case is ignored here too. An answer of one blank
// counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, QuestionRuleTest,
    ::testing::Values(
        SetCase{"Whole", {"Q?", "b", {"a", "B", "c"}, 1}, ""},
        SetCase{"TwoAnswers", {"Q?", "b", {"a", "b"}, 1}, "2 answers, not 3"},
        SetCase{"IndexPastTheAnswers", {"Q?", "b", {"a", "b", "c"}, 3}, "answerIndex: 3"},
        SetCase{"IndexOnAWrongAnswer", {"Q?", "b", {"a", "b", "c"}, 0}, "not the correct answer"},
        SetCase{"EmptyAnswer", {"Q?", "b", {"a", "b", " "}, 1}, "an empty answer"},
        SetCase{"NoQuestion", {"", "b", {"a", "b", "c"}, 1}, "question: empty"}),
    [](const auto& row) { return std::string(row.param.name); });

// A test of its own, because the rows above always put one question into the set and cannot
// express a set without one.
TEST(QuestionRuleTest, AnEmptySetIsRefused) {
    const auto checked = Brawnex::Scripts::Data::CheckQuestionSet({}, "questions.json");
    ASSERT_FALSE(checked.ok());
    EXPECT_NE(checked.error().Text().find("at least one"), std::string::npos);
}

}  // namespace

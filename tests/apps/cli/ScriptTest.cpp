// The headless driver's script format: what it accepts and how it refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "apps/cli/Script.hpp"

namespace {

using namespace Brawnex::Cli;

// Feeds script texts to the parser and checks either the timed actions it returns or the error
// that refuses them. Accepted actions come back sorted by time, each with the line it was written
// on, and are checked through their variant type or through Describe, which turns them back into
// script-like words. Refused texts stand in tables next to the line number and a piece of the
// message expected. The last tables cover oversized numbers and tokens, and the names of keys.
TEST(Script, ParsesEveryActionAndSortsByTime) {
    const auto parsed = ParseScript(
        "# a session\n"
        "10 background 3600   # lunch\n"
        "\n"
        "1.5 press TreadmillButton\n"
        "20 clock -90\n"
        "20 clock +30\n"
        "30 clock set 12/24/2026 08:00:00\n"
        "1.5 notify SecondTick\n"
        "40 press TimeTravelDiamond4\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error().Text();
    const auto& actions = parsed.value();
    ASSERT_EQ(actions.size(), 7u);
    std::vector<std::string> described;
    for (const auto& a : actions) {
        described.push_back(std::to_string(a.line) + " " + Describe(a.action));
    }
    EXPECT_EQ(described, (std::vector<std::string>{
                             "4 press TreadmillButton", "8 notify SecondTick",
                             "2 background 3600 s", "5 clock -90 s", "6 clock +30 s",
                             "7 clock set 12/24/2026 08:00:00", "9 press TimeTravelDiamond4"}));
}

TEST(Script, ClientAndTutorialActionsCarryTheirNumber) {
    const auto parsed =
        ParseScript("1 choose BlackFemale\n2 client Female\n3 tutorial TapStamina\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error().Text();
    const auto& actions = parsed.value();
    ASSERT_EQ(actions.size(), 3u);
    using Dovrak::Engine::Core::Notification;
    // The parser turns each word into the integer its notification carries, so a renumbered list
    // of clients or tutorial buttons shows up here.
    const struct {
        Notification notification;
        std::int32_t value;
    } expected[] = {{Notification::ChooseClientInitially, 4},
                    {Notification::ClientSelected, 2},
                    {Notification::TutorialButtonPressed, 5}};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // get_if gives null when the variant holds another type, so the pointer is asserted before
        // it is read.
        const auto* action = std::get_if<NotifyIntAction>(&actions[i].action);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->notification, expected[i].notification);
        EXPECT_EQ(action->value, expected[i].value);
    }
    // Two unknown words and one missing word; each must be refused, not turned into a default
    // number.
    for (const char* bad : {"1 choose Robot\n", "1 tutorial Dance\n", "1 client\n"}) {
        EXPECT_FALSE(ParseScript(bad).ok()) << bad;
    }
}

TEST(Script, AdActionsCarryTheirAnswer) {
    const auto parsed = ParseScript("1 ad watch\n2 ad skip\n3 ad fail\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error().Text();
    const auto& actions = parsed.value();
    ASSERT_EQ(actions.size(), 3u);
    const Platform::AdAnswer expected[] = {Platform::AdAnswer::Watch, Platform::AdAnswer::Skip,
                                           Platform::AdAnswer::Fail};
    // The count asserted above keeps the index inside the expected array.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto* action = std::get_if<AdAction>(&actions[i].action);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->answer, expected[i]);
    }
    EXPECT_EQ(Describe(actions[1].action), "ad skip");
}

TEST(Script, TriviaTakesRightWrongOrAnAnswerNumber) {
    const auto parsed = ParseScript("1 trivia right\n2 trivia wrong\n3 trivia 3\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error().Text();
    // The answer is kept as the text written, the number included.
    const char* expected[] = {"right", "wrong", "3"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* action = std::get_if<TriviaAnswerAction>(&parsed.value()[i].action);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->answer, expected[i]);
    }
    // 0 and 4 lie just outside the numbers taken, as 3 is accepted above. The last row shows that
    // a valid answer doesn't excuse extra words.
    for (const char* bad : {"1 trivia\n", "1 trivia 0\n", "1 trivia 4\n", "1 trivia right now\n"}) {
        EXPECT_FALSE(ParseScript(bad).ok()) << bad;
    }
}

TEST(Script, StoreActionsAnswerAndSetTheSandboxStore) {
    const auto parsed = ParseScript(
        "1 store buy\n2 store answer wait\n3 store restore unanswered\n4 store latency 70\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error().Text();
    const auto& actions = parsed.value();
    ASSERT_EQ(actions.size(), 4u);
    // All the store verbs share one action type, so the verb and its details are told apart inside
    // it.
    for (const auto& timed : actions) {
        ASSERT_NE(std::get_if<StoreAction>(&timed.action), nullptr);
    }
    EXPECT_EQ(Describe(actions[1].action), "store answer wait");
    EXPECT_EQ(std::get<StoreAction>(actions[3].action).seconds, 70);
    // pair turns the string literals into plain pointers, which gives all the rows one type
    // although their lengths differ; the list needs that. The upper limit for latency, 86400
    // seconds, is one day.
    for (const auto& [bad, says] :
         {std::pair{"1 store refund\n", "unknown store action 'refund'"},
          std::pair{"1 store answer maybe\n", "buy, cancel, fail or wait, not 'maybe'"},
          std::pair{"1 store restore later\n", "answer, fail or unanswered"},
          std::pair{"1 store latency -1\n", "from 0 to 86400"},
          std::pair{"1 store buy now\n", "unexpected 'now'"}}) {
        const auto refused = ParseScript(bad);
        ASSERT_FALSE(refused.ok()) << bad;
        EXPECT_NE(refused.error().Text().find(says), std::string::npos) << refused.error().Text();
    }
}

TEST(Script, NotifyCarriesTheIntegersWrittenAfterTheName) {
    const auto parsed = ParseScript("1 notify ClaimAccessory 5\n2 notify UpdateLogic -1 0\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error().Text();
    const auto& actions = parsed.value();
    ASSERT_EQ(actions.size(), 2u);
    const auto* first = std::get_if<NotifyAction>(&actions[0].action);
    const auto* second = std::get_if<NotifyAction>(&actions[1].action);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(first->ints, (std::vector<std::int32_t>{5}));
    // A leading minus belongs to the number, and the integers keep the order they were written in.
    EXPECT_EQ(second->ints, (std::vector<std::int32_t>{-1, 0}));
    EXPECT_EQ(Describe(actions[1].action), "notify UpdateLogic -1 0");
}

TEST(Script, RefusesBadLinesWithTheirNumber) {
    struct Row {
        const char* text;
        int line;
        const char* message;
    };
    for (const Row& r :
         {Row{"soon press Play\n", 1, "not a time"}, Row{"-1 press Play\n", 1, "not a time"},
          Row{"1\n", 1, "action is missing"}, Row{"1 press\n", 1, "ButtonType"},
          Row{"# ok\n2 background\n", 2, "duration"}, Row{"1 background -5\n", 1, "duration"},
          Row{"1 relaunch soon\n", 1, "relaunch needs a duration"},
          Row{"1 clock 90\n", 1, "+seconds"}, Row{"1 clock set tomorrow\n", 1, "MM/dd/yyyy"},
          Row{"1 notify NoSuchThing\n", 1, "not a notification"},
          Row{"1 notify SecondTick 2 two\n", 1, "integers after the name, not 'two'"},
          Row{"1 notify SecondTick 99999999999\n", 1, "not '99999999999'"},
          Row{"1 jump\n", 1, "unknown action"}, Row{"1 press Play twice\n", 1, "unexpected"},
          Row{"1 press Play\n2 press play\n", 2, "'play' is not a ButtonType"},
          Row{"1 press TimeTravelDiamond5\n", 1, "is not a ButtonType"},
          Row{"1 ad\n", 1, "ad needs watch, skip or fail"}, Row{"1 ad later\n", 1, "not 'later'"},
          Row{"1 ad watch twice\n", 1, "unexpected"}}) {
        const auto parsed = ParseScript(r.text);
        // A fatal check, because error() below is only meaningful once parsing has failed. It also
        // ends the loop, so later rows aren't tried.
        ASSERT_FALSE(parsed.ok()) << r.text;
        const auto& e = parsed.error();
        EXPECT_EQ(e.line, r.line) << r.text;
        EXPECT_TRUE(e.where.empty()) << r.text;  // the caller names the file
        EXPECT_NE(e.what.find(r.message), std::string::npos) << r.text << " -> " << e.what;
    }
}

// Times and durations beyond ten years, and huge bad tokens: refused with the
// line's number, and the token is quoted back cut to a readable length.
struct BoundRow {
    // The row owns its strings, since several are put together from the huge token while the table
    // is built; pointers into those temporaries would dangle.
    std::string name;
    std::string text;
    int line;
    std::string fragment;
};

// Only the name: the rows hold megabytes of text.
void PrintTo(const BoundRow& row, std::ostream* out) {
    *out << row.name;
}

class ScriptBounds : public ::testing::TestWithParam<BoundRow> {};

// Shared by all the rows: the line is refused, the message says why, and it stays within 200
// characters however long the token was.
TEST_P(ScriptBounds, RefusesTheLineWithAShortMessage) {
    const BoundRow& row = GetParam();
    const auto parsed = ParseScript(row.text);
    ASSERT_FALSE(parsed.ok());
    const auto& e = parsed.error();
    EXPECT_EQ(e.line, row.line);
    // The message is cut for printing as well, or a parser that quoted the whole token would fill
    // the log with a megabyte.
    EXPECT_NE(e.what.find(row.fragment), std::string::npos) << e.what.substr(0, 200);
    EXPECT_LE(e.what.size(), 200u);
}

// A million characters against a limit of 200, so quoting the token uncut anywhere fails the
// length check.
const std::string kHugeToken(1'000'000, 'x');

// The limit of 315360000 seconds is 10 * 365 * 86400, ten years without leap days, and 315360001
// is the first whole second beyond it. 1e300 fits no integer type, and converting it would be
// undefined in C++, so the range has to be checked on the floating-point value first. The bad time
// must be quoted with at least 40 of its characters before the dots.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScriptBounds,
    ::testing::Values(
        BoundRow{"HugeTime", "1 press Play\n1e300 press Play\n", 2, "from 0 to 315360000"},
        BoundRow{"JustPastTenYears", "315360001 press Play\n", 1, "not a time"},
        BoundRow{"HugeBackground", "1 background 1e300\n", 1, "background needs"},
        BoundRow{"HugeClockMove", "1 clock +1e17\n", 1, "at most 315360000"},
        BoundRow{"HugeClockMoveBack", "1 clock -1e300\n", 1, "at most 315360000"},
        BoundRow{"HugeBadTime", kHugeToken + " press Play\n", 1, std::string(40, 'x') + "..."},
        BoundRow{"HugeBadButton", "1 press " + kHugeToken + "\n", 1, "x...' is not a ButtonType"},
        BoundRow{"HugeExtraWord", "1 press Play " + kHugeToken + "\n", 1, "x...' at the end"}),
    [](const auto& row) { return row.param.name; });

}  // namespace

namespace {

// Describe gives each key in the spelling of the help, whatever the script wrote: esc comes back
// as Esc and d as D, while space stays in lower case.
TEST(Script, KeysAreNamedAsTheHelpNamesThemAndOthersAreRefused) {
    const auto parsed = Brawnex::Cli::ParseScript("1 key space\n2 key esc\n3 key d\n4 key 4\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error().Text();
    std::vector<std::string> described;
    for (const auto& a : parsed.value()) {
        described.push_back(Brawnex::Cli::Describe(a.action));
    }
    EXPECT_EQ(described, (std::vector<std::string>{"key space", "key Esc", "key D", "key 4"}));
    // A missing key, one that isn't offered, the digit just after the accepted 4, and a second
    // word after a valid key.
    for (const char* bad : {"1 key\n", "1 key F2\n", "1 key 5\n", "1 key space space\n"}) {
        const auto refused = Brawnex::Cli::ParseScript(bad);
        ASSERT_FALSE(refused.ok()) << bad;
        EXPECT_EQ(refused.error().line, 1) << bad;
    }
}

}  // namespace

// The statistics side file (written, read back, refused, set aside) and the
// welcome-back pop-up's summary lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/comfort/ReturnSummary.hpp"
#include "game/comfort/Statistics.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Storage.hpp"
#include "support/TempFolder.hpp"

namespace {

using namespace Brawnex::Scripts::Comfort;
using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::IdleLevelClientType;
using Dovrak::IdleGameEngine::TapperType;

// The tests work on real files, since setting aside, refusing and reading back are all judged by
// what is left in the folder.
class StatisticsFileTest : public ::testing::Test {
protected:
    void SetUp() override { dir = TestSupport::MakeTestFolder("statistics-test"); }
    void TearDown() override { TestSupport::RemoveTestFolder(dir); }

    // Binary mode keeps the bytes as given on every platform. The temporary stream closes at the
    // end of the statement, so the text is on disk before a StatisticsFile loads it.
    void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as empty text, so a comparison with the expected content
    // fails instead of throwing.
    std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    std::filesystem::path dir;
};

// Neighbouring counts differ (2, 3, 4, 5), so two fields swapped while writing or reading would
// show. Currency is given as value and power of ten: 1.5 and 6 make 1.5 million. The row test
// below uses the same numbers.
Statistics SomeCounts() {
    Statistics s;
    s.activeSeconds = 3600.5;
    s.awaySeconds = 10800;
    s.staminaEarned = IdleCurrency(1.5, 6);
    s.energyEarned = IdleCurrency(2, 0);
    s.bestStaminaRate = IdleCurrency(7.25, 3);
    s.purchases = 2;
    s.videosWatched = 3;
    s.objectivesDone = 4;
    s.daysClaimed = 5;
    s.Client(IdleLevelClientType::Female)->weightLost = 12.5;
    s.Client(IdleLevelClientType::BlackMale)->muscleGained = 3.25;
    s.lastAbsenceFrom = "0 12/24/2026 09:00:00";
    return s;
}

// The doubles are compared exactly, without a tolerance: a save and a load must not round them.
// Currencies go through Compare, where 0 means equal amounts.
void ExpectSame(const Statistics& a, const Statistics& b) {
    EXPECT_EQ(a.activeSeconds, b.activeSeconds);
    EXPECT_EQ(a.awaySeconds, b.awaySeconds);
    EXPECT_EQ(IdleCurrency::Compare(a.staminaEarned, b.staminaEarned), 0);
    EXPECT_EQ(IdleCurrency::Compare(a.energyEarned, b.energyEarned), 0);
    EXPECT_EQ(IdleCurrency::Compare(a.bestStaminaRate, b.bestStaminaRate), 0);
    EXPECT_EQ(a.purchases, b.purchases);
    EXPECT_EQ(a.videosWatched, b.videosWatched);
    EXPECT_EQ(a.objectivesDone, b.objectivesDone);
    EXPECT_EQ(a.daysClaimed, b.daysClaimed);
    EXPECT_EQ(a.clients, b.clients);
    EXPECT_EQ(a.lastAbsenceFrom, b.lastAbsenceFrom);
}

TEST_F(StatisticsFileTest, CountsWrittenAreReadBackByTheNextRun) {
    Platform::Storage storage(dir);
    StatisticsFile first(storage);
    // A missing file is the normal first run, not a broken one.
    EXPECT_EQ(first.Load().awaySeconds, 0) << "no file: zero counts";
    ASSERT_TRUE(first.Save(SomeCounts()));
    // A second object on the same folder stands for the next run: it shares no memory with the
    // first, so what it returns came from the disk.
    StatisticsFile second(storage);
    ExpectSame(second.Load(), SomeCounts());
    EXPECT_FALSE(second.SetAsideAt().has_value());
}

// Missing keys are accepted while wrong values are refused, so a file written before a count
// existed still loads, and the counts it does have are kept.
TEST_F(StatisticsFileTest, AnOlderFileWithoutSomeKeysKeepsTheirZero) {
    Write(dir / "statistics.json", R"({"purchases": 3, "clients": {"male": {"weightLost": 2}}})");
    Platform::Storage storage(dir);
    StatisticsFile file(storage);
    const Statistics s = file.Load();
    EXPECT_EQ(s.purchases, 3);
    EXPECT_EQ(s.Client(IdleLevelClientType::Male)->weightLost, 2);
    EXPECT_EQ(s.awaySeconds, 0);
    EXPECT_FALSE(file.SetAsideAt().has_value());
}

// The text is the whole content of the file, and the reason is matched as a substring of the log
// line, so the rest of the wording can change freely.
struct BrokenCase {
    const char* name;
    const char* text;
    const char* reason;  // part of the logged reason
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the one of StatisticsFileTest.
class BrokenStatistics : public StatisticsFileTest,
                         public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenStatistics, IsSetAsideLoggedAndTheCountsStartAtZero) {
    const BrokenCase& c = GetParam();
    Write(dir / "statistics.json", c.text);
    std::vector<std::string> logged;
    // In place before Load, because the count of one message below covers the whole load.
    Platform::ScopedLogSink sink(
        [&](Platform::LogLevel, std::string_view m) { logged.emplace_back(m); });
    Platform::Storage storage(dir);
    StatisticsFile file(storage);
    const Statistics s = file.Load();
    EXPECT_EQ(s.purchases, 0);
    EXPECT_EQ(s.awaySeconds, 0);
    ASSERT_TRUE(file.SetAsideAt().has_value());
    EXPECT_EQ(*file.SetAsideAt(), dir / "statistics.json.broken");
    // The player's file is moved, not rewritten, so its bytes must match what was put there,
    // broken or not.
    EXPECT_EQ(Read(dir / "statistics.json.broken"), c.text) << "kept whole for the player";
    EXPECT_FALSE(std::filesystem::exists(dir / "statistics.json"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.reason), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("statistics.json.broken"), std::string::npos) << logged[0];
    // The fresh counts are written beside it.
    EXPECT_TRUE(file.Save(SomeCounts()));
    // Saving afterwards must leave the file set aside untouched.
    EXPECT_EQ(Read(dir / "statistics.json.broken"), c.text);
}

// The first row fails to parse; the others are valid JSON with a wrong shape or value. One bad
// value refuses the whole file, and the reason names its key, with dots for nesting as in
// clients.female.weightLost.
INSTANTIATE_TEST_SUITE_P(
    Statistics, BrokenStatistics,
    ::testing::Values(BrokenCase{"NotJson", "{\"purchases\": 3,", "is broken ("},
                      BrokenCase{"NotAnObject", "[1, 2]", "not an object"},
                      BrokenCase{"NegativeCount", R"({"purchases": -1})", "purchases"},
                      BrokenCase{"FractionOfAPurchase", R"({"purchases": 1.5})", "purchases"},
                      BrokenCase{"TextForANumber", R"({"awaySeconds": "long"})", "awaySeconds"},
                      BrokenCase{"NegativeAmount", R"({"staminaEarned": {"Value": -2, "Exp": 0}})",
                                 "staminaEarned"},
                      BrokenCase{"AmountWithoutExp", R"({"energyEarned": {"Value": 2}})",
                                 "energyEarned"},
                      BrokenCase{"NegativeWeight", R"({"clients": {"female": {"weightLost": -3}}})",
                                 "clients.female.weightLost"}),
    [](const auto& row) { return std::string(row.param.name); });

// With the .broken name already taken, the next file gets the suffix -2, so both contents survive.
TEST_F(StatisticsFileTest, ASecondBrokenFileNeverReplacesTheFirstOneSetAside) {
    Write(dir / "statistics.json.broken", "first");
    Write(dir / "statistics.json", "second");
    Platform::Storage storage(dir);
    StatisticsFile file(storage);
    (void)file.Load();
    ASSERT_TRUE(file.SetAsideAt().has_value());
    EXPECT_EQ(*file.SetAsideAt(), dir / "statistics.json.broken-2");
    EXPECT_EQ(Read(dir / "statistics.json.broken"), "first");
    EXPECT_EQ(Read(dir / "statistics.json.broken-2"), "second");
}

TEST_F(StatisticsFileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder where the file should be: it cannot be read, nor set aside as a broken file.
    std::filesystem::create_directory(dir / "statistics.json");
    Write(dir / "statistics.json" / "inside", "kept");
    // Swallows the messages of this failure; their text is not what is tested here.
    Platform::ScopedLogSink sink([](Platform::LogLevel, std::string_view) {});
    Platform::Storage storage(dir);
    StatisticsFile file(storage);
    EXPECT_EQ(file.Load().purchases, 0);
    // The zero counts in memory do not describe what is on disk, so saving them could destroy the
    // real file. Load therefore blocks later saves on this object.
    EXPECT_TRUE(file.IsWriteRefused());
    EXPECT_FALSE(file.Save(SomeCounts()));
    EXPECT_EQ(Read(dir / "statistics.json" / "inside"), "kept");
}

TEST(StatisticsRows, ShowTimesInWordsAmountsShortAndOneRowPerClient) {
    const std::vector<StatisticsRow> rows = StatisticsRows(SomeCounts());
    // Ten fixed rows come first, then one for each client, so client rows start at index 10.
    ASSERT_EQ(rows.size(), 10u + kStatisticsClients.size());
    EXPECT_EQ(rows[0].caption, "Time played");
    // 3600.5 seconds are shown as a plain hour, and 10800 / 3600 gives the 3 hours of the next
    // row.
    EXPECT_EQ(rows[0].value, "1 hour");
    EXPECT_EQ(rows[1].value, "3 hours");
    EXPECT_EQ(rows[2].value, "1.5M");
    EXPECT_EQ(rows[4].value, "7.25K/s");
    EXPECT_EQ(rows[6].value, "2");
    // Index 11 is the second client, whose 12.5 lbs were set under Female; index 12 shows the 3.25
    // lbs built under BlackMale. The half that was not set reads 0.
    EXPECT_EQ(rows[11].caption, "Mia");
    EXPECT_EQ(rows[11].value, "lost 12.5 lbs, built 0 lbs");
    EXPECT_EQ(rows[12].value, "lost 0 lbs, built 3.25 lbs");
}

// The welcome-back summary of a fixture absence.
struct SummaryCase {
    // The summary holds the amount earned, then the state before and the state after the absence;
    // the lines follow from comparing the two states.
    const char* name;
    ReturnSummary summary;
    std::vector<std::string> lines;
};

// Keeps the table rows short. The number of tappers is fixed at 3, and a day of 0 means that no
// reward is waiting.
AbsenceState State(bool muscle, float weight, float gauge, std::vector<TapperType> cooling,
                   std::int32_t day) {
    AbsenceState s;
    s.muscleMode = muscle;
    s.weight = weight;
    s.gauge = gauge;
    s.cooling = std::move(cooling);
    s.tappers = 3;
    s.dayWaiting = day;
    return s;
}

class SummaryLines : public ::testing::TestWithParam<SummaryCase> {};

// The whole list is compared, so the order and the number of lines count as much as their text.
TEST_P(SummaryLines, ListWhatTheAbsenceChanged) {
    EXPECT_EQ(ReturnSummaryLines(GetParam().summary), GetParam().lines);
}

// Three hours away: 251.5 - 250 gives +1.5 lbs, and two tappers cooling before with none after
// gives 2 ready again. An unchanged gauge reads as already full at 100 but as not refilled at 20.
// Muscle mode swaps stamina and water for energy.
INSTANTIATE_TEST_SUITE_P(
    Statistics, SummaryLines,
    ::testing::Values(
        SummaryCase{"ThreeHoursAway",
                    {IdleCurrency(3.6, 3),
                     State(false, 250, 40, {TapperType::Speed, TapperType::Stamina}, 0),
                     State(false, 251.5f, 85, {}, 2)},
                    {"Earned: +3.6K stamina", "Weight: 250 \u2192 251.5 lbs (+1.5 lbs)",
                     "Water gauge refilled: 40% \u2192 85%", "Tappers ready again: 2",
                     "Day reward waiting: day 2"}},
        SummaryCase{
            "ShortAbsenceWithAFullGauge",
            {IdleCurrency(12, 0), State(false, 180, 100, {TapperType::Speed}, 0),
             State(false, 180, 100, {TapperType::Speed}, 0)},
            {"Earned: +12 stamina", "Weight: unchanged at 180 lbs", "Water gauge: already full",
             "Tappers still cooling: 1", "No day reward waiting"}},
        SummaryCase{
            "MuscleGame",
            {IdleCurrency(), State(true, 170, 20, {}, 0), State(true, 170, 20, {}, 0)},
            {"Earned: +0 energy", "Weight: unchanged at 170 lbs",
             "Energy gauge: not refilled (20%)", "Tappers: all ready", "No day reward waiting"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

// The statistics of whole headless runs: an absence counted once, whatever
// relaunches follow it; relaunches and a clock set back add nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "apps/cli/HeadlessRun.hpp"
#include "apps/cli/ScreenFixtures.hpp"
#include "apps/cli/StatisticsCommand.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/services/ServiceCredentials.hpp"
#include "support/TempFolder.hpp"

namespace {

using namespace Brawnex::Cli;

// The first session's tutorial, then play.
const std::string kTutorial(PrefixScript(ScreenPrefix::FirstSession));
constexpr double kPlayed = 50;

struct RunResult {
    nlohmann::json counts;
    long long credited = 0;  // the seconds of every absence the game credited
    std::string out;
};

RunResult RunWith(const std::string& extra, const std::string& name, bool testKeys = false) {
    const auto dir = TestSupport::MakeTestFolder("statistics-run-" + name);
    const auto script = dir / "session.script";
    std::ofstream(script) << kTutorial << extra;
    RunOptions options;
    options.seconds = kPlayed;
    options.script = script;
    options.dataDir = dir / "data";
    options.start = "12/24/2026 09:00:00";
    std::ostringstream out, err;
    if (testKeys) {
        // The ad network plays only with keys of the right shapes.
        std::filesystem::create_directories(options.dataDir);
        Platform::Random random(5);
        std::ofstream(options.dataDir / "services.json")
            << Platform::ServiceCredentials::TestFileText(random);
    }
    RunResult result;
    EXPECT_EQ(RunHeadless(options, out, err), 0) << err.str();
    result.out = out.str();
    static const std::regex kCredit("offline: away ([0-9]+) s");
    for (std::sregex_iterator it(result.out.begin(), result.out.end(), kCredit), end; it != end;
         ++it) {
        result.credited += std::stoll((*it)[1]);
    }
    std::ifstream file(options.dataDir / "statistics.json");
    EXPECT_TRUE(file.good()) << "the run writes its statistics";
    if (file.good()) {
        result.counts = nlohmann::json::parse(file);
    }
    TestSupport::RemoveTestFolder(dir);
    return result;
}

double WeightLost(const RunResult& r) {
    return r.counts["clients"]["male"]["weightLost"].get<double>();
}

struct RunCase {
    const char* name;
    const char* extra;      // script lines after the tutorial
    long long awaySeconds;  // what the statistics must hold
    bool sameWeightLostAsNoBreak;
};

class StatisticsRun : public ::testing::TestWithParam<RunCase> {
protected:
    static void SetUpTestSuite() { plain_ = RunWith("", "plain"); }
    static inline RunResult plain_;
};

TEST_P(StatisticsRun, CountsEveryAbsenceOnceAndNothingTwice) {
    const RunCase& c = GetParam();
    const RunResult r = RunWith(c.extra, c.name);
    ASSERT_TRUE(r.counts.is_object());
    EXPECT_EQ(r.counts["awaySeconds"].get<long long>(), c.awaySeconds) << r.out;
    EXPECT_EQ(r.counts["awaySeconds"].get<long long>(), r.credited)
        << "the time away is what the game credited, once";
    // Only frames played count: no trip to the background, no relaunch adds any.
    EXPECT_NEAR(r.counts["activeSeconds"].get<double>(), kPlayed, 0.1);
    if (c.sameWeightLostAsNoBreak) {
        // A reload reads the save back: what was lost before it is not lost again.
        EXPECT_NEAR(WeightLost(r), WeightLost(plain_), 0.02);
        EXPECT_GT(WeightLost(r), 0.1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statistics, StatisticsRun,
    ::testing::Values(RunCase{"NoBreak", "", 0, true},
                      RunCase{"RelaunchAtOnce", "30 relaunch 0\n", 0, true},
                      RunCase{"TwoRelaunches", "25 relaunch 0\n35 relaunch 0\n", 0, true},
                      RunCase{"ThreeHoursInTheBackground", "30 background 10800\n", 10801, false},
                      RunCase{"ThreeHoursThenRelaunches",
                              "30 background 10800\n40 relaunch 0\n45 relaunch 0\n", 10801, false},
                      RunCase{"ClosedForTenMinutes", "30 relaunch 600\n", 601, false},
                      RunCase{"ClockSetBackThenRelaunch", "30 clock -7200\n30 relaunch 0\n", 0,
                              true},
                      RunCase{"AbsenceThenClockSetBack",
                              "30 background 600\n40 clock -7200\n40 relaunch 0\n", 601, false}),
    [](const auto& row) { return std::string(row.param.name); });

// The process died after an absence was credited and counted but before the
// save caught up: the next launch credits the same absence again (from the
// same stamp), and the statistics do not count it a second time.
TEST(StatisticsRunOnce, TheSameAbsenceCreditedAgainIsNotCountedAgain) {
    const auto dir = TestSupport::MakeTestFolder("statistics-run-twice");
    const auto script = dir / "session.script";
    std::ofstream(script) << kTutorial;
    RunOptions options;
    options.seconds = 30;
    options.script = script;
    options.dataDir = dir / "data";
    options.start = "12/24/2026 09:00:00";
    std::ostringstream out, err;
    ASSERT_EQ(RunHeadless(options, out, err), 0) << err.str();
    const auto save = options.dataDir / "gameData.zvk";
    std::filesystem::copy_file(save, dir / "before-absence.zvk");

    // Back ten minutes later: credited and counted.
    std::ofstream(script) << "";
    options.seconds = 5;
    options.start = "12/24/2026 09:10:30";
    ASSERT_EQ(RunHeadless(options, out, err), 0) << err.str();
    const auto away = [&] {
        std::ifstream file(options.dataDir / "statistics.json");
        return nlohmann::json::parse(file)["awaySeconds"].get<long long>();
    };
    const long long counted = away();
    ASSERT_GT(counted, 590);

    // The save from before the absence, as a lost write would leave it.
    std::filesystem::remove(options.dataDir / "gameData.zvk.bak");
    std::filesystem::copy_file(dir / "before-absence.zvk", save,
                               std::filesystem::copy_options::overwrite_existing);
    out.str("");
    ASSERT_EQ(RunHeadless(options, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("offline: away"), std::string::npos)
        << "the game credits the absence again";
    EXPECT_EQ(away(), counted);
    TestSupport::RemoveTestFolder(dir);
}

// Each purchase, video and claimed day once, whatever relaunches follow.
TEST(StatisticsRunOnce, PurchasesVideosAndDaysAreCountedOnceAcrossRelaunches) {
    const RunResult r = RunWith(
        "22 notify ClaimReward 0\n23 notify ClaimReward 0\n"
        "24 press Diamond3\n25 press RemoveAds\n"
        "28 press DiamondsRV\n29 ad watch\n31 press HideDiamondAdded\n"
        "32 press DiamondsRV\n33 ad skip\n"
        "36 relaunch 0\n42 relaunch 0\n",
        "once", true);
    ASSERT_TRUE(r.counts.is_object());
    EXPECT_EQ(r.counts["daysClaimed"], 1) << "a second claim of the same day pays nothing";
    EXPECT_EQ(r.counts["purchases"], 2);
    EXPECT_EQ(r.counts["videosWatched"], 1) << "the one closed early is not watched";
    EXPECT_NEAR(r.counts["activeSeconds"].get<double>(), kPlayed, 0.1);
}

TEST(StatisticsCommand, PrintsTheRowsOfADataFolderAndRefusesABrokenFile) {
    const auto dir = TestSupport::MakeTestFolder("statistics-command");
    std::ostringstream out, err;
    EXPECT_EQ(RunStatistics({.dataDir = dir}, out, err), 0);
    EXPECT_NE(out.str().find("no statistics yet"), std::string::npos);
    EXPECT_NE(out.str().find("Time played  "), std::string::npos) << out.str();
    std::ofstream(dir / "statistics.json") << R"({"purchases": 2, "awaySeconds": 3600})";
    out.str("");
    EXPECT_EQ(RunStatistics({.dataDir = dir}, out, err), 0);
    EXPECT_NE(out.str().find("1 hour"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Purchases          2"), std::string::npos) << out.str();
    std::ofstream(dir / "statistics.json") << "{";
    EXPECT_EQ(RunStatistics({.dataDir = dir}, out, err), 1);
    EXPECT_NE(err.str().find("is broken"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "statistics.json")) << "a viewer moves nothing";
    TestSupport::RemoveTestFolder(dir);
}

}  // namespace

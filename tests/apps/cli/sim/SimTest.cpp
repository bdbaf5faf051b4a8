// The simulator end to end on the real game: repeatable runs, absences that
// take the game's own offline path, dead ends, and players that keep their
// hands off a paused game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "apps/cli/HeadlessGame.hpp"
#include "apps/cli/sim/Player.hpp"
#include "apps/cli/sim/SimCommand.hpp"
#include "apps/cli/sim/Simulation.hpp"
#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/scenes/MainScene.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleLevel.hpp"
#include "support/TempFolder.hpp"

namespace {

using namespace Brawnex::Cli;
using Dovrak::IdleGameEngine::DateTimeUtility;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SimTest : public ::testing::Test {
protected:
    void SetUp() override { dir = TestSupport::MakeTestFolder("sim-test"); }
    void TearDown() override { TestSupport::RemoveTestFolder(dir); }

    Sim::SimulationOptions Options(const std::string& strategy, double hours,
                                   const std::string& folder) {
        Sim::SimulationOptions o;
        o.strategy = strategy;
        o.hours = hours;
        o.seed = 5;
        o.out = dir / folder;
        o.start = *DateTimeUtility::ParseDateText("12/23/2026 09:00:00");
        o.chart = false;
        return o;
    }

    // A copy of the scene data in the test's folder, for a test to break.
    std::filesystem::path CopyOfAssets() {
        const auto assets = dir / "assets";
        std::filesystem::copy(Brawnex::Scripts::SetupRelated::DefaultAssets(), assets,
                              std::filesystem::copy_options::recursive);
        return assets;
    }
    // Rewrites one tuning file of that copy.
    template <class Change>
    void Edit(const std::string& file, Change change) {
        const auto path = dir / "assets" / "tuning" / file;
        nlohmann::json json = nlohmann::json::parse(ReadText(path));
        change(json);
        std::ofstream(path) << json.dump(2);
    }

    std::filesystem::path dir;
};

TEST_F(SimTest, TheSameSeedWritesTheSameTimelineAndMilestones) {
    const auto first = Sim::RunSimulation(Options("greedy", 0.5, "a"));
    const auto second = Sim::RunSimulation(Options("greedy", 0.5, "b"));
    ASSERT_EQ(first.exitCode, 0) << first.summary;
    ASSERT_EQ(second.exitCode, 0) << second.summary;
    const std::string timeline = ReadText(dir / "a" / "timeline.csv");
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), '\n'), 31);  // header + 30 minutes
    EXPECT_EQ(timeline, ReadText(dir / "b" / "timeline.csv"));
    EXPECT_EQ(ReadText(dir / "a" / "milestones.csv"), ReadText(dir / "b" / "milestones.csv"));
    // The player did play: something was bought and cross training opened.
    EXPECT_TRUE(first.recorder.At("first upgrade").has_value());
    EXPECT_TRUE(first.recorder.At("unlocked CrossTraining").has_value());
}

// What the game's offline rules give for an absence, checked on the first
// trip of a casual player to the background (ten minutes in, back at 3 h).
TEST_F(SimTest, ACasualAbsenceCreditsWhatTheOfflineRulesCredit) {
    auto options = Options("casual", 3.1, "casual");
    options.writeFiles = false;
    struct Before {
        double stamina = 0, rate = 0;
        float gauge = 0;
        std::string stamp;
    } before;
    int absences = 0;
    bool checked = false;
    options.aroundAbsence = [&](HeadlessGame& game, const Sim::Player& player, bool back) {
        const auto* level = player.Level();
        ASSERT_NE(level, nullptr);
        if (!back) {
            ++absences;
            before = {static_cast<double>(level->unit), static_cast<double>(level->unitPerSecond),
                      level->hydrationValue, level->lastDateTime};
            return;
        }
        const auto& data = *game.App()->GetLevelData();
        const std::int32_t away = DateTimeUtility::EvaluateSeconds(game.GetClock(), before.stamp);
        EXPECT_GE(away, 10200);  // 3 h between sessions, less the 10-minute session
        EXPECT_EQ(level->lastDateTimeSeconds, away);
        const double credited = before.rate * std::min<double>(away, data.maximumOfflineSeconds) *
                                (data.maximumOfflineStaminaPercentage * 0.01);
        EXPECT_NEAR(static_cast<double>(data.staminaOffline), credited, credited * 1e-9);
        EXPECT_NEAR(static_cast<double>(level->unit), before.stamina + credited, credited * 1e-9);
        const float gauge =
            std::min(100.0f, std::trunc(before.gauge) +
                                 std::trunc(away / 60.0f * data.dehydrationGainPerMinuteOffline));
        EXPECT_FLOAT_EQ(level->hydrationValue, gauge);
        checked = true;
    };
    const auto result = Sim::RunSimulation(options);
    ASSERT_EQ(result.exitCode, 0) << result.summary;
    EXPECT_EQ(absences, 1);
    EXPECT_TRUE(checked);
}

// No income and the first upgrade priced out of reach: the tutorial waits
// for a purchase that can never come.
TEST_F(SimTest, TuningWithNoIncomeAndNoAffordableUpgradeIsADeadEnd) {
    const auto assets = CopyOfAssets();
    Edit("idle_holder.json", [](nlohmann::json& j) {
        for (auto& [key, value] : j.items()) {
            if (value.is_object() && value.contains("defaultUnitPerSecond")) {
                value["defaultUnitPerSecond"] = 0;
            }
        }
        j["unitData"]["defaultCost"] = 1e12;
    });
    Edit("idle_common.json", [](nlohmann::json& j) { j["levelTemplate"]["unitPerSecond"] = 0; });

    auto options = Options("greedy", 2, "broken");
    options.assets = assets;
    const auto result = Sim::RunSimulation(options);
    EXPECT_EQ(result.exitCode, 3) << result.summary;
    EXPECT_TRUE(result.deadEnd);
    EXPECT_LT(result.simulatedSeconds, 600);  // seen within minutes, not at the end
    EXPECT_NE(result.summary.find("DEAD END at 00:0"), std::string::npos) << result.summary;
    EXPECT_NE(result.summary.find("rate=0/s"), std::string::npos) << result.summary;
    // What was written stops where the run stopped.
    EXPECT_TRUE(std::filesystem::exists(dir / "broken" / "timeline.csv"));
}

// A client that starts at the weight that opens the muscle game, with body
// parts that cap within seconds: the greedy player must move on to the next
// unlocked part instead of tapping one that grows no more.
TEST_F(SimTest, TheGreedyPlayerMovesOnFromABodyPartAtItsCap) {
    const auto assets = CopyOfAssets();
    Edit("idle_common.json", [](nlohmann::json& j) {
        j["levelTemplate"]["weightOfPlayer"] = 151.0;
        j["maxMuscleIndividualWeight"] = 0.05;
        j["maxMuscleWeight"] = 0.3;
    });
    Edit("level_common.json", [](nlohmann::json& j) { j["addMuscleWeightPerRep"] = 0.01; });

    auto options = Options("greedy", 0.25, "capped");
    options.assets = assets;
    float legs = 0;
    options.beforeSecond = [&](HeadlessGame&, const Sim::Player& player, double) {
        if (const auto* level = player.Level()) {
            legs = level->legsMuscle;
        }
    };
    const auto result = Sim::RunSimulation(options);
    ASSERT_EQ(result.exitCode, 0) << result.summary;
    ASSERT_TRUE(result.recorder.At("muscle mode entered").has_value()) << result.summary;
    ASSERT_TRUE(result.recorder.At("unlocked Legs").has_value()) << result.summary;
    // Taps alone add a few millionths of a pound to every part; the legs at
    // their cap were trained.
    EXPECT_FLOAT_EQ(legs, 0.05f) << result.summary;
    // The milestones follow the cap of the scene data.
    EXPECT_TRUE(result.recorder.Milestones().end() !=
                std::find_if(result.recorder.Milestones().begin(),
                             result.recorder.Milestones().end(),
                             [](const Sim::Milestone& m) { return m.name == "muscle 0.3"; }));
}

class SimPauseTest : public SimTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SimPauseTest, ThePlayerDoesNotActWhileTheGameIsPaused) {
    auto options = Options(GetParam(), 0.05, "paused");
    options.writeFiles = false;
    std::uint64_t atPause = 0, atResume = 0, atEnd = 0;
    options.beforeSecond = [&](HeadlessGame& game, const Sim::Player& player, double now) {
        if (now == 4) {  // in the middle of the first session's tutorial
            atPause = player.Actions();
            game.Notify(Dovrak::Engine::Core::Notification::PauseGame);
        } else if (now == 60) {
            atResume = player.Actions();
            game.Notify(Dovrak::Engine::Core::Notification::ResumeGame);
        }
        atEnd = player.Actions();
    };
    const auto result = Sim::RunSimulation(options);
    ASSERT_EQ(result.exitCode, 0) << result.summary;
    EXPECT_GT(atPause, 0u);
    EXPECT_EQ(atResume, atPause);
    EXPECT_EQ(result.refusedActions, 0u);
    EXPECT_GT(atEnd, atResume);  // and plays on once the game runs again
}

INSTANTIATE_TEST_SUITE_P(EveryStrategy, SimPauseTest,
                         ::testing::Values("greedy", "casual", "idle"));

TEST_F(SimTest, SeveralRunsSideBySideWriteOneFolderEach) {
    SimCommandOptions options;
    options.strategies = {"greedy", "idle"};
    options.seeds = {1, 2};
    options.hours = 0.1;
    options.out = dir / "runs";
    options.jobs = 3;
    options.chart = false;
    options.progress = false;
    std::ostringstream out, err;
    ASSERT_EQ(RunSimCommand(options, out, err), 0) << err.str();
    for (const char* run : {"greedy-seed1", "greedy-seed2", "idle-seed1", "idle-seed2"}) {
        const std::string timeline = ReadText(options.out / run / "timeline.csv");
        EXPECT_EQ(std::count(timeline.begin(), timeline.end(), '\n'), 7) << run;
    }
    EXPECT_NE(out.str().find("sim idle seed 2"), std::string::npos);
}

TEST_F(SimTest, AnUnknownStrategyIsRefused) {
    SimCommandOptions options;
    options.strategies = {"speedrun"};
    options.out = dir / "none";
    std::ostringstream out, err;
    EXPECT_EQ(RunSimCommand(options, out, err), 2);
    EXPECT_NE(err.str().find("unknown strategy 'speedrun'"), std::string::npos);
}

}  // namespace

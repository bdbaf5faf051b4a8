// The headless driver end to end: frames, ticks, script actions and its refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/cli/HeadlessRun.hpp"
#include "platform/core/DataFolderLock.hpp"

namespace {

using namespace Brawnex::Cli;

// Runs the headless driver in-process on a temporary folder and judges it by its exit code, its
// captured text and the save file it leaves. A test sets `options`, writes a script if it needs
// one, calls Run and searches `out` or `err`. The options, both streams and the data folder live
// as long as the test, so a second Run goes on from what the first one left, and old text must be
// cleared by hand where it could satisfy a later check.
class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("brawnex-cli-test-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        options.dataDir = dir / "data";
        options.start = "12/23/2026 09:00:00";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    int Run() { return RunHeadless(options, out, err); }
    std::filesystem::path WriteScript(const std::string& text) {
        // The file name is fixed, so a second script in the same test replaces the first. The
        // temporary stream is closed at the end of this statement, so the text is on disk before
        // the path is handed to a run.
        const auto path = dir / "session.script";
        std::ofstream(path) << text;
        return path;
    }
    static std::size_t CountOf(const std::string& text, const std::string& needle) {
        std::size_t n = 0;
        // The search goes on one character past the last hit, not past its end, so overlapping
        // hits count too: "aa" is found twice in "aaa".
        for (auto pos = text.find(needle); pos != std::string::npos;
             pos = text.find(needle, pos + 1)) {
            ++n;
        }
        return n;
    }

    std::filesystem::path dir;
    RunOptions options;
    std::ostringstream out, err;
};

TEST_F(HeadlessRunTest, FiveSecondsTraceShowsFiveTicksAndTheFramesBetween) {
    options.seconds = 5;
    options.trace = true;
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string text = out.str();
    EXPECT_EQ(CountOf(text, "SecondTick (25)"), 5u);
    // No fps is set here, so 5 s giving 150 frames also pins the default rate. The leading space
    // keeps a longer name that ends in "Update" from being counted.
    EXPECT_EQ(CountOf(text, " Update (27)"), 150u);  // 30 frames a second
    EXPECT_NE(text.find("5 SecondTick"), std::string::npos);
    EXPECT_NE(text.find("clock=12/23/2026 09:00:05"), std::string::npos);
}

TEST_F(HeadlessRunTest, ScriptMovesTheClockAndTheBackground) {
    options.seconds = 3;
    options.progressEvery = 1;
    options.script = WriteScript(
        "1 background 3600\n"
        "2 clock -60\n"
        "2 press Play\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("> t=1.000s background 3600 s"), std::string::npos) << text;
    EXPECT_NE(text.find("> t=2.000s press Play"), std::string::npos) << text;
    // Three seconds of play, one hour away, one minute back.
    EXPECT_NE(text.find("clock=12/23/2026 09:59:03"), std::string::npos) << text;
    EXPECT_NE(text.find("1 trips to the background"), std::string::npos);
}

TEST_F(HeadlessRunTest, BootsToPlayAndTheEndOfARunSavesSoTheNextOneDoesNotMigrate) {
    options.seconds = 1;
    options.trace = true;
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string first = out.str();
    for (const char* step :
         {"LoadGame (13)", "GameLoaded (15)", "CheckVersion (19)", "VersionUpdated (20)",
          "SetUpRemoteConfig (21)", "RemoteConfigSet (22)", "PlayGame (86)"}) {
        EXPECT_NE(first.find(step), std::string::npos) << step;
    }
    EXPECT_NE(first.find("SetObjectives"), std::string::npos);  // a new game migrates from 0.0.0
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / "gameData.zvk"));

    // The output is emptied but the data folder is kept, so this run finds the first one's save;
    // otherwise the first trace would still hold SetObjectives.
    out.str("");
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_EQ(out.str().find("SetObjectives"), std::string::npos);
    EXPECT_NE(out.str().find("PlayGame (86)"), std::string::npos);
}

TEST_F(HeadlessRunTest, APressBeforeTheFirstFrameFindsNoButtonYet) {
    options.seconds = 1;
    options.trace = true;
    options.script = WriteScript("0 press Play\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("ignored: the scene has not started yet"), std::string::npos) << text;
    // The message alone would not prove it: the trace must also lack the notification a press
    // sends.
    EXPECT_EQ(text.find("ButtonPressed (43)"), std::string::npos);
}

TEST_F(HeadlessRunTest, APressReachesTheGameUnlessItIsPaused) {
    options.seconds = 3;
    options.trace = true;
    options.script = WriteScript(
        "1 notify PauseGame\n1 press DiamondsRV\n2 notify ResumeGame\n2 press DiamondsRV\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string text = out.str();
    // Both presses have the same name, so the place of the second one is kept. The one
    // ShowRewardVideo must come after it, which shows that it was not the paused press that got
    // through.
    const auto resumed = text.find("> t=2.000s press DiamondsRV");
    ASSERT_NE(resumed, std::string::npos) << text;
    EXPECT_NE(text.find("ignored: the game is paused"), std::string::npos);
    EXPECT_EQ(CountOf(text, "ButtonPressed (43)"), 1u);
    EXPECT_EQ(CountOf(text, "HapticImpactHeavy (37)"), 1u);
    EXPECT_EQ(CountOf(text, "ShowRewardVideo (78)"), 1u);
    EXPECT_NE(text.find("ShowRewardVideo (78)", resumed), std::string::npos);
}

TEST_F(HeadlessRunTest, RefusesBadInputWithExitCodeTwo) {
    options.script = WriteScript("1 press Play\n2 fly\n");
    EXPECT_EQ(Run(), 2);
    EXPECT_NE(err.str().find("session.script:2: unknown action 'fly'"), std::string::npos)
        << err.str();
    // Emptied so that the message of the first bad script cannot satisfy the next check.
    err.str("");
    options.script = WriteScript("1 press Play\n3 press Jump\n");
    EXPECT_EQ(Run(), 2);
    EXPECT_NE(err.str().find("session.script:2: 'Jump' is not a ButtonType"), std::string::npos)
        << err.str();

    // A bad script also ends with 2, so it is taken away before the start time is tried; the start
    // is reset below for the same reason, leaving fps as the one bad value.
    options.script.reset();
    options.start = "yesterday";
    EXPECT_EQ(Run(), 2);
    options.start.reset();
    options.fps = 0;
    EXPECT_EQ(Run(), 2);
}

TEST_F(HeadlessRunTest, ADataFolderInUseByAnotherGameIsRefusedWithExitCodeThree) {
    std::string error;
    auto other = Platform::DataFolderLock::Acquire(options.dataDir, error);
    ASSERT_NE(other, nullptr) << error;
    options.seconds = 1;
    EXPECT_EQ(Run(), 3);
    EXPECT_NE(err.str().find(options.dataDir.string()), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "gameData.zvk"));
    // Letting go of the lock is the one change before the same options run again, so the refusal
    // above was due to the lock alone.
    other.reset();
    EXPECT_EQ(Run(), 0);
}

}  // namespace

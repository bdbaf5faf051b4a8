// The headless driver end to end: frames, ticks, script actions and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>

#include "apps/cli/HeadlessRun.hpp"
#include "platform/core/DataFolderLock.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/services/ServiceCredentials.hpp"
#include "support/TempFolder.hpp"

namespace {

using namespace Brawnex::Cli;

// Plays whole headless sessions in a folder made for the test and checks the exit code, the trace
// and progress text, and the files left in the data folder. SetUp fixes the start of the game's
// clock so that expected clock values can be worked out by hand. Run uses the current options and
// appends to the two streams without clearing them, and the data folder stays between runs of one
// test, which is how saves, preferences and refusals over several runs are checked. The bounds
// suite further down reuses this fixture with one row of bad options per test.
class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestSupport::MakeTestFolder("cli-test");
        options.dataDir = dir / "data";
        options.start = "12/23/2026 09:00:00";
    }
    void TearDown() override { TestSupport::RemoveTestFolder(dir); }

    int Run() { return RunHeadless(options, out, err); }
    std::filesystem::path WriteScript(const std::string& text) {
        const auto path = dir / "session.script";
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before a run opens it. A later call in the same test overwrites it.
        std::ofstream(path) << text;
        return path;
    }
    static std::size_t CountOf(const std::string& text, const std::string& needle) {
        std::size_t n = 0;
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
    EXPECT_EQ(CountOf(text, " Update (27)"), 150u);  // 30 frames a second
    EXPECT_NE(text.find("5 SecondTick"), std::string::npos);
    EXPECT_NE(text.find("clock=12/23/2026 09:00:05"), std::string::npos);
}

TEST_F(HeadlessRunTest, TheStoreIsAnsweredByTheScriptAndTheProgressLineShowsWhatWasBought) {
    options.seconds = 8;
    // The interval equals the length of the run, so the progress line falls at the end, after the
    // whole script.
    options.progressEvery = 8;
    // The first two purchases go through. From second 3 the store leaves a purchase waiting, so
    // Diamond1 is still open when the first cancel comes, and the second cancel has nothing left
    // to answer.
    options.script = WriteScript(
        "1 press Diamond3\n2 press RemoveAds\n3 store answer wait\n4 press Diamond1\n"
        "5 store cancel\n6 store cancel\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("diamonds=1.25K owned=removeads"), std::string::npos) << text;
    EXPECT_NE(text.find("store: no purchase waits for an answer"), std::string::npos)
        << "the second cancel finds nothing to answer";
    std::ifstream ledger(options.dataDir / "sandbox_ledger.json");
    const auto book = nlohmann::json::parse(ledger);
    // The diamonds bought are in the purchases but not here: only the removal of ads is something
    // owned.
    EXPECT_EQ(book["owned"], nlohmann::json::array({"removeads"}));
    // Asserted because the entry at index 0 is read next, and reading past the end of a const JSON
    // array is undefined.
    ASSERT_EQ(book["purchases"].size(), 2u) << "the cancelled one is not booked";
    EXPECT_EQ(book["purchases"][0]["productId"], "d3");
}

TEST_F(HeadlessRunTest, TheProgressLineFollowsTheStoredNotationAndTheNextRunKeepsIt) {
    options.seconds = 3;
    options.progressEvery = 3;
    options.notation = "scientific";
    options.script = WriteScript("1 press Diamond3\n");
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_NE(out.str().find("diamonds=1.25e3 owned=none"), std::string::npos) << out.str();

    // The choice is the player's, in the preferences: a run that names none keeps it.
    options.notation.reset();
    // Without the script nothing is bought this time, so the same 1.25e3 also shows that the
    // balance was read back from the save.
    options.script.reset();
    out.str("");
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_NE(out.str().find("diamonds=1.25e3"), std::string::npos) << out.str();

    options.notation = "roman";
    EXPECT_EQ(Run(), 2);
    EXPECT_NE(err.str().find("--notation must be suffixes, scientific, engineering or long"),
              std::string::npos)
        << err.str();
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
    // The hour away moves the game's clock but not the run's time: the next action still happens
    // at t=2.
    EXPECT_NE(text.find("> t=2.000s press Play"), std::string::npos) << text;
    // Three seconds of play, one hour away, one minute back.
    EXPECT_NE(text.find("clock=12/23/2026 09:59:03"), std::string::npos) << text;
    EXPECT_NE(text.find("1 trips to the background"), std::string::npos);
}

// A relaunch closes the game (it saves) and boots a new one on the same
// folder: the save is read back (the stamina goes on from 2, a new game would
// start from 0) and the run's time, frames and ticks count on across it.
TEST_F(HeadlessRunTest, ARelaunchBootsAgainOnTheSaveAnHourLater) {
    options.seconds = 4;
    options.progressEvery = 2;
    // The second line acts at t=2, just when the first progress line is due. That line still shows
    // 09:00:02, so it is written before the relaunch.
    options.script = WriteScript(
        "1 choose Male\n"
        "2 relaunch 3600\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("> t=2.000s relaunch after 3600 s"), std::string::npos) << text;
    EXPECT_NE(text.find("clock=12/23/2026 09:00:02 client=1 stamina=2 "), std::string::npos);
    // Four seconds of play and an hour away.
    EXPECT_NE(text.find("t=4.0s frame=120 ticks=4"), std::string::npos) << text;
    // 09:00:00 plus 4 s of play and 3600 s away gives 10:00:04. Stamina goes from 2 to 4 by the
    // two seconds played after the relaunch. The space after the number keeps 4 from matching 40.
    EXPECT_NE(text.find("clock=12/23/2026 10:00:04 client=1 stamina=4 "), std::string::npos)
        << text;
    EXPECT_NE(text.find("1 relaunch\n"), std::string::npos) << text;
}

TEST_F(HeadlessRunTest, BootsToPlayAndTheEndOfARunSavesSoTheNextOneDoesNotMigrate) {
    options.seconds = 1;
    options.trace = true;
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string first = out.str();
    // Each step only has to appear; their order is not checked here.
    for (const char* step :
         {"LoadGame (13)", "GameLoaded (15)", "CheckVersion (19)", "VersionUpdated (20)",
          "SetUpRemoteConfig (21)", "RemoteConfigSet (22)", "PlayGame (86)"}) {
        EXPECT_NE(first.find(step), std::string::npos) << step;
    }
    EXPECT_NE(first.find("SetObjectives"), std::string::npos);  // a new game migrates from 0.0.0
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / "gameData.zvk"));

    // Only the text is dropped. The save from the first run stays, and the missing SetObjectives
    // shows that it was loaded at the current version.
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
    // Besides the message, the trace must hold no press notification, so the press did not reach
    // the game.
    EXPECT_EQ(text.find("ButtonPressed (43)"), std::string::npos);
}

TEST_F(HeadlessRunTest, APressReachesTheGameUnlessItIsPaused) {
    options.seconds = 3;
    options.trace = true;
    options.script = WriteScript(
        "1 notify PauseGame\n1 press DiamondsRV\n2 notify ResumeGame\n2 press DiamondsRV\n");
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string text = out.str();
    // Remembered because the paused press and this one look alike in the trace: the reward video
    // has to come after this point.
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
    // The old message is dropped so that the next check sees just the second script's error.
    err.str("");
    options.script = WriteScript("1 press Play\n3 press Jump\n");
    EXPECT_EQ(Run(), 2);
    EXPECT_NE(err.str().find("session.script:2: 'Jump' is not a ButtonType"), std::string::npos)
        << err.str();

    // The bad script would itself give exit code 2, so it is removed before the start time is
    // tested, as the start is before the fps.
    options.script.reset();
    options.start = "yesterday";
    EXPECT_EQ(Run(), 2);
    options.start.reset();
    options.fps = 0;
    EXPECT_EQ(Run(), 2);
}

// Options a run cannot play in reasonable time, or would play as nothing:
// refused with exit code 2 and a short message naming the range.
struct BadOption {
    // Becomes the end of the test's name, so it must be unique among the rows and made of
    // characters GoogleTest accepts there.
    std::string name;
    double seconds;
    double fps;
    std::string start;
    // A piece of the message expected in `err`, enough to tell which option was refused.
    std::string fragment;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadOption. Without it a failing row would be shown as raw bytes.
void PrintTo(const BadOption& row, std::ostream* out) {
    *out << row.name;
}

class HeadlessRunBounds : public HeadlessRunTest,
                          public ::testing::WithParamInterface<BadOption> {};

TEST_P(HeadlessRunBounds, RefusesWithTheRange) {
    const BadOption& row = GetParam();
    options.seconds = row.seconds;
    options.fps = row.fps;
    options.start = row.start;
    EXPECT_EQ(Run(), 2);
    // The shown text is cut because a message that repeated the million-digit start would flood
    // the test log.
    EXPECT_NE(err.str().find(row.fragment), std::string::npos) << err.str().substr(0, 200);
    // Holds for the long start as well: the message must quote a shortened form of it, not the
    // input.
    EXPECT_LE(err.str().size(), 200u);
    EXPECT_EQ(out.str(), "");  // nothing was played
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Each row has one bad value and valid ones beside it, so the refusal can be traced to that
// option. The upper limit is 10 * 365 * 86400 = 315360000 seconds, and one second more is already
// refused. The last row expects the start's digits cut off with dots.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeadlessRunBounds,
    ::testing::Values(
        BadOption{"SecondsInfinite", kInf, 30, "12/23/2026 09:00:00", "from 0 to 315360000"},
        BadOption{"Seconds1e17", 1e17, 30, "12/23/2026 09:00:00", "from 0 to 315360000"},
        BadOption{"Seconds1e300", 1e300, 30, "12/23/2026 09:00:00", "from 0 to 315360000"},
        BadOption{"SecondsPastTenYears", 315360001, 30, "12/23/2026 09:00:00", "(ten years)"},
        BadOption{"Fps1e9", 10, 1e9, "12/23/2026 09:00:00", "--fps must be from 1 to 1000"},
        BadOption{"Fps1eMinus300", 10, 1e-300, "12/23/2026 09:00:00",
                  "--fps must be from 1 to 1000"},
        BadOption{"FpsBelowOne", 10, 0.5, "12/23/2026 09:00:00", "--fps must be from 1 to 1000"},
        BadOption{"HugeStart", 10, 30, std::string(1'000'000, '9'), "99999...'"}),
    [](const auto& row) { return row.param.name; });

}  // namespace

namespace {

// A button to press and the words the run must answer with.
struct RefusedPress {
    const char* button;
    const char* said;
};

// A fresh game has 1 stamina after a second: every one of these is out of reach.
TEST_F(HeadlessRunTest, APressThePlayerCouldNotAffordIsRefusedAndSaysWhy) {
    // The first two are turned away because their button is disabled, and the price is named. The
    // third is refused by the game itself, which shows a notice instead, hence the other wording.
    const RefusedPress rows[] = {
        {"StaminaIncrementButton", "refused: StaminaIncrementButton is disabled: it costs 5"},
        {"TreadmillUpgrade", "refused: TreadmillUpgrade is disabled: it costs 5"},
        {"CrossTrainingUnlock", "refused by the game (NotEnoughStaminaShow)"},
    };
    for (const RefusedPress& row : rows) {
        SCOPED_TRACE(row.button);
        out.str("");
        // Each row needs a new game: with the save of the row before, the stamina would go on from
        // there and no longer be 1.
        std::filesystem::remove_all(options.dataDir);
        options.seconds = 2;
        options.script = WriteScript(std::string("1 press ") + row.button + "\n");
        ASSERT_EQ(Run(), 0) << err.str();
        const std::string text = out.str();
        const auto said = text.find(row.said);
        ASSERT_NE(said, std::string::npos) << text;
        // Searched from the refusal on, so this is the state reported with it: a price of 5 was
        // not taken and the 1 stamina is still there.
        EXPECT_NE(text.find("nothing spent, now client=1 stamina=1 rate=1/s", said),
                  std::string::npos)
            << text;
    }
}

}  // namespace

namespace {

// A minute of play, a trip to the background, play on, two upgrades, the end
// of the run: the save holds the end of the run, not the state of the first trip.
TEST_F(HeadlessRunTest, TheSaveAfterTheSecondTripHoldsTheLiveState) {
    options.seconds = 90;
    options.progressEvery = 90;
    // The trip at 35 s comes well before the purchases at 60 s, so a save still holding the state
    // of that trip would lack both upgrades and the later weight.
    options.script = WriteScript(
        "0 choose Male\n"
        "1 press Play\n"
        "35 background 5\n"
        "60 press StaminaIncrementButton\n"
        "60 press StaminaIncrementButton\n");
    ASSERT_EQ(Run(), 0) << err.str();
    std::ifstream in(options.dataDir / "gameData.zvk");
    std::stringstream text;
    text << in.rdbuf();
    const auto save = nlohmann::json::parse(text.str());
    // The save holds a list of levels; the one being played is chosen by the stored index.
    const auto& level = save["idleLevels"][save["currentLevel"].get<int>()];
    // 90 s of play and 5 s away from 09:00:00; the last stamp is within the last second.
    EXPECT_GE(level["lastDateTime"].get<std::string>(), "12/23/2026 09:01:34");
    EXPECT_EQ(level["currentIndexOfUnit"], 2) << "the rate bought twice";
    // The last progress line is taken from its time onward, so earlier output cannot supply the
    // weight.
    const std::string last = out.str().substr(out.str().rfind("t=90.0s"));
    std::ostringstream weight;
    // The saved weight is written with two decimals, as in the progress line, so the two can be
    // compared as text: the save and the running game must agree at the end.
    weight << "weight=" << std::fixed << std::setprecision(2)
           << level["weightOfPlayer"].get<double>();
    EXPECT_NE(last.find(weight.str()), std::string::npos) << last;
}

TEST_F(HeadlessRunTest, ADataFolderInUseByAnotherGameIsRefusedWithExitCodeThree) {
    std::string error;
    // The lock is held as long as this object lives, so the run below meets a folder in use.
    auto other = Platform::DataFolderLock::Acquire(options.dataDir, error);
    ASSERT_NE(other, nullptr) << error;
    options.seconds = 1;
    EXPECT_EQ(Run(), 3);
    EXPECT_NE(err.str().find(options.dataDir.string()), std::string::npos) << err.str();
    // The refusal comes before anything is saved: the folder the other holder has locked gets no
    // save file from this run.
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "gameData.zvk"));
    // Releases the lock; the same options then run, so nothing else stood in the way.
    other.reset();
    EXPECT_EQ(Run(), 0);
}

}  // namespace

namespace {

// The example of the ads, with test keys in the data folder: each ad event
// in its order, and the default network's answers ("ads.json").
TEST_F(HeadlessRunTest, TheAdsExampleWatchesSkipsAndMeetsAnInterstitial) {
    // The folder is normally left for the run to make, but the keys must be in place before it
    // starts.
    std::filesystem::create_directories(options.dataDir);
    // A fixed seed, so the generated test keys are the same every time; the run's own seed is
    // fixed below for the same reason.
    Platform::Random random(5);
    std::ofstream(options.dataDir / "services.json")
        << Platform::ServiceCredentials::TestFileText(random);
    options.seconds = 200;
    options.seed = 1;
    options.start = "12/24/2026 09:00:00";
    // BRAWNEX_EXAMPLES is a macro the build has to define as the path of the folder with the
    // example scripts.
    options.script = std::filesystem::path(BRAWNEX_EXAMPLES) / "ads.script";
    ASSERT_EQ(Run(), 0) << err.str();
    std::vector<std::string> events;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // Position 0 means that the line begins with the prefix; the same words further along a
        // line are not taken for an ad event.
        if (const auto at = line.find("  ad: "); at == 0) {
            // Keeps the last word of the line, the event's name. The prefix itself holds spaces,
            // so the search always finds one.
            events.push_back(line.substr(line.rfind(' ') + 1));
        }
    }
    // The whole list is compared, so order, repeats and extras all matter. The first video is
    // watched and has AdRewarded before it closes; the second is skipped and closes without it;
    // the interstitial comes last.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "ShowRewardVideo", "ShowingRewardAd", "AdRewarded", "RewardAdClosed",
                          "ShowRewardVideo", "ShowingRewardAd", "RewardAdClosed",
                          "ShowInterstitial", "ShowingInterstitialAd", "InterstitialClosed"}))
        << out.str();
}

}  // namespace

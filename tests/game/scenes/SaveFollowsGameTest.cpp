// When the game writes its save, and what a save may hold: play that changes
// the live clients reaches the file, autosave runs on real time and after
// lasting gains, bad values are refused or mended, non-finite floats never
// reach the file as null.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonRecord.hpp"
#include "engine/core/Notification.hpp"
#include "engine/core/SaveLoadController.hpp"
#include "game/data/SaveGame.hpp"
#include "game/data/TuningLoader.hpp"
#include "platform/core/Log.hpp"
#include "tests/game/GameFixture.hpp"

namespace {

using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::SaveLoadController;
using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::IdleLevel;

// Fixture that compares the running game with the file it saves. A test changes the live client or
// the level data, then a pause or elapsed frames trigger the write, and File() or FileLevel() read
// the result from disk. Tests that let frames trigger it call WaitForWrites() first; after
// SetApplicationPaused(true) they read at once, so that write has to be complete when the call
// returns.
class SaveFollowsGame : public TestSupport::GameFixture {
protected:
    // Reads the disk again on each call. A missing, empty or torn file makes parse throw, which
    // fails the test at that point.
    nlohmann::json File() const {
        std::ifstream in(SavePath());
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    // Hands out the live client itself, not a copy. Assigning to its fields runs no setter, which
    // is how these tests imitate play.
    IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    nlohmann::json FileLevel() const {
        const nlohmann::json file = File();
        // Picks the client by the index stored in the file, not by the game's own. The const
        // object can't gain keys through [], so both keys must already be there. The result is a
        // copy, since `file` ends with this call.
        return file["idleLevels"][file["currentLevel"].get<int>()];
    }
    // Time passes as frames, 30 to a second: Seconds(25) runs 750 frames.
    void Seconds(int n) { Frames(30 * n); }
    // Saves while playing reach the disk on the save writer's thread.
    void WaitForWrites() {
        // The cast is to a reference, so a controller of another type throws std::bad_cast instead
        // of giving a null pointer.
        dynamic_cast<SaveLoadController&>(
            *scene.app->GetController(Dovrak::Engine::Core::ControllerType::SaveLoadController))
            .WaitForWrites();
    }
};

// Play changes the live client without any setter; each of these must reach the file.
struct LiveChange {
    // Becomes the last part of the test's name, so it must be unique among the rows and free of
    // spaces.
    const char* name;
    // Must set a value the first trip did not already write, or inFile would hold without a second
    // write.
    std::function<void(IdleLevel&)> change;
    // Receives the current client's object from the file, not the whole save.
    std::function<bool(const nlohmann::json&)> inFile;
};

// WithParamInterface is added on its own because the fixture already brings the gtest test base;
// TestWithParam would bring in a second one.
class LiveChangeReachesTheFile : public SaveFollowsGame,
                                 public ::testing::WithParamInterface<LiveChange> {};

// The first trip leaves a baseline file without the row's change. The second trip must write
// although isDataChanged is false, so the save has to take the state from the live client. If it
// trusted the flag alone, the file would keep the baseline and inFile would fail.
TEST_P(LiveChangeReachesTheFile, OnTheNextTripToTheBackground) {
    Boot();
    Seconds(2);
    runtime->SetApplicationPaused(true);  // the first trip writes
    runtime->SetApplicationPaused(false);
    // Also clears what the boot, the two seconds of play or the first trip may have left set; a
    // flag still raised could cause the write and hide a save that misses live changes.
    Level().isDataChanged = false;  // no setter in what follows
    GetParam().change(Current());
    runtime->SetApplicationPaused(true);
    EXPECT_TRUE(GetParam().inFile(FileLevel())) << FileLevel().dump();
}

// The fractions 0.125, 41.5 and 499.5 are sums of powers of two, so a float holds them exactly and
// == against the number in the file can't fail through rounding. New rows should keep to such
// values.
INSTANTIATE_TEST_SUITE_P(
    Rows, LiveChangeReachesTheFile,
    ::testing::Values(
        LiveChange{"Purchase",
                   [](IdleLevel& l) {
                       // Both fields change as in one purchase, but the row looks up the index
                       // alone.
                       l.currentIndexOfUnit = 3;
                       l.unitPerSecond = IdleCurrency(4);
                   },
                   [](const nlohmann::json& l) { return l["currentIndexOfUnit"] == 3; }},
        LiveChange{"TapperUse", [](IdleLevel& l) { l.tapperData.at(0).tapperValue = 37; },
                   [](const nlohmann::json& l) { return l["tapperData"][0]["tapperValue"] == 37; }},
        LiveChange{"Drink", [](IdleLevel& l) { l.unit = IdleCurrency(0.125, 0); },
                   [](const nlohmann::json& l) { return l["unit"]["Value"] == 0.125; }},
        LiveChange{"Gauge", [](IdleLevel& l) { l.hydrationValue = 41.5F; },
                   [](const nlohmann::json& l) { return l["hydrationValue"] == 41.5; }},
        LiveChange{"Weight", [](IdleLevel& l) { l.weightOfPlayer = 499.5F; },
                   [](const nlohmann::json& l) { return l["weightOfPlayer"] == 499.5; }}),
    [](const auto& row) { return std::string(row.param.name); });

// Looks at the file on both sides of the period: after 25 seconds the new weight must be absent,
// after 31 it must be there.
TEST_F(SaveFollowsGame, AutosaveWritesEveryThirtySecondsOfPlay) {
    Boot();
    // The waits below are picked around 30. With another tuned period they would prove nothing, so
    // the test stops here.
    ASSERT_EQ(Level().autosaveSeconds, 30);
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    Current().weightOfPlayer = 480;
    Seconds(25);
    // Needed for the check that nothing was written: a save that came too early could still be on
    // its way to the disk and go unnoticed.
    WaitForWrites();
    EXPECT_NE(FileLevel()["weightOfPlayer"], 480);
    // Brings the total to 31 seconds, or 930 frames, just past one period.
    Seconds(6);
    WaitForWrites();
    EXPECT_EQ(FileLevel()["weightOfPlayer"], 480);
}

TEST_F(SaveFollowsGame, AutosaveOffWritesOnlyOnTheWayToTheBackground) {
    Boot();
    // Set after the boot, so the running autosave has to follow the present value rather than one
    // taken at the start.
    Level().autosaveSeconds = 0;
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    Current().weightOfPlayer = 480;
    // Spans two default periods and five seconds more; a timer still running at 30 would have
    // written twice by now.
    Seconds(65);
    WaitForWrites();
    EXPECT_NE(FileLevel()["weightOfPlayer"], 480);
    runtime->SetApplicationPaused(true);
    EXPECT_EQ(FileLevel()["weightOfPlayer"], 480);
}

TEST_F(SaveFollowsGame, ADiamondSpendIsWrittenAtTheNextFrame) {
    Boot();
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    // Stands for 0.7 x 10^1, or 7 diamonds. The check below reads Value alone, so the file must
    // keep this form and not 7 with exponent 0.
    Level().SetDiamonds(IdleCurrency(0.7, 1));
    scene.app->Notify(Notification::DiamondsChanged);
    // One frame is a thirtieth of a second, far too short for the 30-second autosave to be what
    // wrote the file.
    Frames(1);
    WaitForWrites();
    EXPECT_EQ(File()["diamonds"]["Value"], 0.7);
}

// A float that is not finite is written as its field's default, with the key path in the log.
struct NonFinite {
    const char* name;
    // Gets the level data and the live client; each row spoils a field in one of them.
    std::function<void(Dovrak::Engine::Editable::LevelCommonData&, IdleLevel&)> spoil;
    // The field as the log names it, with list places in brackets: "idleLevels[0].unit".
    const char* path;
    // The same field as a JSON pointer from the root of the file: "/idleLevels/0/unit". Keep the
    // two in step.
    const char* pointer;
};

class NonFiniteFloat : public SaveFollowsGame, public ::testing::WithParamInterface<NonFinite> {};

// Puts a non-finite value into the running game, saves, and checks three things: the field is
// still a number in the file, the game's own parser takes the whole text, and some log message
// contains the field's path.
TEST_P(NonFiniteFloat, IsWrittenAsItsDefaultAndTheFileReadsBack) {
    Boot();
    std::vector<std::string> warnings;
    // The sink holds a reference to `warnings`. Being declared after it, the sink is destroyed
    // first and can't write to a dead list.
    Platform::ScopedLogSink sink(
        [&](Platform::LogLevel, std::string_view m) { warnings.emplace_back(m); });
    GetParam().spoil(Level(), Current());
    runtime->SetApplicationPaused(true);
    std::ifstream in(SavePath());
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(text.str());
    // at() throws when the key is missing, so leaving the field out fails the test just as null
    // does.
    const nlohmann::json& written = j.at(nlohmann::json::json_pointer(GetParam().pointer));
    // A plain float is a number itself, while an amount is an object whose Value must be one. For
    // null, at("Value") throws, which fails the test too.
    EXPECT_TRUE(written.is_number() || written.at("Value").is_number()) << written.dump();
    const auto parsed = SaveLoadController::Parse(text.str());
    EXPECT_TRUE(parsed) << parsed.error().Text();
    bool named = false;
    for (const auto& w : warnings) {
        named = named || w.find(GetParam().path) != std::string::npos;
    }
    EXPECT_TRUE(named) << GetParam().path;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Covers a float in the record, in a client and in a list item, and an amount in a client and in
// the record. The client rows spoil the current client but look at idleLevels[0], so they need the
// game to boot with client 0 current.
INSTANTIATE_TEST_SUITE_P(
    Rows, NonFiniteFloat,
    ::testing::Values(
        NonFinite{"RecordFloat", [](auto& level, auto&) { level.SetPrestige(kInf); }, "prestige",
                  "/prestige"},
        NonFinite{"ClientFloat", [](auto&, auto& client) { client.weightOfPlayer = kNaN; },
                  "idleLevels[0].weightOfPlayer", "/idleLevels/0/weightOfPlayer"},
        NonFinite{"ListItemFloat",
                  [](auto&, auto& client) { client.tapperData.at(1).tapperValue = -kInf; },
                  "idleLevels[0].tapperData[1].tapperValue",
                  "/idleLevels/0/tapperData/1/tapperValue"},
        NonFinite{"AmountValue", [](auto&, auto& client) { client.unit = IdleCurrency(kNaN, 3); },
                  "idleLevels[0].unit", "/idleLevels/0/unit"},
        NonFinite{"RecordAmount",
                  [](auto& level, auto&) { level.SetDiamonds(IdleCurrency(kInf, 0)); }, "diamonds",
                  "/diamonds"}),
    [](const auto& row) { return std::string(row.param.name); });

// A record written by this build, changed in one place, read back.
std::string GoodSave() {
    Brawnex::Scripts::Data::SaveGame record;
    // Two clients make index 1 valid for the rows below and make 2 the first currentLevel outside
    // the list.
    record.idleLevels.resize(2);
    record.idleLevels[1].playerClientType = Dovrak::IdleGameEngine::IdleLevelClientType::Female;
    record.idleLevels[0].playerClientType = Dovrak::IdleGameEngine::IdleLevelClientType::Male;
    record.idleLevels[0].hydrationValue = 50;
    return Dovrak::Engine::Core::ToJsonText(record);
}

struct SavedValue {
    const char* name;
    // Changes the parsed good save in place; one change per row keeps the cause of a refusal
    // plain.
    std::function<void(nlohmann::json&)> edit;
    const char* refusedAt;  // empty: loads
    // Called for rows that load. Refused rows pass nullptr, and calling that would throw
    // std::bad_function_call.
    std::function<bool(const Brawnex::Scripts::Data::SaveGame&)> loaded;
};

class SavedValues : public ::testing::TestWithParam<SavedValue> {};

TEST_P(SavedValues, AreRefusedNamingTheKeyOrMended) {
    nlohmann::json j = nlohmann::json::parse(GoodSave());
    GetParam().edit(j);
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    const auto record = SaveLoadController::Parse(j.dump());
    // Goes through std::string because == on two char pointers would compare addresses, not text.
    if (std::string(GetParam().refusedAt).empty()) {
        ASSERT_TRUE(record) << record.error().Text();
        EXPECT_TRUE(GetParam().loaded(*record));
    } else {
        ASSERT_FALSE(record);
        const std::string reason = record.error().Text();
        // rfind with position 0 can match at the start alone, so the reason must begin with the
        // key; the key somewhere later in the text is not enough.
        EXPECT_EQ(reason.rfind(GetParam().refusedAt, 0), 0u) << reason;
    }
}

// The first nine rows are refused: indexes, modes, types and steps outside their range, negative
// amounts, a huge exponent, an empty client list. The last five load with the value mended: a
// gauge of 140 becomes 100, a counter of -4 becomes 0, null becomes 0, and 1e300, beyond a float's
// range of about 3.4e38, becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, SavedValues,
    ::testing::Values(
        SavedValue{"CurrentLevelOutside", [](auto& j) { j["currentLevel"] = 2; }, "currentLevel",
                   nullptr},
        SavedValue{"NegativeCurrentLevel", [](auto& j) { j["currentLevel"] = -1; }, "currentLevel",
                   nullptr},
        SavedValue{"UnknownMode", [](auto& j) { j["idleLevels"][1]["mode"] = 2; },
                   "idleLevels[1].mode", nullptr},
        SavedValue{"UnknownClientType", [](auto& j) { j["idleLevels"][0]["playerClientType"] = 9; },
                   "idleLevels[0].playerClientType", nullptr},
        SavedValue{"NegativeDiamonds",
                   [](auto& j) {
                       // Pairs that start with a string turn into a JSON object, here
                       // {"Value":-0.5,"Exp":2}, or -50 diamonds.
                       j["diamonds"] = {{"Value", -0.5}, {"Exp", 2}};
                   },
                   "diamonds", nullptr},
        SavedValue{"NegativeStamina",
                   [](auto& j) {
                       j["idleLevels"][0]["unit"] = {{"Value", -1}, {"Exp", 0}};
                   },
                   "idleLevels[0].unit", nullptr},
        SavedValue{"ExponentBeyondRange",
                   [](auto& j) {
                       // Still fits a signed 32-bit integer, so the refusal has to come from a
                       // limit on exponents. The reason names Exp itself, unlike the rows for
                       // negative amounts.
                       j["popularity"] = {{"Value", 0.5}, {"Exp", 2000000000}};
                   },
                   "popularity.Exp", nullptr},
        SavedValue{"NoClients", [](auto& j) { j["idleLevels"] = nlohmann::json::array(); },
                   "idleLevels", nullptr},
        SavedValue{"UnknownTutorialStep", [](auto& j) { j["lastTutorialFinished"] = 99; },
                   "lastTutorialFinished", nullptr},
        SavedValue{"GaugeAboveFull", [](auto& j) { j["idleLevels"][0]["hydrationValue"] = 140; },
                   "", [](const auto& r) { return r.idleLevels[0].hydrationValue == 100; }},
        SavedValue{"NegativeCounter", [](auto& j) { j["objectivesCompleted"] = -4; }, "",
                   [](const auto& r) { return r.objectivesCompleted == 0; }},
        SavedValue{"NullFloat", [](auto& j) { j["idleLevels"][0]["weightOfPlayer"] = nullptr; }, "",
                   [](const auto& r) { return r.idleLevels[0].weightOfPlayer == 0; }},
        SavedValue{"NullAmountValue", [](auto& j) { j["diamonds"]["Value"] = nullptr; }, "",
                   [](const auto& r) { return r.diamonds.Value == 0; }},
        SavedValue{"FloatBeyondRange", [](auto& j) { j["prestige"] = 1e300; }, "",
                   [](const auto& r) { return r.prestige == 0; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SaveText, ADuplicateKeyThatWouldEmptyTheClientsIsRefused) {
    std::string text = GoodSave();
    // Edited as text, since a JSON object in memory can't hold one key twice. The insertion goes
    // just before the last character, which must be the closing brace: {...,"idleLevels":[]}.
    text.insert(text.size() - 1, ",\"idleLevels\":[]");
    const auto record = SaveLoadController::Parse(text);
    ASSERT_FALSE(record);
    EXPECT_EQ(record.error().what.rfind("idleLevels", 0), 0u) << record.error().Text();
}

TEST(SaveText, NestingDeeperThanAnySaveIsRefused) {
    // The brackets balance, so the text is valid JSON and depth is the one thing to refuse: 40
    // arrays inside an object.
    const std::string text = "{\"dayRewards\":" + std::string(40, '[') + std::string(40, ']') + "}";
    const auto record = SaveLoadController::Parse(text);
    ASSERT_FALSE(record);
    EXPECT_NE(record.error().what.find("nested deeper"), std::string::npos)
        << record.error().Text();
}

TEST(SaveText, AHugeFloatRoundTripsAsTheDefault) {
    Brawnex::Scripts::Data::SaveGame record;
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    Dovrak::Engine::Core::FromJsonText("{\"prestige\":1e300}", record);
    const std::string written = Dovrak::Engine::Core::ToJsonText(record);
    Brawnex::Scripts::Data::SaveGame again;
    Dovrak::Engine::Core::FromJsonText(written, again);
    // The first read has already replaced the huge value, so a second trip through text must
    // change nothing.
    EXPECT_EQ(Dovrak::Engine::Core::ToJsonText(again), written);
}

// The oldest saves name no client type; their clients are the scene's, in order.
TEST_F(SaveFollowsGame, TheOldestSaveShapeKeepsStaminaAndWeight) {
    Boot();
    // No trip to the background came before this, so the boot itself must have put a save on disk.
    nlohmann::json j = File();
    for (auto& level : j["idleLevels"]) {
        level.erase("playerClientType");
    }
    j["version"] = "";
    j["idleLevels"][0]["weightOfPlayer"] = 433.5;
    j["idleLevels"][0]["unit"] = {{"Value", 0.25}, {"Exp", 3}};
    j["idleLevels"][1]["weightOfPlayer"] = 401;
    // The game is closed before the file is replaced, so the old run can't write over the edited
    // save.
    runtime.reset();
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the boot reads it.
    std::ofstream(SavePath()) << j.dump();
    Boot();
    ASSERT_FALSE(Level().wasSaveLost) << Level().saveLossReason;
    EXPECT_FLOAT_EQ(Idle().idleLevels[0].weightOfPlayer, 433.5F);
    EXPECT_EQ(Idle().idleLevels[0].unit, IdleCurrency(0.25, 3));
    EXPECT_FLOAT_EQ(Idle().idleLevels[1].weightOfPlayer, 401);
    // Migration has typed them by their place.
    EXPECT_NE(Idle().idleLevels[0].playerClientType,
              Dovrak::IdleGameEngine::IdleLevelClientType::None);
}

TEST_F(SaveFollowsGame, AFailedWriteIsToldOnceUntilAWriteSucceeds) {
    Boot();
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    // Compared as a difference, because the boot may already have counted a notice.
    const auto before = Level().saveNoticeCount;
    // A folder where the save should be: every write fails.
    std::filesystem::remove(SavePath());
    // The save file had to be removed first: create_directories fails where a plain file has the
    // name.
    std::filesystem::create_directories(SavePath());
    Current().weightOfPlayer = 470;
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    // A fresh change gives the second trip something to write too, so two writes fail while the
    // count rises by one.
    Current().weightOfPlayer = 469;
    runtime->SetApplicationPaused(true);
    EXPECT_EQ(Level().saveNoticeCount, before + 1);
    EXPECT_NE(Level().saveNotice.find("could not be saved"), std::string::npos);
    // The flag must stay up after a failed write, so the change still counts as unsaved.
    EXPECT_TRUE(Level().isDataChanged);
}

}  // namespace

namespace {

// The autosave period is tuning: 0 turns it off, a negative or absurd one is refused.
class AutosaveTuning : public ::testing::TestWithParam<std::pair<int, bool>> {};

// Loads a copy of the tuning with one value replaced. The checks are EXPECT, not ASSERT, so a
// mismatch still reaches the removal of the folder at the end.
TEST_P(AutosaveTuning, IsCheckedWhenTheTuningLoads) {
    // The value is part of the name, so rows running side by side don't share a folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("brawnex-autosave-tuning-" + std::to_string(GetParam().first));
    std::filesystem::create_directories(folder / "tuning");
    // Starts from the game's own tuning file, so a refusal can be put down to the one changed key.
    nlohmann::json j = nlohmann::json::parse(std::ifstream(
        Brawnex::Scripts::Data::DefaultAssetsFolder() / "tuning" / "level_common.json"));
    j["autosaveSeconds"] = GetParam().first;
    std::ofstream(folder / "tuning" / "level_common.json") << j.dump();
    Dovrak::Engine::Editable::LevelCommonData level;
    const auto loaded = Brawnex::Scripts::Data::LoadLevelCommonTuning(folder, level);
    // error() is asked for only when loading failed.
    const std::string error = loaded ? std::string() : loaded.error().Text();
    EXPECT_EQ(loaded.ok(), GetParam().second) << error;
    if (!GetParam().second) {
        EXPECT_NE(error.find("autosaveSeconds"), std::string::npos) << error;
    } else {
        EXPECT_EQ(level.autosaveSeconds, GetParam().first);
    }
    std::filesystem::remove_all(folder);
}

// 0 and -1 lie on either side of the lower limit; 90000 seconds is 25 hours.
INSTANTIATE_TEST_SUITE_P(Rows, AutosaveTuning,
                         ::testing::Values(std::pair{30, true}, std::pair{0, true},
                                           std::pair{-1, false}, std::pair{90000, false}));

}  // namespace

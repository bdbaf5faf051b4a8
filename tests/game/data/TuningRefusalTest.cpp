// Tuning the game cannot play with is refused at load, naming the file and
// the key: impossible prices and amounts, empty lists the game needs, and
// text the JSON library refuses while reading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/RCValueDefault.hpp"
#include "game/data/AccessoriesData.hpp"
#include "game/data/AccessoriesViewData.hpp"
#include "game/data/DailyRewardData.hpp"
#include "game/data/IdleAssets.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/IdleMuscleBodyScoreData.hpp"
#include "game/data/MusicData.hpp"
#include "game/data/ObjectiveData.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Storage.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace Data = Brawnex::Scripts::Data;
using Json = nlohmann::json;

// True when `done` succeeded; else false with its message in `error`.
bool Passed(const Platform::Result<void>& done, std::string& error) {
    // The message is written only on failure, so `error` keeps its earlier text after a success.
    // In a chain joined with `&&`, the first failing step stops the rest, and the caller sees that
    // step's message alone.
    if (!done) {
        error = done.error().Text();
    }
    return done.ok();
}

// Loads the copy at `folder` the way the scene does, as far as `file` goes.
bool Load(const std::filesystem::path& folder, const std::string& file, std::string& error) {
    // The level check compares `currentLevelDefault` with the clients in the idle data, so both
    // loads must come before it. An impossible price stops the chain at the first load; a client
    // number such as 4 is only caught by the last step.
    if (file == "level_common.json") {
        Dovrak::Engine::Editable::LevelCommonData level;
        Dovrak::IdleGameEngine::IdleCommonData common;
        Dovrak::IdleGameEngine::IdleHolderData holder;
        return Passed(Data::LoadLevelCommonTuning(folder, level), error) &&
               Passed(Data::LoadIdleAssets(folder, common, holder), error) &&
               Passed(Data::CheckCurrentLevel(level, common), error);
    }
    // Both names go through one loader that reads the pair, so a test that breaks one of these
    // files needs the other to be intact in the same folder.
    if (file == "idle_common.json" || file == "idle_holder.json") {
        Dovrak::IdleGameEngine::IdleCommonData common;
        Dovrak::IdleGameEngine::IdleHolderData holder;
        return Passed(Data::LoadIdleAssets(folder, common, holder), error);
    }
    if (file == "tutorial.json") {
        Data::TutorialData tutorial;
        return Passed(Data::LoadTutorialTuning(folder, tutorial), error);
    }
    // Two loaders read this one file: the first takes the accessories and the second the images.
    // Rows that damage `images` therefore only get their error if the accessories in the same file
    // still load.
    if (file == "accessories.json") {
        Data::AccessoriesData accessories;
        Data::AccessoriesViewData view;
        return Passed(Data::LoadAccessoriesTuning(folder, accessories), error) &&
               Passed(Data::LoadAccessoryImages(folder, view), error);
    }
    if (file == "daily_rewards.json") {
        Data::DailyRewardData rewards;
        return Passed(Data::LoadDailyRewardsTuning(folder, rewards), error);
    }
    if (file == "body_scores.json") {
        Data::IdleCardioBodyScoreData cardio;
        Data::IdleMuscleBodyScoreData muscle;
        return Passed(Data::LoadBodyScoreTuning(folder, cardio, muscle), error);
    }
    // The pool check counts what a client can draw in a mode, so it needs the clients from the
    // idle files as well as the objectives. Those files are read from the same folder and must
    // still be as shipped when an objectives row runs.
    if (file == "objectives.json") {
        Data::ObjectiveData objectives;
        Dovrak::IdleGameEngine::IdleCommonData common;
        Dovrak::IdleGameEngine::IdleHolderData holder;
        return Passed(Data::LoadObjectiveTuning(folder, objectives), error) &&
               Passed(Data::LoadIdleAssets(folder, common, holder), error) &&
               Passed(Data::CheckObjectivePools(objectives, common), error);
    }
    if (file == "music.json") {
        Data::MusicData music;
        return Passed(Data::LoadMusicTuning(folder, music), error);
    }
    // Every name not matched above ends here, so a misspelt file name in a row would load the
    // remote configuration instead of failing as unknown. This loader returns values rather than
    // `Result<void>`, which is why `Passed` is not used.
    const auto values = Brawnex::Scripts::ControllerRelated::LoadRemoteConfigTuning(folder);
    if (!values) {
        error = values.error().Text();
    }
    return values.ok();
}

// Each test gets its own copy of the shipped tuning, so it can overwrite files without touching
// the assets or another test's folder.
class TuningRefusal : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TestSupport::MakeTestFolder("tuning-refusal");
        // Without copy options this creates `tuning` in the test folder and copies only the files
        // directly inside it; files in subfolders would not come along.
        std::filesystem::copy(Data::DefaultAssetsFolder() / "tuning", folder / "tuning");
    }
    void TearDown() override { TestSupport::RemoveTestFolder(folder); }

    // The damaged file is still in place when this runs, and `copy_file` refuses an existing
    // target unless told to overwrite it.
    void Restore(const std::string& file) {
        std::filesystem::copy_file(Data::DefaultAssetsFolder() / "tuning" / file,
                                   folder / "tuning" / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Reads from the shipped assets and not from the test folder, so each row starts from clean
    // tuning and changes never add up from row to row.
    Json Shipped(const std::string& file) const {
        return Json::parse(
            *Platform::Storage::ReadAllText(Data::DefaultAssetsFolder() / "tuning" / file));
    }
    void Write(const std::string& file, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // loader that runs next sees the whole text.
        std::ofstream(folder / "tuning" / file, std::ios::trunc) << text;
    }

    std::filesystem::path folder;
};

// This is the baseline for the refusals below: if a shipped file already failed to load, a refused
// change to it would prove nothing about the change.
TEST_F(TuningRefusal, TheShippedFilesLoad) {
    for (const char* file : {"level_common.json", "idle_common.json", "tutorial.json",
                             "accessories.json", "daily_rewards.json", "body_scores.json",
                             "music.json", "objectives.json", "remote_config.json"}) {
        std::string error;
        EXPECT_TRUE(Load(folder, file, error)) << error;
    }
}

TEST_F(TuningRefusal, ImpossibleValuesAreRefusedNamingTheFileAndKey) {
    struct Row {
        const char* file;
        // Edits the parsed shipped file in place. A row should break one rule only, since a second
        // broken rule could be the one the loader reports.
        std::function<void(Json&)> change;
        const char* key;  // what the error must name after the file
    };
    // The key is where the loader reports the problem, which is not always where the edit was
    // made. A change to `levelTemplate` is expected under `idleLevels[0]`, and a changed `status`
    // of track 1 under `musicData[1].isAcquired`. A key may also stop early:
    // `cyclingData.idleInfoDataList[` accepts any index.
    const Row rows[] = {
        // Prices the player could not pay, or would be paid for paying.
        {"level_common.json", [](Json& j) { j["tt1Cost"] = 0; }, "tt1Cost"},
        {"level_common.json", [](Json& j) { j["crossTrainingCost"] = -5; }, "crossTrainingCost"},
        {"level_common.json", [](Json& j) { j["rehydrationDiamondCurrency"] = 0; },
         "rehydrationDiamondCurrency"},
        {"level_common.json", [](Json& j) { j["defaultHydrationPrice"] = -1; },
         "defaultHydrationPrice"},
        {"level_common.json", [](Json& j) { j["d2"]["iapValue"] = 0; }, "d2.iapValue"},
        // Diamonds past what a float or the balance on screen carries.
        {"level_common.json", [](Json& j) { j["diamondsDefault"] = 1e18; }, "diamondsDefault"},
        {"level_common.json", [](Json& j) { j["diamond3"] = 3.97e17; }, "diamond3"},
        {"level_common.json", [](Json& j) { j["diamondRewardMinMax"]["y"] = 2147483647; },
         "diamondRewardMinMax"},
        // The values remote configuration sets, held to the same ranges.
        {"level_common.json", [](Json& j) { j["secondsPerWeek"] = 2147483647; }, "secondsPerWeek"},
        {"level_common.json", [](Json& j) { j["maxTaps"] = 2000000000; }, "maxTaps"},
        {"level_common.json",
         [](Json& j) { j["offlineWeightInfo"][0]["weightGainValue"] = -10800500; },
         "offlineWeightInfo[0].weightGainValue"},
        // A new game on a client that does not exist.
        {"level_common.json", [](Json& j) { j["currentLevelDefault"] = 4; }, "currentLevelDefault"},
        {"level_common.json", [](Json& j) { j["currentLevelDefault"] = -1; },
         "currentLevelDefault"},
        // A time scale that stops the game.
        {"idle_common.json", [](Json& j) { j["timescaleMinValue"] = 0.0; }, "timescaleMinValue"},
        // Calories and weights past what the body can lose or a float can count.
        {"idle_common.json", [](Json& j) { j["maxWeight"] = 3.97e17; }, "maxWeight"},
        {"idle_common.json", [](Json& j) { j["levelTemplate"]["caloriesOfPlayerBurnt"] = 1e18; },
         "idleLevels[0].caloriesOfPlayerBurnt"},
        {"idle_common.json", [](Json& j) { j["levelTemplate"]["diamondsForMuscleGame"] = 1e18; },
         "idleLevels[0].diamondsForMuscleGame"},
        {"idle_holder.json", [](Json& j) { j["treadmillData"]["defaultCaloriesBurnt"] = 1e18; },
         "treadmillData.defaultCaloriesBurnt"},
        {"idle_holder.json", [](Json& j) { j["cyclingData"]["caloriesMultiplier"] = 1.0; },
         "cyclingData.idleInfoDataList["},
        {"idle_holder.json", [](Json& j) { j["maleData"]["defaultCalories"] = 1e18; },
         "maleData.defaultCalories"},
        // Lists the game cannot run without.
        {"tutorial.json",
         [](Json& j) {
             // The two lists are emptied along with the elements. If they kept their entries, each
             // would name a step without an element, which is an error of its own and could be
             // reported in place of the empty table.
             j["tutorialElements"] = Json::array();
             j["sequentialTutorials"] = Json::array();
             j["eventTutorials"] = Json::array();
         },
         "tutorialElements"},
        {"tutorial.json", [](Json& j) { j["sequentialTutorials"] = Json::array(); },
         "sequentialTutorials"},
        {"accessories.json", [](Json& j) { j["accessories"] = Json::array(); }, "accessories"},
        // A new game that would own no track, or play one it does not own.
        {"music.json",
         [](Json& j) {
             // Both fields change here, yet the error is expected on `status`. The next row
             // changes only the `status` of track 1 and expects the error on `isAcquired`.
             j["musicData"][0]["status"] = 0;
             j["musicData"][0]["isAcquired"] = false;
         },
         "musicData[0].status"},
        {"music.json", [](Json& j) { j["musicData"][1]["status"] = 3; }, "musicData[1].isAcquired"},
        // Accessories that could never be earned, paid for or taken off.
        {"accessories.json", [](Json& j) { j["accessories"][1]["type"] = 0; },
         "accessories[1].type"},
        {"accessories.json", [](Json& j) { j["accessories"][2]["type"] = 1; },
         "accessories[2].type"},
        {"accessories.json", [](Json& j) { j["accessories"][0]["price"] = 5; },
         "accessories[0].price"},
        {"accessories.json", [](Json& j) { j["accessories"][1]["price"] = -1; },
         "accessories[1].price"},
        {"accessories.json", [](Json& j) { j["accessories"][1]["priceType"] = 3; },
         "accessories[1].priceType"},
        {"accessories.json", [](Json& j) { j["accessories"][1]["tracker"] = 13; },
         "accessories[1].tracker"},
        {"accessories.json", [](Json& j) { j["accessories"][4]["unequipAccessories"] = {5}; },
         "accessories[4].unequipAccessories[0]"},
        {"accessories.json", [](Json& j) { j["accessories"][4]["mode"] = 2; },
         "accessories[4].mode"},
        {"accessories.json", [](Json& j) { j["images"][3]["type"] = 14; }, "images[3].type"},
        {"accessories.json", [](Json& j) { j.erase("images"); }, "images"},
        // Reward days that could never start, draw or pay.
        {"level_common.json", [](Json& j) { j["completeSecondsForOneRewardDay"] = 0; },
         "completeSecondsForOneRewardDay"},
        {"daily_rewards.json", [](Json& j) { j["dailyRewardsHolder"] = Json::array(); },
         "dailyRewardsHolder"},
        {"daily_rewards.json", [](Json& j) { j["rewardsHolder"] = Json::array(); },
         "rewardsHolder"},
        {"daily_rewards.json",
         [](Json& j) { j["dailyRewardsHolder"][2]["indicesOfRewards"] = {9}; },
         "dailyRewardsHolder[2].indicesOfRewards[0]"},
        {"daily_rewards.json",
         [](Json& j) { j["dailyRewardsHolder"][1]["indicesOfRewards"] = Json::array(); },
         "dailyRewardsHolder[1].indicesOfRewards"},
        {"daily_rewards.json", [](Json& j) { j["rewardsHolder"][3]["rewardType"] = 7; },
         "rewardsHolder[3].rewardType"},
        {"daily_rewards.json", [](Json& j) { j["rewardsHolder"][4]["tData"] = 0; },
         "rewardsHolder[4].tData"},
        {"daily_rewards.json", [](Json& j) { j["rewardsHolder"][5]["fData"] = 0.5; },
         "rewardsHolder[5].fData"},
        {"daily_rewards.json", [](Json& j) { j["rewardsHolder"][0]["fData"] = -50; },
         "rewardsHolder[0].fData"},
        {"body_scores.json", [](Json& j) { j["cardio"]["maleBmi"]["text"].erase(0); },
         "cardio.maleBmi.text"},
        // Objective rewards drawn from an empty range, and objectives that never refresh.
        {"level_common.json",
         [](Json& j) {
             // A list of pairs that each begin with a string becomes a JSON object, so this
             // replaces the whole range. With x one above y, as in 9 to 8, it is the narrowest
             // range that holds no whole number.
             j["diamondRewardMinMax"] = {{"x", 9}, {"y", 8}};
         },
         "diamondRewardMinMax"},
        {"level_common.json",
         [](Json& j) {
             j["popularityRewardMinMax"] = {{"x", 9}, {"y", 8}};
         },
         "popularityRewardMinMax"},
        {"level_common.json", [](Json& j) { j["objectiveTotalSeconds"] = 0; },
         "objectiveTotalSeconds"},
        {"level_common.json", [](Json& j) { j["objectiveTotalSeconds"] = -60; },
         "objectiveTotalSeconds"},
        // Missions that cannot be told apart, or without an id at all.
        {"objectives.json", [](Json& j) { j["objectiveSets"].push_back(j["objectiveSets"][0]); },
         "objectiveSets[11].missions[0]: its id"},
        {"objectives.json", [](Json& j) { j["objectiveSets"][1]["missions"][0]["mode"] = -3; },
         "objectiveSets[1].missions[0]: its id cannot be formed"},
        {"objectives.json",
         [](Json& j) { j["objectiveSets"][0]["missions"][2].erase("missionType"); },
         "objectiveSets[0].missions[2].missionType: missing"},
        // The first objective of the tutorials names no mission.
        {"objectives.json",
         [](Json& j) { j["objectiveSets"][0]["missions"][0]["missionType"] = 1; },
         "objectiveSets: the Treadmill set needs a Tutorial mission"},
        // A new client could not fill a set: the treadmill holds only two
        // repeatable missions.
        {"objectives.json",
         [](Json& j) {
             // A reference into `j`, so the loop edits the document that is written out afterwards
             // and not a copy.
             auto& missions = j["objectiveSets"][0]["missions"];
             // Starts at 1 to leave mission 0 as shipped, because the row above shows that the set
             // needs its Tutorial mission. `i > 2` is false for missions 1 and 2, which become
             // repeatable, and true for the rest, which gives the 2 in the expected message.
             for (std::size_t i = 1; i < missions.size(); ++i) {
                 missions[i]["isOneTimeMission"] = i > 2;
             }
         },
         "objectiveSets: client 0 in mode 0 can draw 2 repeatable mission(s)"},
        {"objectives.json",
         [](Json& j) {
             auto& arms = j["objectiveSets"][5]["missions"];
             // Removes missions 0 and 1 of the set, which leaves client 0 only two missions to
             // draw in mode 1. The expected text ends right after that count, so the rest of the
             // message is free to change.
             arms.erase(arms.begin(), arms.begin() + 2);
         },
         "objectiveSets: client 0 in mode 1 can draw 2"},
    };
    for (const Row& row : rows) {
        Json j = Shipped(row.file);
        row.change(j);
        // All rows share the assertions below, so this trace is what tells which row failed.
        SCOPED_TRACE(std::string(row.file) + " " + row.key);
        Write(row.file, j.dump(2));
        std::string error;
        EXPECT_FALSE(Load(folder, row.file, error));
        // The loader puts the path before the file name and the reason after the key, so a
        // substring is searched: for the first row, `level_common.json: tt1Cost`. If the load
        // wrongly succeeds, `error` stays empty and this check fails too.
        EXPECT_NE(error.find(std::string(row.file) + ": " + row.key), std::string::npos) << error;
        // Other rows load this file as well. An `idle_holder.json` left broken would make the
        // later objective pool rows stop at the idle data, with an error that names the wrong
        // file.
        Restore(row.file);
    }
}

TEST_F(TuningRefusal, TextTheLibraryRefusesIsNamedWithTheFileAndKey) {
    struct Row {
        // Holds a `std::string` because one text is built at run time, 100000 characters long; the
        // others are short literals.
        std::string text;
        const char* error;
    };
    // The largest double is about 1.8e308, so 1e999 cannot be stored and the library refuses it
    // during parsing. The expected path, such as `maxTaps[1]`, says where in the text that
    // happened. The third text opens 100000 lists, far past the limit of 64, and its message names
    // no key.
    const Row rows[] = {
        {R"({"maxTaps": [1, 1e999]})", "maxTaps[1]: number overflow parsing '1e999'"},
        {R"({"a": {"b": -1e999}})", "a.b: number overflow parsing '-1e999'"},
        {std::string(100000, '['), "lists and objects nested deeper than 64 levels"},
    };
    // The same texts go to every file listed and must give the same errors, so the refusal has to
    // come from reading the text, before a loader looks for the keys of its own file.
    for (const char* file :
         {"level_common.json", "idle_holder.json", "idle_common.json", "tutorial.json",
          "accessories.json", "body_scores.json", "music.json", "remote_config.json"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(file) + " " + row.error);
            Write(file, row.text);
            std::string error;
            EXPECT_FALSE(Load(folder, file, error));
            // The file name and the message are looked for separately, because the text between
            // them is not part of what this test fixes.
            EXPECT_NE(error.find(file), std::string::npos) << error;
            EXPECT_NE(error.find(row.error), std::string::npos) << error;
        }
        // One restore per file is enough, since each write replaces the whole text. It must come
        // before the next file: `idle_common.json` is loaded together with `idle_holder.json`, and
        // a broken holder could be reported in its place.
        Restore(file);
    }
}

}  // namespace

// The authored values of the rating prompt: the shipped ones pass, and each
// value the prompt could not use is refused naming the file and the key,
// also when the scene is built from such a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/RatingPopUpTuning.hpp"
#include "game/data/IdleAssets.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/scenes/MainScene.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Storage.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace Data = Brawnex::Scripts::Data;
using Brawnex::Scripts::ControllerRelated::CheckRatingPopUpTuning;
using Dovrak::Engine::Editable::LevelCommonData;

// Loads the shipped tuning into plain data objects and runs CheckRatingPopUpTuning over it, first
// as it stands and then with one value spoilt at a time. The check needs the idle data too, since
// the scale's limits decide how much weight a client can lose. The fixture is built anew for each
// test, so a spoilt value stays inside its own test. The last test goes without the fixture and
// sends a spoilt file through the real scene building, to show that the same error comes out
// there.
class RatingTuning : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so no test works on half-loaded
    // data.
    void SetUp() override {
        const auto assets = Data::DefaultAssetsFolder();
        ASSERT_TRUE(Data::LoadLevelCommonTuning(assets, level).ok());
        ASSERT_TRUE(Data::LoadIdleAssets(assets, idle, holder).ok());
    }
    LevelCommonData level;
    Dovrak::IdleGameEngine::IdleCommonData idle;
    // Filled together with idle by LoadIdleAssets; the check itself does not take it.
    Dovrak::IdleGameEngine::IdleHolderData holder;
};

TEST_F(RatingTuning, TheShippedValuesPass) {
    const auto checked = CheckRatingPopUpTuning(level, idle);
    EXPECT_TRUE(checked.ok()) << checked.error().Text();
    // The first tier can be met at all: nothing is counted before it.
    ASSERT_FALSE(level.ratingPopUpData.empty());
    EXPECT_EQ(level.ratingPopUpData.front().secondsGoal, 0);
}

TEST_F(RatingTuning, ValuesThePromptCannotUseAreRefusedByKey) {
    // Every ordered comparison with NaN is false, so a plain test for a value below zero would let
    // it through; that is why it gets rows of its own.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        // Gets the largest possible loss as an argument, because that number is worked out from
        // the loaded data and not known in the table.
        std::function<void(LevelCommonData&, float mostLost)> change;
        const char* key;
    };
    // A tier's popUpIndex must equal its place in the list, so both 2 and 0 are refused at place
    // 1. A weight goal equal to the most a client can lose is refused as well, since the goal has
    // to be exceeded. Snoozes of 0.5 and 90000 seconds lie on either side of the accepted range, a
    // day being 86400.
    const Row rows[] = {
        {"a tier out of order",
         [](LevelCommonData& l, float) { l.ratingPopUpData[1].popUpIndex = 2; },
         "ratingPopUpData[1].popUpIndex"},
        {"two tiers with one number",
         [](LevelCommonData& l, float) { l.ratingPopUpData[1].popUpIndex = 0; },
         "ratingPopUpData[1].popUpIndex"},
        {"a first tier waiting for time since a prompt",
         [](LevelCommonData& l, float) { l.ratingPopUpData[0].secondsGoal = 600; },
         "ratingPopUpData[0].secondsGoal"},
        {"a negative seconds goal",
         [](LevelCommonData& l, float) { l.ratingPopUpData[1].secondsGoal = -1; },
         "ratingPopUpData[1].secondsGoal"},
        {"a negative session goal",
         [](LevelCommonData& l, float) { l.ratingPopUpData[0].sessionSecondsGoal = -5; },
         "ratingPopUpData[0].sessionSecondsGoal"},
        {"a negative weight goal",
         [](LevelCommonData& l, float) { l.ratingPopUpData[0].weightGoal = -1; },
         "ratingPopUpData[0].weightGoal"},
        {"a weight goal no client can lose",
         [](LevelCommonData& l, float most) { l.ratingPopUpData[1].weightGoal = most; },
         "ratingPopUpData[1].weightGoal"},
        {"a weight goal that is not a number",
         [kNaN](LevelCommonData& l, float) { l.ratingPopUpData[0].weightGoal = kNaN; },
         "ratingPopUpData[0].weightGoal"},
        {"a goal already reached",
         [](LevelCommonData& l, float) { l.ratingPopUpData[0].isSecondsGoalReached = true; },
         "ratingPopUpData[0].isSecondsGoalReached"},
        {"a negative countdown",
         [](LevelCommonData& l, float) { l.waitBeforeShowingRatingPop = -1; },
         "waitBeforeShowingRatingPop"},
        {"a countdown that is not a number",
         [kNaN](LevelCommonData& l, float) { l.waitBeforeShowingRatingPop = kNaN; },
         "waitBeforeShowingRatingPop"},
        {"a snooze under a second", [](LevelCommonData& l, float) { l.snoozeRating = 0.5f; },
         "snoozeRating"},
        {"a snooze over a day", [](LevelCommonData& l, float) { l.snoozeRating = 90000; },
         "snoozeRating"},
    };
    // The distance from the top of the scale to the lowest weight a client is meant to reach.
    const float mostLost = idle.maxWeight - idle.minWeightToLose;
    const auto tiers = level.ratingPopUpData;
    // Several rows write to tier 1, so a second tier has to exist before the loop.
    ASSERT_GE(tiers.size(), 2u);
    const float wait = level.waitBeforeShowingRatingPop, snooze = level.snoozeRating;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Puts back all three values a row may have touched, so the one error reported belongs to
        // this row alone.
        level.ratingPopUpData = tiers;
        level.waitBeforeShowingRatingPop = wait;
        level.snoozeRating = snooze;
        row.change(level, mostLost);
        const auto checked = CheckRatingPopUpTuning(level, idle);
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error().where, "level_common.json");
        // rfind with position 0 matches at the start only, and the added colon makes the key match
        // whole: the message must open with exactly this key.
        EXPECT_EQ(checked.error().what.rfind(std::string(row.key) + ": ", 0), 0u)
            << checked.error().Text();
    }
}

TEST(RatingTuningScene, ASceneFromAFileWithAnUnreachableFirstPromptIsNotBuilt) {
    const auto folder = TestSupport::MakeTestFolder("rating-tuning");
    // Works on a copy, so the shipped assets stay as they are.
    std::filesystem::copy(Data::DefaultAssetsFolder(), folder / "assets",
                          std::filesystem::copy_options::recursive);
    const auto file = folder / "assets" / "tuning" / "level_common.json";
    auto json = nlohmann::json::parse(*Platform::Storage::ReadAllText(file));
    json["ratingPopUpData"][0]["secondsGoal"] = 600;
    // The unnamed stream closes at the end of the statement, which puts the whole text on disk
    // before the scene reads it.
    std::ofstream(file, std::ios::trunc) << json.dump(2);
    {
        // The inner block ends the runtime and the scene before the folder they use is removed.
        Platform::RuntimeOptions options;
        options.clock =
            std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
        options.dataFolder = folder / "data";
        Platform::Runtime runtime(options);
        Brawnex::Scripts::SetupRelated::MainSceneOptions sceneOptions;
        sceneOptions.assetsFolder = folder / "assets";
        const auto scene = Brawnex::Scripts::SetupRelated::BuildMainScene(runtime, sceneOptions);
        // Building reports the refusal as text in the result, and that text must hold both the
        // file and the key.
        EXPECT_NE(scene.error.find("level_common.json"), std::string::npos) << scene.error;
        EXPECT_NE(scene.error.find("ratingPopUpData[0].secondsGoal"), std::string::npos)
            << scene.error;
    }
    TestSupport::RemoveTestFolder(folder);
}

}  // namespace

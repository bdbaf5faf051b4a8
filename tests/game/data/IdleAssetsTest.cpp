// The shipped idle economy loads and passes its checks; each kind of broken
// asset is refused with the file and the key named, leaving the data as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/IdleAssets.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "support/TempFolder.hpp"

namespace {

using namespace Dovrak::IdleGameEngine;
using Brawnex::Scripts::Data::LoadIdleAssets;
using Json = nlohmann::ordered_json;

// The build supplies this folder as a macro. The tests only read from it; changed copies go to a
// temporary folder.
const std::filesystem::path kShipped = BRAWNEX_TEST_ASSETS_DIR;

// The parser throws on a missing or malformed file, so a test that calls this fails at once
// instead of going on with empty data.
Json ReadShipped(const char* name) {
    std::ifstream in(kShipped / "tuning" / name);
    return Json::parse(in);
}

TEST(ShippedIdleAssets, LoadAndPassTheirChecks) {
    IdleCommonData common;
    IdleHolderData holder;
    const auto loaded = LoadIdleAssets(kShipped, common, holder);
    // Stops here on failure and prints the loader's own message, which names the file and key at
    // fault.
    ASSERT_TRUE(loaded.ok()) << loaded.error().Text();

    ASSERT_EQ(common.idleLevels.size(), 4u);
    // Listed in the order of the levels. The loop compares by position, so reordering levels in
    // the asset means reordering this list.
    const IdleLevelClientType clients[] = {IdleLevelClientType::Male, IdleLevelClientType::Female,
                                           IdleLevelClientType::BlackMale,
                                           IdleLevelClientType::BlackFemale};
    for (std::size_t i = 0; i < 4; ++i) {
        const IdleLevel& level = common.idleLevels[i];
        EXPECT_EQ(level.index, static_cast<std::int32_t>(i));
        EXPECT_EQ(level.playerClientType, clients[i]);
        // Player types alternate: levels 0 and 2 are male, 1 and 3 female.
        EXPECT_EQ(level.playerType,
                  i % 2 == 0 ? IdleLevelPlayerType::Male : IdleLevelPlayerType::Female);
        EXPECT_EQ(level.mode, IdleLevelType::FatBurning);
        // A new player starts at the top of the scale, so this follows maxWeight instead of
        // repeating its number.
        EXPECT_EQ(level.weightOfPlayer, common.maxWeight);
        ASSERT_EQ(level.idleInfos.size(), 13u);
        EXPECT_EQ(level.idleInfos.front().unitType, IdleUnitType::Treadmill);
        EXPECT_EQ(level.tapperData.size(), 4u);
        EXPECT_FALSE(level.milestones.empty());
    }
    EXPECT_EQ(holder.unitData.idleUnitDataList.size(), 200u);
    EXPECT_EQ(holder.muscleUnitData.idleUnitDataList.size(), 200u);
    // A scoped enum has no increment, so the loop goes through int and back. It relies on the
    // exercise values being consecutive from Treadmill to Shoulders, with each one having its own
    // table.
    for (IdleUnitType type = IdleUnitType::Treadmill; type <= IdleUnitType::Shoulders;
         type = static_cast<IdleUnitType>(static_cast<int>(type) + 1)) {
        const IdleInfoData* table = holder.GetCorrectInfoData(type);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->idleInfoDataList.size(), 100u) << static_cast<int>(type);
        // The last row has no next step, and -1 marks that.
        EXPECT_EQ(table->idleInfoDataList.back().increaseToNext, -1.0f);
    }
    EXPECT_FALSE(holder.offlineStaminaData.idleOfflineUpgradeData.empty());
    EXPECT_FALSE(holder.offlineProductionData.idleOfflineUpgradeData.empty());
}

// What the tuning promises a new player, checked on the shipped tables.
TEST(ShippedIdleAssets, EveryPurchaseIsWorthItsPrice) {
    IdleCommonData common;
    IdleHolderData holder;
    const auto loaded = LoadIdleAssets(kShipped, common, holder);
    ASSERT_TRUE(loaded.ok()) << loaded.error().Text();
    const IdleLevel& level = common.idleLevels.front();
    // The first rate step is affordable within seconds of the starting rate.
    const IdleCurrency firstPrice = holder.unitData.idleUnitDataList.front().cost;
    // Allows ten seconds of production: the first price may be at most the starting balance plus
    // ten times the starting rate.
    EXPECT_LE(firstPrice, level.unit + level.unitPerSecond * 10);
    // Every rate step raises production (the rounding of the generator can
    // repeat a rate when the multiplier is small), and each exercise step
    // costs at least as much as the one before.
    for (const IdleUnitData* rates : {&holder.unitData, &holder.muscleUnitData}) {
        // The first row has no row before it, so it is compared with the rate a new level starts
        // with. Without this check the first purchase could leave the rate unchanged.
        EXPECT_GT(rates->idleUnitDataList.front().staminaIncrement, level.unitPerSecond);
        for (std::size_t i = 1; i < rates->idleUnitDataList.size(); ++i) {
            EXPECT_GT(rates->idleUnitDataList[i].staminaIncrement,
                      rates->idleUnitDataList[i - 1].staminaIncrement)
                << "row " << i;
        }
    }
    for (IdleUnitType type = IdleUnitType::Treadmill; type <= IdleUnitType::Shoulders;
         type = static_cast<IdleUnitType>(static_cast<int>(type) + 1)) {
        const auto& rows = holder.GetCorrectInfoData(type)->idleInfoDataList;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // Equal prices pass here, unlike the rates above, which must rise with each row.
            EXPECT_GE(rows[i].cost, rows[i - 1].cost) << static_cast<int>(type) << " row " << i;
        }
    }
}

// One way to break the shipped assets. A row changes a single file and says which text the
// resulting error must contain, so a new check in the loader can be covered by adding a row.
struct BrokenAsset {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char* name;
    const char* file;  // the file that is changed
    // Edits the parsed shipped file in place. Everything it leaves alone stays valid, so the error
    // can only come from this change.
    std::function<void(Json&)> change;
    // Searched for as part of the message. It may be a full path with its reason, such as
    // "legsData: missing", or stop early where the position is left open, as in
    // "armsData.idleInfoDataList[".
    const char* key;  // what the error must name
};

// GoogleTest finds this by the parameter's type and uses it in its output. Without it the row
// would be printed as raw bytes.
void PrintTo(const BrokenAsset& row, std::ostream* out) {
    *out << row.name;
}

// Gives each row its own folder with good copies of both files, so that the test can overwrite one
// of them without touching the shipped assets.
class IdleAssetsRefuse : public ::testing::TestWithParam<BrokenAsset> {
protected:
    void SetUp() override {
        folder = TestSupport::MakeTestFolder("idle-assets");
        // copy_file does not create missing folders, so this has to come first.
        std::filesystem::create_directories(folder / "tuning");
        for (const char* name : {"idle_holder.json", "idle_common.json"}) {
            std::filesystem::copy_file(kShipped / "tuning" / name, folder / "tuning" / name);
        }
    }
    void TearDown() override { TestSupport::RemoveTestFolder(folder); }

    std::filesystem::path folder;
};

TEST_P(IdleAssetsRefuse, NamingTheFileAndTheKey) {
    const BrokenAsset& row = GetParam();
    Json j = ReadShipped(row.file);
    row.change(j);
    // A discarded value stands for text that failed to parse and has no JSON form, so that row
    // gets broken text written by hand. The stream is a temporary: it is closed at the end of this
    // statement, which puts the whole file on disk before the loader reads it.
    std::ofstream(folder / "tuning" / row.file) << (j.is_discarded() ? "{ not json" : j.dump(2));

    IdleCommonData common;
    // Recognisable values are placed in both outputs before loading. A loader that wrote into them
    // as it went, and then failed, would overwrite some of these.
    common.maxWeight = 12345;
    common.idleLevels.resize(1);
    common.idleLevels[0].index = 99;
    IdleHolderData holder;
    holder.unitData.numberOfUpdates = 777;
    const auto loaded = LoadIdleAssets(folder, common, holder);
    ASSERT_FALSE(loaded.ok());
    const std::string error = loaded.error().Text();
    // Both parts are needed: the file name alone would also match an error about a different key
    // in the same file.
    EXPECT_NE(error.find(row.file), std::string::npos) << error;
    EXPECT_NE(error.find(row.key), std::string::npos) << error;
    // A refused load must leave both outputs as they were. Rows that break idle_common.json still
    // have a good idle_holder.json, so the checks on holder also show that one good file is not
    // handed over without the other.
    EXPECT_EQ(common.maxWeight, 12345);
    ASSERT_EQ(common.idleLevels.size(), 1u);
    EXPECT_EQ(common.idleLevels[0].index, 99);
    EXPECT_EQ(holder.unitData.numberOfUpdates, 777);
    EXPECT_TRUE(holder.treadmillData.idleInfoDataList.empty());
}

// Used both to open the file and as the text expected in the error, so the loader has to report
// exactly these names.
constexpr const char* kHolder = "idle_holder.json";
constexpr const char* kCommon = "idle_common.json";

// Levels take missing fields from levelTemplate, so a fault in the template is reported under the
// first level that uses it: erasing week there gives "idleLevels[0].week: missing". A null in a
// level removes the template's field instead of falling back to it, as the costToUnlock row shows.
// Indices must stay below the row count: the rate table has 200 rows, so 199 is the last valid
// index and 200 is refused, and likewise 100 for an exercise table of 100 rows.
INSTANTIATE_TEST_SUITE_P(
    Assets, IdleAssetsRefuse,
    ::testing::Values(
        BrokenAsset{"NotJson", kHolder, [](Json& j) { j = Json::value_t::discarded; }, "not JSON"},
        BrokenAsset{"MissingTable", kHolder, [](Json& j) { j.erase("legsData"); },
                    "legsData: missing"},
        BrokenAsset{"MissingConstant", kHolder,
                    [](Json& j) { j["skippingData"].erase("costMultiplier"); },
                    "skippingData.costMultiplier: missing"},
        BrokenAsset{"WrongType", kHolder,
                    [](Json& j) { j["treadmillData"]["numberOfUpdates"] = "many"; },
                    "treadmillData.numberOfUpdates"},
        BrokenAsset{"RateTableOfOneRow", kHolder,
                    [](Json& j) { j["unitData"]["numberOfUpdates"] = 1; },
                    "unitData.numberOfUpdates"},
        BrokenAsset{
            "ListedRateTableOfOneRow", kHolder,
            [](Json& j) {
                // Writes the table out as a list with a single row, where the row before it asks
                // for one through numberOfUpdates. Both ways of giving a table must meet the same
                // minimum, and here the error names the list instead of the count.
                j["muscleUnitData"]["idleUnitDataList"] = Json::array(
                    {{{"index", 0}, {"staminaIncrement", 2}, {"cost", 5}, {"increaseToNext", 0}}});
            },
            "muscleUnitData.idleUnitDataList"},
        BrokenAsset{"HugeTable", kHolder,
                    [](Json& j) { j["cyclingData"]["numberOfUpdates"] = 100000000; },
                    "cyclingData.numberOfUpdates"},
        BrokenAsset{"PowerPastFloat", kHolder,
                    [](Json& j) { j["backData"]["costMultiplier"] = 100.0; },
                    "backData.costMultiplier"},
        BrokenAsset{"RepLengthFallsToZero", kHolder,
                    [](Json& j) { j["armsData"]["speedIncrement"] = -0.05; },
                    "armsData.idleInfoDataList["},
        BrokenAsset{"NoStartingWeight", kHolder,
                    [](Json& j) { j["femaleData"]["defaultWeight"] = 0; },
                    "femaleData.defaultWeight"},
        BrokenAsset{"NoOfflineRows", kHolder,
                    [](Json& j) { j["offlineStaminaData"]["maxPopulation"] = 0; },
                    "offlineStaminaData.maxPopulation"},
        BrokenAsset{"MissingTuning", kCommon, [](Json& j) { j.erase("weightLossQuantum"); },
                    "weightLossQuantum: missing"},
        BrokenAsset{"ScaleUpsideDown", kCommon, [](Json& j) { j["maxWeight"] = 100.0; },
                    "maxWeight"},
        BrokenAsset{"NoRestingHeartRate", kCommon, [](Json& j) { j["playerHeartBeatMin"] = 0.0; },
                    "playerHeartBeatMin"},
        BrokenAsset{"NoClients", kCommon, [](Json& j) { j["idleLevels"] = Json::array(); },
                    "idleLevels"},
        BrokenAsset{"ClientNotAnObject", kCommon, [](Json& j) { j["idleLevels"][3] = 5; },
                    "idleLevels[3]"},
        BrokenAsset{"FieldInNeitherLevelNorTemplate", kCommon,
                    [](Json& j) { j["levelTemplate"].erase("week"); },
                    "idleLevels[0].week: missing"},
        BrokenAsset{"FieldRemovedByTheLevel", kCommon,
                    [](Json& j) { j["idleLevels"][2]["costToUnlock"] = nullptr; },
                    "idleLevels[2].costToUnlock: missing"},
        BrokenAsset{"NestedFieldMissing", kCommon,
                    [](Json& j) { j["levelTemplate"]["idleInfos"][2].erase("unlockCost"); },
                    "idleLevels[0].idleInfos[2].unlockCost: missing"},
        BrokenAsset{"IndexOffItsPosition", kCommon,
                    [](Json& j) { j["idleLevels"][1]["index"] = 3; }, "idleLevels[1].index"},
        BrokenAsset{"TwoLevelsOneClient", kCommon,
                    [](Json& j) { j["idleLevels"][2]["playerClientType"] = 1; },
                    "idleLevels[2].playerClientType"},
        BrokenAsset{"UnknownClient", kCommon,
                    [](Json& j) { j["idleLevels"][3]["playerClientType"] = 9; },
                    "idleLevels[3].playerClientType"},
        BrokenAsset{"NoPlayerType", kCommon, [](Json& j) { j["idleLevels"][1]["playerType"] = 0; },
                    "idleLevels[1].playerType"},
        BrokenAsset{"RateIndexPastItsTable", kCommon,
                    [](Json& j) { j["idleLevels"][0]["currentIndexOfUnit"] = 200; },
                    "idleLevels[0].currentIndexOfUnit"},
        BrokenAsset{"OfflineIndexPastItsTable", kCommon,
                    [](Json& j) { j["idleLevels"][1]["currentIndexOfflineStamina"] = 20.5; },
                    "idleLevels[1].currentIndexOfflineStamina"},
        BrokenAsset{"StepIndexPastItsTable", kCommon,
                    [](Json& j) { j["levelTemplate"]["idleInfos"][0]["currentIndex"] = 100; },
                    "idleLevels[0].idleInfos[0].currentIndex"},
        BrokenAsset{"NegativeStepIndex", kCommon,
                    [](Json& j) { j["levelTemplate"]["idleInfos"][6]["currentIndex"] = -1; },
                    "idleLevels[0].idleInfos[6].currentIndex"},
        BrokenAsset{"SameExerciseTwice", kCommon,
                    [](Json& j) { j["levelTemplate"]["idleInfos"][1]["unitType"] = 2; },
                    "idleLevels[0].idleInfos[1].unitType"},
        BrokenAsset{"CardioInTheMuscleGame", kCommon,
                    [](Json& j) { j["levelTemplate"]["idleInfos"][0]["mode"] = 1; },
                    "idleLevels[0].idleInfos[0].mode"},
        BrokenAsset{"OverfullGauge", kCommon,
                    [](Json& j) { j["idleLevels"][0]["hydrationValue"] = 120.0; },
                    "idleLevels[0].hydrationValue"},
        BrokenAsset{"HeavierThanTheScale", kCommon,
                    [](Json& j) { j["idleLevels"][3]["weightOfPlayer"] = 650.0; },
                    "idleLevels[3].weightOfPlayer"},
        BrokenAsset{"NegativeBalance", kCommon, [](Json& j) { j["idleLevels"][0]["unit"] = -5; },
                    "idleLevels[0].unit"},
        BrokenAsset{"TapperTwice", kCommon,
                    [](Json& j) { j["levelTemplate"]["tapperData"][3]["tapperType"] = 2; },
                    "idleLevels[0].tapperData[3].tapperType"},
        BrokenAsset{"UnknownAccessory", kCommon,
                    [](Json& j) { j["levelTemplate"]["accessoriesData"][0]["type"] = 40; },
                    "idleLevels[0].accessoriesData[0].type"},
        BrokenAsset{"AmountOfTheWrongType", kCommon,
                    [](Json& j) { j["idleLevels"][2]["costToUnlock"] = "fifty"; },
                    "idleLevels[2].costToUnlock"}),
    [](const ::testing::TestParamInfo<BrokenAsset>& row) { return std::string(row.param.name); });

// Neither file exists here, and the error is expected to name idle_holder.json, so a missing
// holder file is reported ahead of a missing common file.
TEST(IdleAssetsMissingFile, IsAnErrorNamingTheFile) {
    const auto folder = std::filesystem::temp_directory_path() / "brawnex-idle-assets-none";
    // Clears leftovers of an earlier run, since the folder name is fixed. Removing a folder that
    // does not exist is not an error.
    std::filesystem::remove_all(folder);
    IdleCommonData common;
    IdleHolderData holder;
    const auto loaded = LoadIdleAssets(folder, common, holder);
    ASSERT_FALSE(loaded.ok());
    const std::string error = loaded.error().Text();
    EXPECT_NE(error.find("idle_holder.json"), std::string::npos) << error;
}

}  // namespace

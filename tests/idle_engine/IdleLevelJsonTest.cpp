// A client is saved whole: its JSON form lists every field in declaration order
// and reads back to the same values, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/BodyScoreDataInfo.hpp"
#include "idle_engine/IdleLevel.hpp"

namespace {

using namespace Dovrak::IdleGameEngine;
using Dovrak::Engine::Core::FromJsonText;
using Dovrak::Engine::Core::JsonRecordError;
using Dovrak::Engine::Core::ReadJson;
using Dovrak::Engine::Core::ToJsonText;
using Dovrak::Engine::Core::ToJsonValue;
namespace GameData = Brawnex::Scripts::Data;

// Values with no short decimal form, so a lossy number text would show.
IdleLevel Awkward() {
    // Fields not set below keep their defaults and are still written. Each list of records gets
    // one element, so that the tests can look at element 0 of every nested record.
    IdleLevel level;
    level.index = 3;
    level.playerType = IdleLevelPlayerType::Female;
    level.playerClientType = IdleLevelClientType::BlackFemale;
    level.mode = IdleLevelType::MuscleBuilding;
    level.currentExercise = IdleUnitType::Chest;
    // As a double this sum is 0.30000000000000004, so a writer that stops at 15 digits would save
    // 0.3 and lose the last bits.
    level.diamondsForMuscleGame = IdleCurrency(0.1 + 0.2, 3);
    level.lastDateTime = "12/23/2026 09:00:00";
    // The exponent is the largest signed 32-bit number, so a narrower type on the way, or a detour
    // through float, would change it.
    level.unit = IdleCurrency(1.0 / 3.0, 2147483647);
    // The smallest positive double is subnormal. Code that flushes such numbers to zero, or
    // rejects them as underflow, would not bring it back.
    level.unitPerSecond = IdleCurrency(std::numeric_limits<double>::denorm_min(), -7);
    level.hydrationValue = 1.0f / 3.0f;
    level.weightOfPlayer = 249.98f;
    level.muscleOfPlayer = std::numeric_limits<float>::denorm_min();
    // Together with the smallest subnormal float above, this covers both ends of the positive
    // float range. Rounding the text upwards here could overflow to infinity when it is read.
    level.shoulderMuscle = std::numeric_limits<float>::max();
    level.weekPercentage = 0.1f;
    TapperData tapper;
    tapper.tapperType = TapperType::Power;
    tapper.tapperValue = 99.7f;
    level.tapperData = {tapper};
    WeightMilestone milestone;
    milestone.weight = 80.005f;
    milestone.isReported = true;
    level.milestones = {milestone};
    IdleInfo info;
    info.unitType = IdleUnitType::Chest;
    info.mode = IdleLevelType::MuscleBuilding;
    info.currentIndex = 17;
    info.idleActivation.isComplete = true;
    // This amount sits inside a nested record, so it shows that precision is kept below the top
    // level too.
    info.currentLifeTimeValue = IdleCurrency(0.7071067811865476, 12);
    level.idleInfos = {info};
    level.indicesOfOneTimeCompletedObjectives = {4, 9};
    IdleLevelObjective objective;
    objective.index = 9;
    objective.rewardType = GameData::ObjectiveRewardType::Diamonds;
    objective.status = GameData::ObjectiveStatus::Claimed;
    objective.rewardAmount = 15;
    level.objectives = {objective};
    AccessorySaveData accessory;
    accessory.type = GameData::AccessoriesType::KneeCap;
    accessory.status = GameData::AccessoryMode::Equipped;
    accessory.remainingPrice = 2;
    level.accessoriesData = {accessory};
    level.numberOfTimeTravels = 6;
    return level;
}

// The argument has to be a JSON object, as the entries of an array have no keys of their own. The
// order returned is the one the writer used, which works only with a JSON type that does not sort
// its keys.
std::vector<std::string> KeysInOrder(const Dovrak::Engine::Core::WriteJson& j) {
    std::vector<std::string> keys;
    // The key belongs to the iterator and not to the element, so a plain range-based loop over the
    // values could not reach it.
    for (auto it = j.begin(); it != j.end(); ++it) {
        keys.push_back(it.key());
    }
    return keys;
}

TEST(IdleLevelJson, WritesEveryFieldInDeclarationOrder) {
    // The list is written out by hand and not derived from the type, so adding, renaming or moving
    // a field of IdleLevel fails here until the list is changed with it. A renamed key matters for
    // saved text: the reader ignores the old name and leaves the field at its default.
    const std::vector<std::string> expected = {"index",
                                               "playerType",
                                               "playerClientType",
                                               "mode",
                                               "currentExercise",
                                               "isMuscleUnlocked",
                                               "muscleVideosUnlock",
                                               "currentAdsWatchedForMuscleGame",
                                               "diamondsForMuscleGame",
                                               "isStarted",
                                               "isLocked",
                                               "costToUnlock",
                                               "hasReachedMuscleTraining",
                                               "hasOfflineTimerValue",
                                               "lastDateTime",
                                               "lastDateTimeSeconds",
                                               "isObjectiveTimerSet",
                                               "lastObjectiveTime",
                                               "secondsRemainingForObjectives",
                                               "tapperData",
                                               "unit",
                                               "unitPerSecond",
                                               "energyUnit",
                                               "energyUnitPerSecond",
                                               "hydrationValue",
                                               "energyValue",
                                               "currentIndexOfUnit",
                                               "currentIndexOfEnergyUnit",
                                               "isUnitBoostAffordable",
                                               "isUnitBoostCompleted",
                                               "isEnergyBoostAffordable",
                                               "isEnergyBoostCompleted",
                                               "currentTapValue",
                                               "currentEnergyTapValue",
                                               "playerPerspiration",
                                               "playerHeartBeat",
                                               "currentIndexOfflineStamina",
                                               "currentIndexOfflineProduction",
                                               "weightOfPlayer",
                                               "muscleOfPlayer",
                                               "caloriesOfPlayerBurnt",
                                               "caloriesOverflow",
                                               "armsMuscle",
                                               "legsMuscle",
                                               "chestMuscle",
                                               "absMuscle",
                                               "backMuscle",
                                               "shoulderMuscle",
                                               "milestones",
                                               "isDefaultWeightExerciseUnlocked",
                                               "isDefaultMuscleExerciseUnlocked",
                                               "idleInfos",
                                               "week",
                                               "weekPercentage",
                                               "indicesOfOneTimeCompletedObjectives",
                                               "objectives",
                                               "weightLostSinceObjectiveRefresh",
                                               "muscleGainedSinceObjectiveRefresh",
                                               "armsMuscleGainedSinceObjectiveRefresh",
                                               "legsMuscleGainedSinceObjectiveRefresh",
                                               "chestMuscleGainedSinceObjectiveRefresh",
                                               "absMuscleGainedSinceObjectiveRefresh",
                                               "backMuscleGainedSinceObjectiveRefresh",
                                               "shouldersMuscleGainedSinceObjectiveRefresh",
                                               "numberOfTimeTravels",
                                               "accessoriesData"};
    // This counts the list above and not the JSON, so a line dropped from the list by accident is
    // noticed before the comparison.
    ASSERT_EQ(expected.size(), 66u);
    const auto j = ToJsonValue(Awkward());
    // Comparing vectors covers length and order as well as names, so an extra key fails just like
    // a missing or misplaced one.
    EXPECT_EQ(KeysInOrder(j), expected);
    EXPECT_EQ(KeysInOrder(j["idleInfos"][0]),
              (std::vector<std::string>{"unitType", "mode", "defaultUnitIncreasePerSecond",
                                        "permanentMultiplier", "currentIndex", "idleActivation",
                                        "isLockedByDefault", "unlockCost", "isUnlocked",
                                        "currentLifeTimeValue"}));
    // The activation is written as an object of its own inside the exercise, and its fields are
    // not merged into the exercise's keys.
    EXPECT_EQ(KeysInOrder(j["idleInfos"][0]["idleActivation"]),
              (std::vector<std::string>{"isUnlocked", "isAffordable", "isComplete", "isClickable",
                                        "allLogicFulfilled", "hasTimerFinished"}));
    // Only the type and the value of the tapper were set; the other four keys show that fields
    // left at their defaults are not skipped.
    EXPECT_EQ(
        KeysInOrder(j["tapperData"][0]),
        (std::vector<std::string>{"tapperType", "tapperValue", "tapperCoolDownValue",
                                  "lastTapperUpdateDT", "lastCoolDownUpdateDT", "isCoolingDown"}));
    EXPECT_EQ(
        KeysInOrder(j["objectives"][0]),
        (std::vector<std::string>{"index", "rewardType", "status", "rewardAmount", "isRVReward"}));
    EXPECT_EQ(KeysInOrder(j["accessoriesData"][0]),
              (std::vector<std::string>{"type", "status", "remainingPrice"}));
    EXPECT_EQ(KeysInOrder(j["milestones"][0]), (std::vector<std::string>{"weight", "isReported"}));
}

// The numbers are part of the saved form. Putting a new enumerator in front of one of these would
// shift its number, and text saved before would read back as a different value.
TEST(IdleLevelJson, EnumerationsAreWrittenByNumber) {
    const auto j = ToJsonValue(Awkward());
    EXPECT_EQ(j["playerClientType"], 4);
    EXPECT_EQ(j["currentExercise"], 10);
    EXPECT_EQ(j["objectives"][0]["status"], 2);
    EXPECT_EQ(j["accessoriesData"][0]["type"], 13);
}

TEST(IdleLevelJson, ReadsBackToTheSameBits) {
    const IdleLevel original = Awkward();
    const std::string text = ToJsonText(original);
    IdleLevel read;
    FromJsonText(text, read);
    // Equal texts cover every written field at once, including those without a check of their own.
    // They cannot prove that no digits were lost: a writer that shortens 0.30000000000000004 to
    // 0.3 would write 0.3 both times. The checks of single values below close that gap.
    EXPECT_EQ(ToJsonText(read), text);
    // Comparing bits is stricter than ==, which takes 0.0 and -0.0 as equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.hydrationValue),
              std::bit_cast<std::uint32_t>(original.hydrationValue));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.muscleOfPlayer),
              std::bit_cast<std::uint32_t>(original.muscleOfPlayer));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.shoulderMuscle),
              std::bit_cast<std::uint32_t>(original.shoulderMuscle));
    // Value is a double, so its bits need a 64-bit integer; the cast compiles only when both sizes
    // match.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.unit.Value),
              std::bit_cast<std::uint64_t>(original.unit.Value));
    // The exponent is an integer, so a plain comparison is already exact.
    EXPECT_EQ(read.unit.Exp, original.unit.Exp);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.unitPerSecond.Value),
              std::bit_cast<std::uint64_t>(original.unitPerSecond.Value));
    // The lists just read are indexed with at(), which throws if a list came back empty, so the
    // test fails cleanly. With [] that would be undefined behaviour.
    EXPECT_TRUE(read.idleInfos.at(0).currentLifeTimeValue.Equals(
        original.idleInfos[0].currentLifeTimeValue));
    EXPECT_EQ(read.milestones.at(0).weight, 80.005f);
    EXPECT_EQ(read.accessoriesData.at(0).type, GameData::AccessoriesType::KneeCap);
}

TEST(IdleLevelJson, MissingKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    IdleLevel read;
    // The object being read into already holds its defaults, and only keys present in the text
    // overwrite them. The unknown key carries an array, so the reader has to pass over a whole
    // nested value and not just a number.
    FromJsonText(R"({"index": 2, "somethingNew": [1, 2], "idleInfos": [{"unitType": 7}]})", read);
    EXPECT_EQ(read.index, 2);
    EXPECT_EQ(read.weightOfPlayer, 0);
    // Stops the test before the indexing below when the list was not read.
    ASSERT_EQ(read.idleInfos.size(), 1u);
    EXPECT_EQ(read.idleInfos[0].unitType, IdleUnitType::Arms);
    // The rule for missing keys also holds inside list elements: this one names only its type.
    EXPECT_EQ(read.idleInfos[0].currentIndex, 0);
}

TEST(IdleLevelJson, AWrongTypeNamesTheKeyPath) {
    IdleLevel read;
    try {
        // The empty first element is valid, since missing keys are allowed. The error therefore
        // lies in element 1, which shows that the path carries the real position and not just the
        // name of the list.
        FromJsonText(R"({"idleInfos": [{}, {"currentIndex": "three"}]})", read);
        // Reached only when the read did not throw. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "a text where a number belongs was accepted";
    } catch (const JsonRecordError& e) {
        // Searching for the path leaves the rest of the message free to change.
        EXPECT_NE(std::string(e.what()).find("idleInfos[1].currentIndex"), std::string::npos)
            << e.what();
    }
}

TEST(IdleLevelJson, BodyScoreRecordsRoundTripTheirBands) {
    BodyScoreDataInfo info;
    info.type = BodyScoreType::VisceralFat;
    // The bands are lists of pairs, and the upper end of one is the lower end of the next. The
    // comparison below therefore notices swapped ends as well as lost bands.
    info.minMaxMainInterval = {{18.5f, 25.f}, {25.f, 30.f}};
    info.minMaxScoreInterval = {{1.f, 9.f}, {9.f, 13.f}};
    info.text = {"Normal", "High"};
    info.currentValue = 0.3f;
    // Starts from the defaults, so each equal field below must have come from the text. The slopes
    // are neither set nor compared here; SetUpChanges derives them from the bands.
    BodyScoreDataInfo read;
    FromJsonText(ToJsonText(info), read);
    EXPECT_EQ(read.minMaxMainInterval, info.minMaxMainInterval);
    EXPECT_EQ(read.minMaxScoreInterval, info.minMaxScoreInterval);
    EXPECT_EQ(read.text, info.text);
    EXPECT_EQ(read.type, BodyScoreType::VisceralFat);
    EXPECT_EQ(read.currentValue, 0.3f);
}

}  // namespace

/*
 * Loads the idle game's tables and clients from two JSON files and hands them over only when both
 * pass every check here. A file is parsed, read field by field and checked; the first problem
 * throws, and WithFile turns it into an error that names the file and the key. The tables come
 * first, generated from a few numbers where the file lists no rows, because the clients are
 * checked against their row counts. The field lists built by HolderTables and CommonTuning steer
 * both the reading and the final copy into the caller's components.
 */
#include "game/data/IdleAssets.hpp"

#include <cmath>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Scripts::Data {
namespace {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Engine::Core::FromJsonValue;
using Dovrak::Engine::Core::IsVector;
using Dovrak::Engine::Core::JsonField;
using Dovrak::Engine::Core::JsonRecordError;
using Dovrak::Engine::Core::JsonRecordType;
using Dovrak::Engine::Core::ReadJson;

// Both paths are relative to the assets folder that the caller of LoadIdleAssets passes in.
constexpr const char* kHolderFile = "tuning/idle_holder.json";
constexpr const char* kCommonFile = "tuning/idle_common.json";
// A generated table longer than this is a typo, not a design.
constexpr std::int32_t kMaxGeneratedRows = 10000;
// Calories (per second of an exercise, or counted towards the next pound)
// past this would take off more weight in a second than a client has.
constexpr float kMostCalories = 1e6f;
// Pounds: far above any client, and where a float still counts in small steps.
constexpr float kHeaviestWeight = 1e5f;
// Diamonds are shown whole and pass through a float, exact to here.
constexpr double kMostDiamonds = 1e9;

// Ends the reading of the whole file, since the exception travels up to WithFile. Being noreturn,
// it lets callers go on below a failed test without an else, for instance to use an iterator just
// tested against end().
[[noreturn]] void Fail(const std::string& key, const std::string& reason) {
    throw JsonRecordError(key + ": " + reason);
}

// Builds the dotted key shown in errors: "idleLevels[2]" and "unit" give "idleLevels[2].unit". At
// the root the path is empty and the name stands alone, without a leading dot.
std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string At(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Puts a value into an error message. Enumerations print as their number, which is how the checks
// name the allowed values. Floating-point values go through a stream because to_string would pad
// them: 0.5 prints as "0.5", not "0.500000".
template <class T>
std::string Text(T value) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        return std::to_string(value);
    }
}

// ---- Reading: every field must be named -------------------------------------

template <class T>
void ReadStrict(const ReadJson& j, T& value, const std::string& path);

// Reads the listed fields of `value` from the object `j`; each one must be
// there unless its name is in `optional`.
template <class T, class Fields>
void ReadFieldsStrict(const ReadJson& j, T& value, const Fields& fields, const std::string& path,
                      std::initializer_list<std::string_view> optional = {}) {
    // Tested before the lookups below, so that a list or a number in place of an object is
    // reported with its key and the type found.
    if (!j.is_object()) {
        Fail(path.empty() ? std::string("the file") : path,
             std::string("expected an object, found ") + j.type_name());
    }
    // The comma fold visits the fields in the order of the list, so with several bad fields the
    // one listed first is reported, wherever it stands in the file. Keys that are not listed are
    // not looked at; ReadCommon relies on this, as its root also holds the template and the
    // clients.
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const std::string key = Join(path, field.name);
                    const auto it = j.find(field.name);
                    if (it == j.end()) {
                        for (std::string_view name : optional) {
                            if (name == field.name) {
                                // Leaves only the lambda of this field, so the fold goes on with
                                // the next one. The member keeps the value it had, which for an
                                // optional row list means empty and tells the table readers to
                                // generate it.
                                return;
                            }
                        }
                        Fail(key, "missing");
                    }
                    ReadStrict(*it, value.*(field.member), key);
                }(),
                ...);
        },
        fields);
}

// Chooses by type at compile time: a record goes field by field, a list of records item by item,
// and the rest goes to the engine's FromJsonValue. Optional names are not passed down, so inside a
// nested record each listed field is required.
template <class T>
void ReadStrict(const ReadJson& j, T& value, const std::string& path) {
    if constexpr (JsonRecordType<T>) {
        ReadFieldsStrict(j, value, JsonFieldsOf(static_cast<const T*>(nullptr)), path);
    } else if constexpr (IsVector<T>::value) {
        if constexpr (JsonRecordType<typename T::value_type>) {
            if (!j.is_array()) {
                Fail(path, std::string("expected a list, found ") + j.type_name());
            }
            // The items are gathered aside and moved in at the end, so an error in a later item
            // leaves the target list as it was. Each item is read under its own index, which is
            // how a key such as "idleInfos[3].mode" comes about.
            T items;
            items.reserve(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                typename T::value_type item{};
                ReadStrict(j[i], item, At(path, i));
                items.push_back(std::move(item));
            }
            value = std::move(items);
        } else {
            FromJsonValue(j, value, path);
        }
    } else {
        FromJsonValue(j, value, path);
    }
}

// ---- Checks -----------------------------------------------------------------

void CheckAbove(float value, float bound, const std::string& key) {
    // Written as a negated comparison on purpose: a comparison with NaN is false, so NaN fails
    // here, whereas "value <= bound" would let it through. The other float checks below are built
    // the same way.
    if (!(value > bound)) {
        Fail(key, "is " + Text(value) + ", must be above " + Text(bound));
    }
}

void CheckAtLeast(float value, float bound, const std::string& key) {
    if (!(value >= bound)) {
        Fail(key, "is " + Text(value) + ", must be at least " + Text(bound));
    }
}

void CheckAtMost(float value, float bound, const std::string& key) {
    if (!(value <= bound)) {
        Fail(key, "is " + Text(value) + ", must be at most " + Text(bound));
    }
}

void CheckWithin(float value, float low, float high, const std::string& key) {
    // Both ends are allowed. With finite bounds this also refuses infinity, which CheckAtLeast
    // alone accepts.
    if (!(value >= low && value <= high)) {
        Fail(key, "is " + Text(value) + ", must lie between " + Text(low) + " and " + Text(high));
    }
}

void CheckNotNegative(const Idle::IdleCurrency& amount, const std::string& key) {
    if (amount.Sign() < 0) {
        Fail(key, "must not be negative");
    }
}

// A whole-number enumeration or count within [low, high].
template <class T>
void CheckRange(T value, std::int64_t low, std::int64_t high, const std::string& key,
                const std::string& meaning) {
    // Widened to 64 bits so that one check serves enumerations and counts alike. An enumeration
    // can hold a number that none of its names has, so a value read from a file must pass here
    // before code relies on its names.
    const auto number = static_cast<std::int64_t>(value);
    if (number < low || number > high) {
        Fail(key, "is " + Text(value) + ", must be " + meaning);
    }
}

// A row index into a table of `rows` rows.
void CheckRow(double index, std::size_t rows, const std::string& key, const std::string& table) {
    // The valid rows run from 0 to rows - 1: with 50 rows, 49 passes and 50 fails. A table without
    // rows refuses every index.
    if (!(index >= 0 && index < static_cast<double>(rows))) {
        Fail(key, "is " + Text(index) + ", outside " + table + " (" + Text(rows) + " rows)");
    }
}

void CheckRowsToGenerate(std::int32_t rows, std::int32_t least, const std::string& key,
                         const std::string& why) {
    // Must run before the table is populated, because the row count decides how much the generator
    // builds.
    if (rows < least || rows > kMaxGeneratedRows) {
        Fail(key, "is " + Text(rows) + ", must lie between " + Text(least) + " and " +
                      Text(kMaxGeneratedRows) + " (" + why + ")");
    }
}

// The generators raise a multiplier to the power of the row number in 32-bit
// float; a table whose last power passes the float range is not a design.
void CheckGrowth(float multiplier, std::int32_t rows, const std::string& key) {
    // Refused first, so that pow gets a positive base and its result can be compared as a plain
    // size.
    CheckAbove(multiplier, 0, key);
    // Computed in double, where a result beyond the float range can still be compared. A
    // multiplier of 1.5 over 200 rows reaches about 1.6e35 and passes; over 250 rows it reaches
    // about 1e44, above the float limit of about 3.4e38, and fails.
    if (std::pow(static_cast<double>(multiplier), static_cast<double>(rows)) >
        std::numeric_limits<float>::max()) {
        Fail(key, "is " + Text(multiplier) + ", its power " + Text(rows) +
                      " passes the range of a 32-bit float");
    }
}

// ---- The tables ---------------------------------------------------------------

void ReadInfoTable(const ReadJson& j, Idle::IdleInfoData& table, const std::string& key) {
    // Only the row list may be left out. The numbers the generator works from must be present even
    // when the rows are written by hand.
    ReadFieldsStrict(j, table, JsonFieldsOf(static_cast<const Idle::IdleInfoData*>(nullptr)), key,
                     {"idleInfoDataList"});
    // Remembered now because PopulateData fills the list, after which authored and generated rows
    // look the same. An empty list in the file counts as a missing one.
    const bool generated = table.idleInfoDataList.empty();
    if (generated) {
        CheckRowsToGenerate(table.numberOfUpdates, 1, key + ".numberOfUpdates",
                            "an exercise needs at least one step");
        CheckGrowth(table.costMultiplier, table.numberOfUpdates, key + ".costMultiplier");
        CheckAtLeast(table.caloriesMultiplier, 0, key + ".caloriesMultiplier");
        CheckWithin(table.defaultCaloriesBurnt, 0, kMostCalories, key + ".defaultCaloriesBurnt");
        CheckNotNegative(table.defaultCost, key + ".defaultCost");
        // The inputs are checked before this call and the resulting rows after it, since
        // acceptable inputs can still add up to a bad row.
        table.PopulateData();
    }
    table.SetupToNext();
    const std::string list = key + ".idleInfoDataList";
    // Added to the message for a generated row, because the reader of the error will not find that
    // row in the file and has to change the numbers it was made from.
    const std::string from = generated ? " (generated from defaultSpeed and speedIncrement)" : "";
    for (std::size_t i = 0; i < table.idleInfoDataList.size(); ++i) {
        const Idle::InfoData& row = table.idleInfoDataList[i];
        // Applies to authored and generated rows alike; a negative increment, for instance, can
        // bring a later generated speed down to zero.
        if (!(row.speed > 0)) {
            Fail(At(list, i) + ".speed", "is " + Text(row.speed) + ", must be above 0" + from);
        }
        CheckNotNegative(row.cost, At(list, i) + ".cost");
        CheckWithin(row.caloriesBurnt, 0, kMostCalories, At(list, i) + ".caloriesBurnt" + from);
    }
    // An empty authored list was already sent to the generator, so this holds the generator's
    // result to the same rule.
    if (table.idleInfoDataList.empty()) {
        Fail(list, "no rows: an exercise needs at least one step");
    }
}

void ReadUnitTable(const ReadJson& j, Idle::IdleUnitData& table, const std::string& key) {
    ReadFieldsStrict(j, table, JsonFieldsOf(static_cast<const Idle::IdleUnitData*>(nullptr)), key,
                     {"idleUnitDataList"});
    // Generation starts only from an empty list. A single authored row is not topped up: it skips
    // this block and is refused by the size test below.
    if (table.idleUnitDataList.empty()) {
        CheckRowsToGenerate(table.numberOfUpdates, 2, key + ".numberOfUpdates",
                            "a rate table needs at least two rows");
        CheckGrowth(table.staminaMultiplier, table.numberOfUpdates, key + ".staminaMultiplier");
        CheckGrowth(table.costMultiplier, table.numberOfUpdates, key + ".costMultiplier");
        CheckNotNegative(table.defaultStaminaIncrement, key + ".defaultStaminaIncrement");
        CheckNotNegative(table.defaultCost, key + ".defaultCost");
        CheckNotNegative(table.staminaConstant, key + ".staminaConstant");
        CheckNotNegative(table.costConstant, key + ".costConstant");
        table.PopulateData();
    }
    const std::string list = key + ".idleUnitDataList";
    if (table.idleUnitDataList.size() < 2) {
        Fail(list,
             Text(table.idleUnitDataList.size()) + " row(s): a rate table needs at least two rows");
    }
    for (std::size_t i = 0; i < table.idleUnitDataList.size(); ++i) {
        CheckNotNegative(table.idleUnitDataList[i].staminaIncrement,
                         At(list, i) + ".staminaIncrement");
        CheckNotNegative(table.idleUnitDataList[i].cost, At(list, i) + ".cost");
    }
    // Comes last, when at least two rows are known to exist and their amounts have been checked.
    table.SetUpToNext();
}

void ReadOfflineTable(const ReadJson& j, Idle::IdleOfflineUpgradeData& table,
                      const std::string& key) {
    ReadFieldsStrict(j, table,
                     JsonFieldsOf(static_cast<const Idle::IdleOfflineUpgradeData*>(nullptr)), key,
                     {"idleOfflineUpgradeData"});
    // The inputs have only lower bounds here, without a growth check like the one in the other
    // tables. Values that grow too large are caught row by row after Populate.
    if (table.idleOfflineUpgradeData.empty()) {
        CheckRowsToGenerate(table.maxPopulation, 1, key + ".maxPopulation",
                            "an upgrade table needs at least one row");
        CheckAtLeast(table.defaultValue, 0, key + ".defaultValue");
        CheckNotNegative(table.defaultCost, key + ".defaultCost");
        CheckAtLeast(table.percentageToIncreaseNextValue, 0,
                     key + ".percentageToIncreaseNextValue");
        CheckAtLeast(table.percentageToIncreaseNextCost, 0, key + ".percentageToIncreaseNextCost");
        table.Populate();
    }
    const std::string list = key + ".idleOfflineUpgradeData";
    for (std::size_t i = 0; i < table.idleOfflineUpgradeData.size(); ++i) {
        // Catches both infinity and NaN, in authored rows as well as generated ones. The upgrade
        // cost needs no such test because it is an IdleCurrency, of which only the sign is
        // checked.
        if (!std::isfinite(table.idleOfflineUpgradeData[i].offlineValue)) {
            Fail(At(list, i) + ".offlineValue", "passes the range of a 32-bit float");
        }
        CheckNotNegative(table.idleOfflineUpgradeData[i].upgradeCost, At(list, i) + ".upgradeCost");
    }
}

// Reads one set of starting values, used for both maleData and femaleData. Together the two weight
// checks admit anything above 0 and up to kHeaviestWeight; muscle may start at 0.
void ReadLevelData(const ReadJson& j, Idle::IdleLevelData& data, const std::string& key) {
    ReadStrict(j, data, key);
    CheckAbove(data.defaultWeight, 0, key + ".defaultWeight");
    CheckAtLeast(data.defaultMuscle, 0, key + ".defaultMuscle");
    CheckWithin(data.defaultCalories, 0, kMostCalories, key + ".defaultCalories");
    CheckAtMost(data.defaultWeight, kHeaviestWeight, key + ".defaultWeight");
    CheckAtLeast(data.weightToStartMuscleTraining, 0, key + ".weightToStartMuscleTraining");
    CheckNotNegative(data.unlockCost, key + ".unlockCost");
    CheckNotNegative(data.defaultUnit, key + ".defaultUnit");
    CheckNotNegative(data.defaultUnitPerSecond, key + ".defaultUnitPerSecond");
}

// The step tables of the exercises, in catalogue order.
template <std::size_t... I>
constexpr auto ExerciseTables(std::index_sequence<I...>) {
    // Expands to one field per catalogue entry, so an exercise added to the catalogue at once
    // needs a table under its key in the holder file.
    return std::make_tuple(
        JsonField(Idle::kExerciseCatalogue[I].tableKey, Idle::kExerciseCatalogue[I].table)...);
}

// The assets of IdleHolderData by their key in the file.
constexpr auto HolderTables() {
    using H = Idle::IdleHolderData;
    // This one list drives both the reading in ReadHolder and the copy in LoadIdleAssets. A table
    // left out here would be neither read nor handed to the caller.
    return std::tuple_cat(
        std::make_tuple(
            JsonField("unitData", &H::unitData), JsonField("muscleUnitData", &H::muscleUnitData),
            JsonField("maleData", &H::maleData), JsonField("femaleData", &H::femaleData)),
        ExerciseTables(std::make_index_sequence<Idle::kExerciseCatalogue.size()>{}),
        std::make_tuple(JsonField("offlineStaminaData", &H::offlineStaminaData),
                        JsonField("offlineProductionData", &H::offlineProductionData)));
}

void ReadHolder(const ReadJson& root, Idle::IdleHolderData& holder) {
    if (!root.is_object()) {
        Fail("the file", std::string("expected an object, found ") + root.type_name());
    }
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    // All tables are required: what may be left out is the row list inside a
                    // table, not the table itself.
                    const auto it = root.find(field.name);
                    if (it == root.end()) {
                        Fail(field.name, "missing");
                    }
                    auto& table = holder.*(field.member);
                    using Table = std::remove_reference_t<decltype(table)>;
                    // The member's type picks the reader at compile time. The last branch takes
                    // whatever is left, so a new kind of table needs a branch of its own before
                    // it.
                    if constexpr (std::is_same_v<Table, Idle::IdleInfoData>) {
                        ReadInfoTable(*it, table, field.name);
                    } else if constexpr (std::is_same_v<Table, Idle::IdleUnitData>) {
                        ReadUnitTable(*it, table, field.name);
                    } else if constexpr (std::is_same_v<Table, Idle::IdleLevelData>) {
                        ReadLevelData(*it, table, field.name);
                    } else {
                        ReadOfflineTable(*it, table, field.name);
                    }
                }(),
                ...);
        },
        HolderTables());
}

// ---- The clients ----------------------------------------------------------------

// The designers' values of IdleCommonData by their key in the file.
constexpr auto CommonTuning() {
    using C = Idle::IdleCommonData;
    // The clients are deliberately not in this list: they are merged from a template in ReadCommon
    // and moved on their own in LoadIdleAssets. A tuning value added to IdleCommonData must be
    // listed here to be read and copied.
    return std::make_tuple(
        JsonField("secondFractionToDecreaseDehydrationFinal",
                  &C::secondFractionToDecreaseDehydrationFinal),
        JsonField("timeToStopExercise", &C::timeToStopExercise),
        JsonField("timescaleMinValue", &C::timescaleMinValue),
        JsonField("maxWeight", &C::maxWeight), JsonField("maxMuscleWeight", &C::maxMuscleWeight),
        JsonField("maxMuscleIndividualWeight", &C::maxMuscleIndividualWeight),
        JsonField("minMuscleWeight", &C::minMuscleWeight),
        JsonField("weightToStartMuscleTraining", &C::weightToStartMuscleTraining),
        JsonField("weightLossQuantum", &C::weightLossQuantum),
        JsonField("maxHeartBeat", &C::maxHeartBeat), JsonField("minHeartBeat", &C::minHeartBeat),
        JsonField("playerHeartBeatMin", &C::playerHeartBeatMin),
        JsonField("playerHeartBeatMax", &C::playerHeartBeatMax),
        JsonField("minWeightToLose", &C::minWeightToLose));
}

// The order matters where one value bounds another: minWeightToLose is checked before it limits
// maxWeight, and both before they enclose weightToStartMuscleTraining. With a minimum of 100, a
// maxWeight of 100 fails because it must lie above.
void CheckTuning(const Idle::IdleCommonData& c) {
    CheckAtLeast(c.minWeightToLose, 0, "minWeightToLose");
    CheckAbove(c.maxWeight, c.minWeightToLose, "maxWeight");
    CheckAtMost(c.maxWeight, kHeaviestWeight, "maxWeight");
    CheckAtMost(c.maxMuscleWeight, kHeaviestWeight, "maxMuscleWeight");
    // Time scales divide and multiply game time; none may stop it.
    CheckAbove(c.timescaleMinValue, 0, "timescaleMinValue");
    CheckWithin(c.weightToStartMuscleTraining, c.minWeightToLose, c.maxWeight,
                "weightToStartMuscleTraining");
    CheckAbove(c.weightLossQuantum, 0, "weightLossQuantum");
    CheckAbove(c.maxMuscleIndividualWeight, 0, "maxMuscleIndividualWeight");
    // As the individual limit was just found to be above 0, this makes the total limit positive
    // too.
    CheckAtLeast(c.maxMuscleWeight, c.maxMuscleIndividualWeight, "maxMuscleWeight");
    CheckAtLeast(c.secondFractionToDecreaseDehydrationFinal, 0,
                 "secondFractionToDecreaseDehydrationFinal");
    CheckAtLeast(c.maxHeartBeat, c.minHeartBeat, "maxHeartBeat");
    // The heartbeat view divides by the resting rate.
    CheckAbove(c.playerHeartBeatMin, 0, "playerHeartBeatMin");
    CheckAtLeast(c.playerHeartBeatMax, c.playerHeartBeatMin, "playerHeartBeatMax");
}

// The table an IdleInfo's currentIndex points into, with its row count.
std::size_t RowsFor(Idle::IdleUnitType type, const Idle::IdleHolderData& holder) {
    // The two production units index the rate tables; every other type is looked up among the
    // exercise tables.
    if (type == Idle::IdleUnitType::StaminaIncrement) {
        return holder.unitData.idleUnitDataList.size();
    }
    if (type == Idle::IdleUnitType::EnergyIncrement) {
        return holder.muscleUnitData.idleUnitDataList.size();
    }
    const Idle::IdleInfoData* table = holder.GetCorrectInfoData(type);
    // No table counts as no rows, so CheckRow then refuses any index instead of a null pointer
    // being followed.
    return table != nullptr ? table->idleInfoDataList.size() : 0;
}

void CheckInfos(const Idle::IdleLevel& level, const Idle::IdleHolderData& holder,
                const std::string& key) {
    using Idle::IdleLevelType;
    using Idle::IdleUnitType;
    // Maps each type to the position where it first appeared, so that a duplicate can be reported
    // with both places.
    std::map<IdleUnitType, std::size_t> seen;
    for (std::size_t k = 0; k < level.idleInfos.size(); ++k) {
        const Idle::IdleInfo& info = level.idleInfos[k];
        const std::string at = At(key + ".idleInfos", k);
        CheckRange(info.unitType, 1, 13, at + ".unitType",
                   "an exercise (2 to 12) or a production unit (1, 13)");
        // emplace leaves an existing entry alone, so "it" points to the first holder of the type.
        // Type 5 at positions 0 and 3 is reported at idleInfos[3] as already the type of
        // idleInfos[0].
        if (const auto [it, added] = seen.emplace(info.unitType, k); !added) {
            Fail(at + ".unitType", Text(info.unitType) + " is already the type of " +
                                       At(key + ".idleInfos", it->second));
        }
        // The mode is implied by the type: cardio exercises and the stamina unit belong to fat
        // burning, all the rest to muscle building. The file states it as well, and the two must
        // agree.
        const bool fat = Idle::IsCardioExercise(info.unitType) ||
                         info.unitType == IdleUnitType::StaminaIncrement;
        const IdleLevelType expected =
            fat ? IdleLevelType::FatBurning : IdleLevelType::MuscleBuilding;
        if (info.mode != expected) {
            Fail(at + ".mode", "is " + Text(info.mode) + ", type " + Text(info.unitType) +
                                   " belongs to mode " + Text(expected));
        }
        // The table depends on the type, so this relies on the range check above having passed.
        CheckRow(info.currentIndex, RowsFor(info.unitType, holder), at + ".currentIndex",
                 "the table of type " + Text(info.unitType));
        CheckNotNegative(info.unlockCost, at + ".unlockCost");
        CheckNotNegative(info.permanentMultiplier, at + ".permanentMultiplier");
    }
}

// The body of a client and its diamond price: amounts the screen shows and a
// float carries without losing them.
void CheckLevelBody(const Idle::IdleLevel& level, const std::string& key) {
    CheckWithin(level.weightOfPlayer, 0, kHeaviestWeight, key + ".weightOfPlayer");
    CheckWithin(level.muscleOfPlayer, 0, kHeaviestWeight, key + ".muscleOfPlayer");
    CheckWithin(level.caloriesOfPlayerBurnt, 0, kMostCalories, key + ".caloriesOfPlayerBurnt");
    // Only the upper end is tested here; negative diamonds are refused by the list of amounts in
    // CheckLevel.
    if (level.diamondsForMuscleGame > Idle::IdleCurrency(kMostDiamonds)) {
        Fail(key + ".diamondsForMuscleGame", "diamonds lie between 0 and 1000000000");
    }
}

void CheckLevel(const Idle::IdleLevel& level, std::size_t position,
                const Idle::IdleCommonData& tuning, const Idle::IdleHolderData& holder,
                const std::string& key) {
    // The index repeats the position in the list, so reordering clients means renumbering them:
    // the third entry must carry 2. It belongs in each client's own entry, because a value taken
    // from the template could fit only one of them.
    if (level.index < 0 || static_cast<std::size_t>(level.index) != position) {
        Fail(key + ".index",
             "is " + Text(level.index) + ", must equal the level's position " + Text(position));
    }
    CheckRange(level.playerType, 1, 2, key + ".playerType", "1 (Male) or 2 (Female)");
    CheckRange(level.playerClientType, 1, 4, key + ".playerClientType",
               "1 (Male), 2 (Female), 3 (BlackMale) or 4 (BlackFemale)");
    CheckRange(level.mode, 0, 1, key + ".mode", "0 (FatBurning) or 1 (MuscleBuilding)");
    // Unlike the unitType of an idleInfos entry, 0 is accepted here.
    CheckRange(level.currentExercise, 0, 13, key + ".currentExercise", "an IdleUnitType (0 to 13)");
    CheckWithin(level.hydrationValue, 0, 100, key + ".hydrationValue");
    CheckWithin(level.energyValue, 0, 100, key + ".energyValue");
    // The tuning's weight range binds only clients in fat-burning mode. CheckLevelBody then
    // applies the wider limit of 0 to kHeaviestWeight in either mode.
    if (level.mode == Idle::IdleLevelType::FatBurning) {
        CheckWithin(level.weightOfPlayer, tuning.minWeightToLose, tuning.maxWeight,
                    key + ".weightOfPlayer");
    }
    CheckLevelBody(level, key);
    // Pairs each amount with its key, so that a new currency field needs just one more entry to be
    // checked and named in errors.
    for (const auto& [amount, name] :
         {std::pair{level.unit, "unit"}, std::pair{level.unitPerSecond, "unitPerSecond"},
          std::pair{level.energyUnit, "energyUnit"},
          std::pair{level.energyUnitPerSecond, "energyUnitPerSecond"},
          std::pair{level.costToUnlock, "costToUnlock"},
          std::pair{level.diamondsForMuscleGame, "diamondsForMuscleGame"}}) {
        CheckNotNegative(amount, Join(key, name));
    }
    // The row counts are those of the finished tables, after any generation, so an index may point
    // at a row that is not written in the file.
    CheckRow(level.currentIndexOfUnit, holder.unitData.idleUnitDataList.size(),
             key + ".currentIndexOfUnit", "unitData");
    CheckRow(level.currentIndexOfEnergyUnit, holder.muscleUnitData.idleUnitDataList.size(),
             key + ".currentIndexOfEnergyUnit", "muscleUnitData");
    CheckRow(level.currentIndexOfflineStamina,
             holder.offlineStaminaData.idleOfflineUpgradeData.size(),
             key + ".currentIndexOfflineStamina", "offlineStaminaData");
    CheckRow(level.currentIndexOfflineProduction,
             holder.offlineProductionData.idleOfflineUpgradeData.size(),
             key + ".currentIndexOfflineProduction", "offlineProductionData");
    CheckInfos(level, holder, key);

    // Each tapper type may occur once per client, tracked as in CheckInfos; an empty list passes.
    std::map<Idle::TapperType, std::size_t> tappers;
    for (std::size_t k = 0; k < level.tapperData.size(); ++k) {
        const std::string at = At(key + ".tapperData", k);
        const Idle::TapperData& tapper = level.tapperData[k];
        CheckRange(tapper.tapperType, 1, 4, at + ".tapperType",
                   "1 (Speed), 2 (Stamina), 3 (Energy) or 4 (Power)");
        if (const auto [it, added] = tappers.emplace(tapper.tapperType, k); !added) {
            Fail(at + ".tapperType", Text(tapper.tapperType) + " is already the type of " +
                                         At(key + ".tapperData", it->second));
        }
        CheckAtLeast(tapper.tapperValue, 0, at + ".tapperValue");
    }
    // The range starts at 1, so None cannot be saved as an accessory, and each type may occur only
    // once.
    std::map<AccessoriesType, std::size_t> accessories;
    for (std::size_t k = 0; k < level.accessoriesData.size(); ++k) {
        const std::string at = At(key + ".accessoriesData", k);
        const Idle::AccessorySaveData& accessory = level.accessoriesData[k];
        CheckRange(accessory.type, 1, 13, at + ".type", "an AccessoriesType (1 to 13)");
        if (const auto [it, added] = accessories.emplace(accessory.type, k); !added) {
            Fail(at + ".type", Text(accessory.type) + " is already the type of " +
                                   At(key + ".accessoriesData", it->second));
        }
        CheckRange(accessory.status, 0, 3, at + ".status", "an AccessoryMode (0 to 3)");
        CheckRange(accessory.remainingPrice, 0, std::numeric_limits<std::int32_t>::max(),
                   at + ".remainingPrice", "at least 0");
    }
    // Objectives are not checked for duplicates: several may share a reward type and a status.
    for (std::size_t k = 0; k < level.objectives.size(); ++k) {
        const std::string at = At(key + ".objectives", k);
        CheckRange(level.objectives[k].rewardType, 0, 1, at + ".rewardType",
                   "0 (Popularity) or 1 (Diamonds)");
        CheckRange(level.objectives[k].status, 0, 2, at + ".status",
                   "0 (Incomplete), 1 (Complete) or 2 (Claimed)");
    }
}

void ReadCommon(const ReadJson& root, const Idle::IdleHolderData& holder,
                Idle::IdleCommonData& common) {
    ReadFieldsStrict(root, common, CommonTuning(), "");
    // The tuning must be sound before the clients are read, because CheckLevel takes its weight
    // limits from it.
    CheckTuning(common);
    const auto tmpl = root.find("levelTemplate");
    if (tmpl == root.end()) {
        Fail("levelTemplate", "missing");
    }
    if (!tmpl->is_object()) {
        Fail("levelTemplate", std::string("expected an object, found ") + tmpl->type_name());
    }
    const auto list = root.find("idleLevels");
    if (list == root.end()) {
        Fail("idleLevels", "missing");
    }
    if (!list->is_array() || list->empty()) {
        Fail("idleLevels", "expected a list of at least one client");
    }
    std::vector<Idle::IdleLevel> levels;
    std::map<Idle::IdleLevelClientType, std::size_t> clients;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string key = At("idleLevels", i);
        const ReadJson& entry = (*list)[i];
        if (!entry.is_object()) {
            Fail(key, std::string("expected an object, found ") + entry.type_name());
        }
        // A fresh copy for each client, because merge_patch changes the object it is called on;
        // patching the template itself would carry one client's values into the next.
        ReadJson merged = *tmpl;
        // Follows JSON Merge Patch: an entry's value replaces the template's, nested objects merge
        // key by key, and a list replaces the whole list. A null removes the key, after which
        // ReadStrict reports it as missing.
        merged.merge_patch(entry);
        Idle::IdleLevel level;
        ReadStrict(merged, level, key);
        CheckLevel(level, i, common, holder, key);
        // With client types limited to 1 to 4 and each used once, the file can hold at most four
        // clients.
        if (const auto [it, added] = clients.emplace(level.playerClientType, i); !added) {
            Fail(key + ".playerClientType", Text(level.playerClientType) +
                                                " is already the client type of " +
                                                At("idleLevels", it->second));
        }
        levels.push_back(std::move(level));
    }
    common.idleLevels = std::move(levels);
}

// Runs `read` on the parsed file; an error naming the file and "key: reason" on any problem.
template <class Read>
Platform::Result<void> WithFile(const std::filesystem::path& file, Read read) {
    const std::string name = file.generic_string();
    const std::optional<std::string> text = Platform::Storage::ReadAllText(file);
    if (!text) {
        return Platform::Error{name, "cannot be read"};
    }
    const Platform::JsonParseResult parsed = Platform::ParseJsonText(*text);
    if (!parsed.Ok()) {
        return Platform::Error{name, parsed.Describe()};
    }
    // Catches any std::exception, not only those from Fail, so that an error raised by the JSON
    // library while reading also becomes a result with the file's name. The parsed document lives
    // only as long as this call.
    try {
        read(*parsed.value);
        return {};
    } catch (const std::exception& e) {
        return Platform::Error{name, e.what()};
    }
}

}  // namespace

// The holder is loaded first because ReadCommon checks the clients' indices against the staged
// tables. An error in either file is returned at once, so at most one problem is reported per
// call.
Platform::Result<void> LoadIdleAssets(const std::filesystem::path& assetsFolder,
                                      Idle::IdleCommonData& common, Idle::IdleHolderData& holder) {
    // Both load into copies first, so that a failure leaves the components untouched.
    Idle::IdleHolderData stagedHolder;
    Idle::IdleCommonData stagedCommon;
    if (auto read = WithFile(assetsFolder / kHolderFile,
                             [&](const ReadJson& root) { ReadHolder(root, stagedHolder); });
        !read) {
        return read;
    }
    if (auto read =
            WithFile(assetsFolder / kCommonFile,
                     [&](const ReadJson& root) { ReadCommon(root, stagedHolder, stagedCommon); });
        !read) {
        return read;
    }
    // Reached only when both files have passed. Just the listed members are assigned; anything
    // else the caller's components hold stays as it was.
    std::apply(
        [&](const auto&... field) {
            ((holder.*(field.member) = stagedHolder.*(field.member)), ...);
        },
        HolderTables());
    std::apply(
        [&](const auto&... field) {
            ((common.*(field.member) = stagedCommon.*(field.member)), ...);
        },
        CommonTuning());
    // Not part of CommonTuning, so the clients need this step of their own; without it the caller
    // would get the new tuning with its old clients.
    common.idleLevels = std::move(stagedCommon.idleLevels);
    return {};
}

}  // namespace Brawnex::Scripts::Data

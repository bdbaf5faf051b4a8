// One client: character, mode, balances and rates, body values, one IdleInfo per
// exercise and production unit, and the state of its tappers, objectives,
// milestones and accessories. Saved whole, fields in declaration order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/AccessorySaveData.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "idle_engine/IdleInfo.hpp"
#include "idle_engine/IdleLevelObjective.hpp"
#include "idle_engine/TapperData.hpp"
#include "idle_engine/WeightMilestone.hpp"

namespace Dovrak::IdleGameEngine {

// Holds the state of one level as plain data with a default for each number, flag and enum, so a
// new object is a valid unstarted level. The few methods only pick something out of that state:
// Gauge follows mode to one of two fields, and GetCorrectInfo searches idleInfos. Both hand out
// pointers into the object itself, so a write through them changes the level directly, and the
// pointers must not outlive it. A field added here also needs an entry in JsonFieldsOf below, or
// it is left out of the field list.
struct IdleLevel {
    std::int32_t index = 0;  // equals the level's position in the list of levels
    IdleLevelPlayerType playerType = IdleLevelPlayerType::None;
    IdleLevelClientType playerClientType = IdleLevelClientType::None;
    // Decides which field Gauge returns. A new level starts in fat burning, so its gauge is
    // hydrationValue until the mode is changed.
    IdleLevelType mode = IdleLevelType::FatBurning;
    IdleUnitType currentExercise = IdleUnitType::None;
    bool isMuscleUnlocked = false;
    std::int32_t muscleVideosUnlock = 0;
    std::int32_t currentAdsWatchedForMuscleGame = 0;
    IdleCurrency diamondsForMuscleGame;
    bool isStarted = false;
    bool isLocked = false;
    IdleCurrency costToUnlock;  // popularity
    bool hasReachedMuscleTraining = false;
    bool hasOfflineTimerValue = false;  // lastDateTime holds a valid time
    // Meaningful only while hasOfflineTimerValue is true; by default the text is empty, so test
    // the flag before parsing it.
    std::string lastDateTime;
    std::int32_t lastDateTimeSeconds = 0;
    bool isObjectiveTimerSet = false;
    std::string lastObjectiveTime;
    std::int32_t secondsRemainingForObjectives = 0;
    std::vector<TapperData> tapperData;
    IdleCurrency unit;  // stamina
    IdleCurrency unitPerSecond;
    // Energy has its own balance, rate, table row, boost flags and tap value beside those of
    // stamina. Nothing in this struct keeps the two sets in step, so code that changes one leaves
    // the other as it was.
    IdleCurrency energyUnit;
    IdleCurrency energyUnitPerSecond;
    // The field does not enforce its range. A write through the pointer from Gauge is stored as
    // given, so pass the new value through WithinGauge first.
    float hydrationValue = 0;                   // 0 to 100
    // Kept apart from hydrationValue, so switching mode changes which gauge is seen without losing
    // the value of the other one.
    float energyValue = 0;                      // 0 to 100
    // Counts from 0 and names the row still to be bought, not the last one owned: at 2, the next
    // purchase is the third row. After the last row has been bought it can equal the table's size,
    // so compare it with the size before using it as a subscript.
    std::int32_t currentIndexOfUnit = 0;        // row of the stamina rate table bought next
    std::int32_t currentIndexOfEnergyUnit = 0;  // row of the energy rate table bought next
    bool isUnitBoostAffordable = false;
    bool isUnitBoostCompleted = false;
    bool isEnergyBoostAffordable = false;
    bool isEnergyBoostCompleted = false;
    IdleCurrency currentTapValue;
    IdleCurrency currentEnergyTapValue;
    float playerPerspiration = 0;
    float playerHeartBeat = 0;
    // A float despite its name, unlike the integer currentIndexOfUnit, so comparisons with it
    // follow floating-point rules.
    float currentIndexOfflineStamina = 0;
    float currentIndexOfflineProduction = 0;
    float weightOfPlayer = 0;  // pounds
    float muscleOfPlayer = 0;  // pounds
    float caloriesOfPlayerBurnt = 0;
    bool caloriesOverflow = false;
    float armsMuscle = 0;
    float legsMuscle = 0;
    float chestMuscle = 0;
    float absMuscle = 0;
    float backMuscle = 0;
    // The singular spelling differs from shouldersMuscleGainedSinceObjectiveRefresh further down,
    // and the keys in JsonFieldsOf repeat both spellings exactly.
    float shoulderMuscle = 0;
    std::vector<WeightMilestone> milestones;
    bool isDefaultWeightExerciseUnlocked = false;
    bool isDefaultMuscleExerciseUnlocked = false;
    // The order matters if two entries share a unitType: GetCorrectInfo stops at the first, so the
    // later one cannot be reached through it.
    std::vector<IdleInfo> idleInfos;
    std::int32_t week = 0;
    // A fraction, not a percentage as the name suggests: 0.25 stands for a quarter of the week.
    float weekPercentage = 0;  // 0 to 1
    std::vector<std::int32_t> indicesOfOneTimeCompletedObjectives;
    std::vector<IdleLevelObjective> objectives;
    // This and the counters below it are stored separately from the body values above. Changing
    // weightOfPlayer or a muscle field does not move them, so code that does so must update the
    // matching counter as well.
    float weightLostSinceObjectiveRefresh = 0;
    float muscleGainedSinceObjectiveRefresh = 0;
    float armsMuscleGainedSinceObjectiveRefresh = 0;
    float legsMuscleGainedSinceObjectiveRefresh = 0;
    float chestMuscleGainedSinceObjectiveRefresh = 0;
    float absMuscleGainedSinceObjectiveRefresh = 0;
    float backMuscleGainedSinceObjectiveRefresh = 0;
    float shouldersMuscleGainedSinceObjectiveRefresh = 0;
    std::int32_t numberOfTimeTravels = 0;
    std::vector<AccessorySaveData> accessoriesData;

    // A full gauge; a gauge lies between 0 and full.
    static constexpr float kFullGauge = 100;
    // Values outside the gauge stick to the nearer end: 130 becomes 100 and -5 becomes 0. Being
    // static, it needs no level and changes none; the caller stores the result.
    static constexpr float WithinGauge(float value) { return std::clamp(value, 0.0f, kFullGauge); }
    // The mode's gauge: hydration in fat burning, the energy gauge in muscle
    // building; null in neither mode.
    float* Gauge() {
        // Without a default case, another mode falls through to the null return below. A new mode
        // with a gauge needs a case here, and callers must test the pointer before using it.
        switch (mode) {
            case IdleLevelType::FatBurning:
                return &hydrationValue;
            case IdleLevelType::MuscleBuilding:
                return &energyValue;
        }
        return nullptr;
    }
    // Reuses the switch above so that the choice of gauge exists only once. The cast removes const
    // just for the call, which takes an address and writes nothing, and the result is const again.
    // The non-const version must therefore stay free of side effects.
    const float* Gauge() const { return const_cast<IdleLevel*>(this)->Gauge(); }

    // The first of idleInfos with that type, or null. The pointer lives as
    // long as idleInfos is not resized.
    IdleInfo* GetCorrectInfo(IdleUnitType type) {
        // Iterates by reference, because the address returned must be that of the element in the
        // vector; with a copy it would dangle as soon as the loop ended.
        for (IdleInfo& info : idleInfos) {
            if (info.unitType == type) {
                return &info;
            }
        }
        // Reached for an empty list too, so a level whose entries have not been filled in gives
        // null for each type.
        return nullptr;
    }
    // Shares the search above through a const_cast. The search modifies nothing, and the const
    // result keeps callers from changing the entry.
    const IdleInfo* GetCorrectInfo(IdleUnitType type) const {
        return const_cast<IdleLevel*>(this)->GetCorrectInfo(type);
    }
};

// The unnamed pointer only selects this overload by type. Its value is never read, so a null
// pointer of the right type is enough.
constexpr auto JsonFieldsOf(const IdleLevel*) {
    using Engine::Core::JsonField;
    using T = IdleLevel;
    // Pairs each key with a pointer to its member, in the order of declaration. The key is
    // separate text: renaming a member in the code does not change it, while changing a key means
    // data written under the old one no longer matches. Add a new field at the place it has in the
    // struct to keep both orders equal.
    return std::make_tuple(
        JsonField("index", &T::index), JsonField("playerType", &T::playerType),
        JsonField("playerClientType", &T::playerClientType), JsonField("mode", &T::mode),
        JsonField("currentExercise", &T::currentExercise),
        JsonField("isMuscleUnlocked", &T::isMuscleUnlocked),
        JsonField("muscleVideosUnlock", &T::muscleVideosUnlock),
        JsonField("currentAdsWatchedForMuscleGame", &T::currentAdsWatchedForMuscleGame),
        JsonField("diamondsForMuscleGame", &T::diamondsForMuscleGame),
        JsonField("isStarted", &T::isStarted), JsonField("isLocked", &T::isLocked),
        JsonField("costToUnlock", &T::costToUnlock),
        JsonField("hasReachedMuscleTraining", &T::hasReachedMuscleTraining),
        JsonField("hasOfflineTimerValue", &T::hasOfflineTimerValue),
        JsonField("lastDateTime", &T::lastDateTime),
        JsonField("lastDateTimeSeconds", &T::lastDateTimeSeconds),
        JsonField("isObjectiveTimerSet", &T::isObjectiveTimerSet),
        JsonField("lastObjectiveTime", &T::lastObjectiveTime),
        JsonField("secondsRemainingForObjectives", &T::secondsRemainingForObjectives),
        JsonField("tapperData", &T::tapperData), JsonField("unit", &T::unit),
        JsonField("unitPerSecond", &T::unitPerSecond), JsonField("energyUnit", &T::energyUnit),
        JsonField("energyUnitPerSecond", &T::energyUnitPerSecond),
        JsonField("hydrationValue", &T::hydrationValue), JsonField("energyValue", &T::energyValue),
        JsonField("currentIndexOfUnit", &T::currentIndexOfUnit),
        JsonField("currentIndexOfEnergyUnit", &T::currentIndexOfEnergyUnit),
        JsonField("isUnitBoostAffordable", &T::isUnitBoostAffordable),
        JsonField("isUnitBoostCompleted", &T::isUnitBoostCompleted),
        JsonField("isEnergyBoostAffordable", &T::isEnergyBoostAffordable),
        JsonField("isEnergyBoostCompleted", &T::isEnergyBoostCompleted),
        JsonField("currentTapValue", &T::currentTapValue),
        JsonField("currentEnergyTapValue", &T::currentEnergyTapValue),
        JsonField("playerPerspiration", &T::playerPerspiration),
        JsonField("playerHeartBeat", &T::playerHeartBeat),
        JsonField("currentIndexOfflineStamina", &T::currentIndexOfflineStamina),
        JsonField("currentIndexOfflineProduction", &T::currentIndexOfflineProduction),
        JsonField("weightOfPlayer", &T::weightOfPlayer),
        JsonField("muscleOfPlayer", &T::muscleOfPlayer),
        JsonField("caloriesOfPlayerBurnt", &T::caloriesOfPlayerBurnt),
        JsonField("caloriesOverflow", &T::caloriesOverflow),
        JsonField("armsMuscle", &T::armsMuscle), JsonField("legsMuscle", &T::legsMuscle),
        JsonField("chestMuscle", &T::chestMuscle), JsonField("absMuscle", &T::absMuscle),
        JsonField("backMuscle", &T::backMuscle), JsonField("shoulderMuscle", &T::shoulderMuscle),
        JsonField("milestones", &T::milestones),
        JsonField("isDefaultWeightExerciseUnlocked", &T::isDefaultWeightExerciseUnlocked),
        JsonField("isDefaultMuscleExerciseUnlocked", &T::isDefaultMuscleExerciseUnlocked),
        JsonField("idleInfos", &T::idleInfos), JsonField("week", &T::week),
        JsonField("weekPercentage", &T::weekPercentage),
        JsonField("indicesOfOneTimeCompletedObjectives", &T::indicesOfOneTimeCompletedObjectives),
        JsonField("objectives", &T::objectives),
        JsonField("weightLostSinceObjectiveRefresh", &T::weightLostSinceObjectiveRefresh),
        JsonField("muscleGainedSinceObjectiveRefresh", &T::muscleGainedSinceObjectiveRefresh),
        JsonField("armsMuscleGainedSinceObjectiveRefresh",
                  &T::armsMuscleGainedSinceObjectiveRefresh),
        JsonField("legsMuscleGainedSinceObjectiveRefresh",
                  &T::legsMuscleGainedSinceObjectiveRefresh),
        JsonField("chestMuscleGainedSinceObjectiveRefresh",
                  &T::chestMuscleGainedSinceObjectiveRefresh),
        JsonField("absMuscleGainedSinceObjectiveRefresh", &T::absMuscleGainedSinceObjectiveRefresh),
        JsonField("backMuscleGainedSinceObjectiveRefresh",
                  &T::backMuscleGainedSinceObjectiveRefresh),
        JsonField("shouldersMuscleGainedSinceObjectiveRefresh",
                  &T::shouldersMuscleGainedSinceObjectiveRefresh),
        JsonField("numberOfTimeTravels", &T::numberOfTimeTravels),
        JsonField("accessoriesData", &T::accessoriesData));
}

}  // namespace Dovrak::IdleGameEngine

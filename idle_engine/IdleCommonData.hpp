// The clients of the game (idle levels) with the run-time flags of exercising
// and the designers' tuning of weight, muscle and heart rate, plus the lookups
// every gameplay rule uses to find a level, an exercise or a tapper.
//
// "The current level" is idleLevels[CurrentLevel] of the level data, looked up
// afresh on every call; an index outside the list gives nothing. Pointers
// returned here stay valid until idleLevels (or the level's lists) change size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/editable/CommonData.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "idle_engine/IdleLevel.hpp"

namespace Dovrak::IdleGameEngine {

class IdleHolderData;

class IdleCommonData : public Engine::Editable::CommonData {
public:
    IdleCommonData() { type = Engine::Editable::DataType::IdleCommonData; }

    std::vector<IdleLevel> idleLevels;  // from the scene, then replaced from the save
    // Run-time state.
    bool isExercising = false;
    bool isTapped = false;
    bool isMuscleExerciseSpeedUpdated = false;
    float currentSecondFraction = 0;
    bool isExerciseExpansionOn = false;
    // Tuning. Weights in pounds.
    float secondFractionToDecreaseDehydrationFinal = 0;  // seconds between hydration steps
    float timeToStopExercise = 0;                        // not used
    float timescaleMinValue = 0;                         // not used
    float maxWeight = 0;  // the starting (heaviest) weight of the scale
    float maxMuscleWeight = 0;
    float maxMuscleIndividualWeight = 0;
    float minMuscleWeight = 0;  // not used
    float weightToStartMuscleTraining = 0;
    float weightLossQuantum = 0;  // pounds lost per block of calories
    float maxHeartBeat = 0;
    float minHeartBeat = 0;
    float playerHeartBeatMin = 0;
    float playerHeartBeatMax = 0;
    float minWeightToLose = 0;  // the lightest weight a client reaches
    // Stands in for the level data's CurrentLevel when the scene has no level
    // data (tools and tests).
    std::int32_t currentLevelOverride = 0;

    // The current level, or null.
    IdleLevel* GetCurrentLevel();
    const IdleLevel* GetCurrentLevel() const;

    // The first IdleInfo of that type in any level, levels in list order.
    IdleInfo* GetInfo(IdleUnitType unitType);
    // The IdleInfo of that type in the current level.
    IdleInfo* GetInfoForLevel(IdleUnitType unitType);
    // The IdleInfo of that type in the level at `levelIndex` (null outside the list).
    IdleInfo* GetInfoForLevel(std::int32_t levelIndex, IdleUnitType unitType);
    // The analytics id of the current client: "M1" Male, "M2" BlackMale,
    // "F1" Female, "F2" for any other type and when there is no current level.
    std::string GetPlayerId() const;
    // The `index` field of the first level of that client type; -1 if none.
    std::int32_t GetLevel(IdleLevelClientType clientType) const;
    // The first level of that player type.
    IdleLevel* GetLevel(IdleLevelPlayerType playerType);
    // The current level's IdleInfo of its currentExercise; null when that is
    // None or StaminaIncrement.
    IdleInfo* GetCorrectInfo();
    // 1-based position of `exerciseType` among the idleInfos of the first level
    // with the current level's client type; 0 when either is missing.
    std::int32_t GetExerciseNumber(IdleUnitType exerciseType) const;
    // Reports, once each, the milestones of that client that `weight` has
    // reached (below the milestone or within 0.01 of it) with
    // WeightMilestoneAnalytics, a float param holding the milestone's weight.
    void MarkAppropriateWeight(IdleLevelClientType clientType, float weight);
    float GetCorrectSecondFractionForDehydration() const {
        return secondFractionToDecreaseDehydrationFinal;
    }
    // Every male and female level back to the starting values of the hub's
    // IdleHolderData (logged and skipped when the hub has none). For tools and
    // tests; the game never resets.
    void Reset();
    void Reset(const IdleHolderData& holder);
    // Whether the level at `levelIndex` has an objective with that index.
    bool IsObjectivePresent(std::int32_t objectiveIndex, std::int32_t levelIndex) const;
    // Whether that one-time objective of the level is already completed.
    bool IsOneTimeOver(std::int32_t objectiveIndex, std::int32_t levelIndex) const;
    IdleLevelObjective* GetObjective(std::int32_t level, std::int32_t index);
    TapperData* GetTapperData(std::int32_t currentLevel, TapperType tapperType);

private:
    std::int32_t CurrentLevelIndex() const;
    IdleLevel* LevelAt(std::int32_t levelIndex);
    const IdleLevel* LevelAt(std::int32_t levelIndex) const;
};

}  // namespace Dovrak::IdleGameEngine

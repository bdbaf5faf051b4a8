// The vocabulary of objectives: what a mission asks, how, the kinds of reward
// and the life of an objective. Saved and authored by number.
#pragma once

#include <cstdint>

namespace Brawnex::Scripts::Data {

enum class ObjectiveRewardType : std::int32_t {
    Popularity = 0,
    Diamonds = 1,
};

enum class ObjectiveStatus : std::int32_t {
    Incomplete = 0,
    Complete = 1,
    Claimed = 2,
};

// None is declared first but numbered 21: missions authored before it kept
// their numbers.
enum class MissionType : std::int32_t {
    None = 21,
    Speed = 0,
    Weight = 1,
    Unlock = 2,
    BodyFat = 3,
    VisceralFat = 4,
    TimeTravel = 5,
    Stamina = 6,
    Energy = 7,
    ExerciseSteps = 8,
    Power = 9,
    MuscleWeight = 10,
    Camera = 11,
    BMI = 12,
    BodyScore = 13,
    Diamonds = 14,
    StaminaPerSecond = 15,
    EnergyPerSecond = 16,
    ExerciseGoal = 17,
    Upgrade = 18,
    DiamondsFromVideos = 19,
    Tutorial = 20,
};

enum class MissionActionType : std::int32_t {
    Lose = 0,
    Reach = 1,
    Perform = 2,
};

// Which of a mission's targets is meant; no rule reads it.
enum class MissionResultValueType : std::int32_t {
    Float = 0,
    Int = 1,
    IdleCurrency = 2,
};

}  // namespace Brawnex::Scripts::Data

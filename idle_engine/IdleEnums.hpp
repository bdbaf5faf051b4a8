// The enumerations of the idle economy. They are saved and compared by number,
// so every value is fixed and none may be renumbered.
#pragma once

#include <cstdint>

namespace Dovrak::IdleGameEngine {

// 2 to 6 are the cardio exercises of fat burning, 7 to 12 the muscle exercises,
// 1 and 13 the stamina and energy production units.
enum class IdleUnitType : std::int32_t {
    None = 0,
    StaminaIncrement = 1,
    Treadmill = 2,
    CrossTraining = 3,
    Cycling = 4,
    Skipping = 5,
    StairClimbing = 6,
    Arms = 7,
    Legs = 8,
    Abs = 9,
    Chest = 10,
    Back = 11,
    Shoulders = 12,
    EnergyIncrement = 13,
};

enum class IdleLevelType : std::int32_t {
    FatBurning = 0,
    MuscleBuilding = 1,
};

enum class IdleLevelPlayerType : std::int32_t {
    None = 0,
    Male = 1,
    Female = 2,
};

// The key by which saved levels are matched to the scene's levels.
enum class IdleLevelClientType : std::int32_t {
    None = 0,
    Male = 1,
    Female = 2,
    BlackMale = 3,
    BlackFemale = 4,
};

enum class TapperType : std::int32_t {
    None = 0,
    Speed = 1,
    Stamina = 2,
    Energy = 3,
    Power = 4,
};

enum class BodyScoreType : std::int32_t {
    None = 0,
    BodyFat = 1,
    BMI = 2,
    VisceralFat = 3,
    Water = 4,
    BodyScore = 5,
    ArmsMuscle = 6,
    LegsMuscle = 7,
    ChestMuscle = 8,
    AbsMuscle = 9,
    BackMuscle = 10,
    ShoulderMuscle = 11,
    Energy = 12,
};

// Declared for authored data; no rule of the game reads them.
enum class IdlePurchasableItemType : std::int32_t {
    OneTime = 0,
    RecurringFixedUnits = 1,
    RecurringWithLimit = 2,
    RecurringForever = 3,
};

enum class IdleUpgradeFunction : std::int32_t {
    None = 0,
    OfflineUnit = 1,
    OfflineTimer = 2,
    TapperUpgrade = 3,
    UnitBoost = 4,
};

enum class IdleCostType : std::int32_t {
    None = 0,
    Price = 1,
    Video = 2,
};

enum class LimitType : std::int32_t {
    None = 0,
    IdleCurrency = 1,
    Float = 2,
    Int = 3,
};

enum class ActivationStatus : std::int32_t {
    On = 0,
    Off = 1,
};

constexpr bool IsCardioExercise(IdleUnitType type) {
    return type >= IdleUnitType::Treadmill && type <= IdleUnitType::StairClimbing;
}

constexpr bool IsMuscleExercise(IdleUnitType type) {
    return type >= IdleUnitType::Arms && type <= IdleUnitType::Shoulders;
}

}  // namespace Dovrak::IdleGameEngine

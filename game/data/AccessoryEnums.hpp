// The accessories a client can wear, where each one stands, how it is paid for
// and which milestone earns it; saved and authored by number.
#pragma once

#include <cstdint>

namespace Brawnex::Scripts::Data {

enum class AccessoriesType : std::int32_t {
    None = 0,
    StarterShoes = 1,
    Headband = 2,
    Earphone = 3,
    HydroSleeve = 4,
    RunningShoes = 5,
    RunningBelt = 6,
    GymCap = 7,
    Gloves = 8,
    Headphone = 9,
    Belt = 10,
    Watch = 11,
    TankTop = 12,
    KneeCap = 13,
};

// Locked (milestone not reached) → Unclaimed (to be paid) → NotEquipped (owned)
// ⇄ Equipped (worn). A free accessory skips Unclaimed.
enum class AccessoryMode : std::int32_t {
    Locked = 0,
    Unclaimed = 1,
    NotEquipped = 2,
    Equipped = 3,
};

// How an unclaimed accessory is paid for: its price is diamonds, or the
// number of rewarded videos still to watch.
enum class AccessoriesPaymentType : std::int32_t {
    None = 0,
    Diamonds = 1,
    RVs = 2,
};

// The milestone that unlocks an accessory; its threshold is the accessory's fValue.
enum class AccessoriesTracker : std::int32_t {
    None = 0,                           // never met
    TreadmillRun = 1,                   // treadmill lifetime value ≥ threshold
    SpeedOnStepper = 2,                 // cross-training step speed ≥ threshold
    BodyFatPercentage = 3,              // body fat ≤ threshold
    BodyScoreLevel = 4,                 // body score ≥ threshold
    ObjectiveCount = 5,                 // objectives completed ≥ threshold
    BodyWeight = 6,                     // weight ≤ threshold
    Music = 7,                          // every track acquired
    ArmsMusclePercentage = 8,           // arms muscle, percent of its maximum ≥ threshold
    TotalMuscleMass = 9,                // muscle ≥ threshold
    TimeTravel = 10,                    // time travels ≥ threshold
    UnlockAllMuscleTraining = 11,       // every muscle exercise unlocked
    CompletePercentageOfBodyParts = 12  // muscle, percent of its maximum ≥ threshold
};

}  // namespace Brawnex::Scripts::Data

// The accessories a client can wear and where each one stands, saved by number
// inside each idle level.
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

}  // namespace Brawnex::Scripts::Data

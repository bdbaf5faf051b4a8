// What a rewarded video pays for and where it was offered, and the kinds of
// floating and daily rewards. Saved and compared by number.
#pragma once

#include <cstdint>

namespace Brawnex::Scripts::Data {

enum class RewardPlacementType : std::int32_t {
    None = 0,
    FreeDiamonds = 1,
    FreeTimeTravel = 2,
    OfflineEarning = 3,
    Dehydration = 4,
    EnergyExhausted = 5,
    MuscleGameUnlock = 6,
    ClaimMissionReward = 7,
    RefreshDailyMission = 8,
    GameplayScreen = 9,
    ClaimWeek5x = 10,
    TapperCoolDown = 11,
    RefreshObjectives = 12,
    ClaimMusic = 13,
    ClaimRRV = 14,
    ClaimObjective = 15,
    ClaimReward = 16,
    ClaimAccessoryVideo = 17,
    TriviaRewardVideo = 18,
};

// The numbers match RewardPlacementType from 11 to 18 but not below that: FreeDiamonds is 2 here
// and 1 there, ClaimMissionReward 8 here and 7 there. A value must therefore be mapped by name
// between the two, not cast.
enum class RVType : std::int32_t {
    None = 0,
    StaminaOfflineRV = 1,
    FreeDiamonds = 2,
    FreeTimeTravel = 3,
    Stamina2x = 4,
    CaloryBurn2x = 5,
    HydrationFill = 6,
    UnlockMuscleGame = 7,
    ClaimMissionReward = 8,
    RefreshDailyMission = 9,
    ClaimWeekRV = 10,
    TapperCoolDown = 11,
    RefreshObjectives = 12,
    ClaimMusic = 13,
    ClaimRRV = 14,
    ClaimObjective = 15,
    ClaimRewardVideo = 16,
    ClaimAccessoryVideo = 17,
    MultiplyTriviaVideo = 18,
};

enum class RRVType : std::int32_t {
    None = 0,
    Hydration = 1,
    MuscleRecovery = 2,
    Stamina = 3,
    Energy = 4,
    Speed = 5,
    Power = 6,
    Diamonds = 7,
    TimeTravel = 8,
};

// Numbered apart from RRVType: TimeTravel is 3 here and 8 there. Speed_Power and Stamina_Energy
// are single kinds here, where RRVType has four separate ones.
enum class RewardType : std::int32_t {
    None = 0,
    Hydration = 1,
    Diamond = 2,
    TimeTravel = 3,
    Speed_Power = 4,
    Stamina_Energy = 5,
    Popularity = 6,
};

// How a daily reward acts: for a while (a timer runs) or once, at the claim.
enum class RewardApplicationType : std::int32_t { TimeBased = 0, Immediate = 1 };

// What a daily reward's amount means beyond its type.
enum class RewardBonusType : std::int32_t {
    None = 0,
    xBonus = 1,
    TapperUnlimited = 2,
    TapperAuto = 3,
};

// The three ways a daily reward is claimed; reported with each claim.
enum class ClaimType : std::int32_t { None = 0, Regular = 1, Video = 2, Diamond = 3 };

// There is no None: a zero value already means Diamonds.
enum class MuscleGameUnlockType : std::int32_t { Diamonds = 0, Video = 1 };

}  // namespace Brawnex::Scripts::Data

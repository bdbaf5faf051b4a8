// The names analytics reports enumerations by: the game's reporting
// vocabulary, so a renamed enumerator must not change what is sent.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.hpp"
#include "game/data/AccessoryEnums.hpp"
#include "game/data/RewardEnums.hpp"

namespace Brawnex::Scripts::ControllerRelated {

namespace AnalyticsNames {

using Dovrak::Engine::Core::EnumName;

// Each row pairs an enumerator with text written out by hand, so the text stays the same when an
// enumerator is renamed and its row is updated to compile. The array size is stated as well: a
// surplus row does not compile, while a row too few leaves a value-initialised entry at the end,
// so the count and the rows have to change together.
inline constexpr std::array<EnumName<Data::RewardPlacementType>, 19> kPlacements{{
    {Data::RewardPlacementType::None, "None"},
    {Data::RewardPlacementType::FreeDiamonds, "FreeDiamonds"},
    {Data::RewardPlacementType::FreeTimeTravel, "FreeTimeTravel"},
    {Data::RewardPlacementType::OfflineEarning, "OfflineEarning"},
    {Data::RewardPlacementType::Dehydration, "Dehydration"},
    {Data::RewardPlacementType::EnergyExhausted, "EnergyExhausted"},
    {Data::RewardPlacementType::MuscleGameUnlock, "MuscleGameUnlock"},
    {Data::RewardPlacementType::ClaimMissionReward, "ClaimMissionReward"},
    {Data::RewardPlacementType::RefreshDailyMission, "RefreshDailyMission"},
    {Data::RewardPlacementType::GameplayScreen, "GameplayScreen"},
    {Data::RewardPlacementType::ClaimWeek5x, "ClaimWeek5x"},
    {Data::RewardPlacementType::TapperCoolDown, "TapperCoolDown"},
    {Data::RewardPlacementType::RefreshObjectives, "RefreshObjectives"},
    {Data::RewardPlacementType::ClaimMusic, "ClaimMusic"},
    {Data::RewardPlacementType::ClaimRRV, "ClaimRRV"},
    {Data::RewardPlacementType::ClaimObjective, "ClaimObjective"},
    {Data::RewardPlacementType::ClaimReward, "ClaimReward"},
    {Data::RewardPlacementType::ClaimAccessoryVideo, "ClaimAccessoryVideo"},
    {Data::RewardPlacementType::TriviaRewardVideo, "TriviaRewardVideo"},
}};

// Being inline, the table is one object for the whole program however many sources include this
// header.
inline constexpr std::array<EnumName<Data::RRVType>, 9> kRRVTypes{{
    {Data::RRVType::None, "None"},
    {Data::RRVType::Hydration, "Hydration"},
    {Data::RRVType::MuscleRecovery, "MuscleRecovery"},
    {Data::RRVType::Stamina, "Stamina"},
    {Data::RRVType::Energy, "Energy"},
    {Data::RRVType::Speed, "Speed"},
    {Data::RRVType::Power, "Power"},
    {Data::RRVType::Diamonds, "Diamonds"},
    {Data::RRVType::TimeTravel, "TimeTravel"},
}};

// Rows follow the numeric value of the enumerators, not the alphabet, so a new accessory goes
// where its value puts it.
inline constexpr std::array<EnumName<Data::AccessoriesType>, 14> kAccessories{{
    {Data::AccessoriesType::None, "None"},
    {Data::AccessoriesType::StarterShoes, "StarterShoes"},
    {Data::AccessoriesType::Headband, "Headband"},
    {Data::AccessoriesType::Earphone, "Earphone"},
    {Data::AccessoriesType::HydroSleeve, "HydroSleeve"},
    {Data::AccessoriesType::RunningShoes, "RunningShoes"},
    {Data::AccessoriesType::RunningBelt, "RunningBelt"},
    {Data::AccessoriesType::GymCap, "GymCap"},
    {Data::AccessoriesType::Gloves, "Gloves"},
    {Data::AccessoriesType::Headphone, "Headphone"},
    {Data::AccessoriesType::Belt, "Belt"},
    {Data::AccessoriesType::Watch, "Watch"},
    {Data::AccessoriesType::TankTop, "TankTop"},
    {Data::AccessoriesType::KneeCap, "KneeCap"},
}};

// The order of the tables is checked while compiling, so a misplaced row stops the build instead
// of showing up as a wrong name in the reports.
static_assert(Dovrak::Engine::Core::SortedByValue(kPlacements));
static_assert(Dovrak::Engine::Core::SortedByValue(kRRVTypes));
static_assert(Dovrak::Engine::Core::SortedByValue(kAccessories));

// The enumerator's name; a number outside the table (a newer save, a bad
// payload) is reported as its decimal text rather than as nothing.
template <class E, std::size_t N>
std::string Of(const std::array<EnumName<E>, N>& table, E value) {
    // An empty result stands for a value without a row, so a row must not carry an empty text
    // itself: it would be reported as a number.
    const std::string_view name = Dovrak::Engine::Core::NameOf(table, value);
    // The enumerator is cast because std::to_string takes numbers; if no row holds 42, the result
    // is "42". A name that was found is copied into a string of its own, so the caller does not
    // depend on the table.
    return name.empty() ? std::to_string(static_cast<std::int32_t>(value)) : std::string(name);
}

}  // namespace AnalyticsNames

}  // namespace Brawnex::Scripts::ControllerRelated

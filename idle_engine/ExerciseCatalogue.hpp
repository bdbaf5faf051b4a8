// Everything the code knows about an exercise type, one row each: its game,
// the notifications and buttons that select, step, unlock it and show its
// lock, where its step table and unlock price live, its keys in the tuning
// files and its names. Code that maps an exercise to any of these reads this
// table instead of listing the exercises again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/Notification.hpp"
#include "engine/editable/ButtonType.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "idle_engine/IdleInfoData.hpp"
#include "idle_engine/IdleLevel.hpp"

namespace Dovrak::IdleGameEngine {

// One thing each of an exercise's buttons does: the notification its press
// sends, or the button itself. None where the exercise has no such button;
// an exercise that is never locked has no unlock and no lock.
template <class T>
struct ExercisePresses {
    T select = T::None;  // makes it the current exercise
    T step = T::None;    // buys its next speed step
    T unlock = T::None;  // buys it
    T lock = T::None;    // presents it, locked, with its price
};

using ExerciseNotifications = ExercisePresses<Engine::Core::Notification>;
using ExerciseButtons = ExercisePresses<Engine::Editable::ButtonType>;

struct ExerciseEntry {
    IdleUnitType type = IdleUnitType::None;
    IdleLevelType mode = IdleLevelType::FatBurning;
    // The type's own name; also the name of its nodes in the play-screen layout.
    std::string_view name;
    // What the picker shows; empty where the screen names the exercise otherwise.
    std::string_view displayName;
    ExerciseNotifications notifications;
    ExerciseButtons buttons;
    // Its speed steps, and their key in the idle-data tuning file (a JSON key,
    // so a C string as the record readers take it).
    IdleInfoData IdleHolderData::*table = nullptr;
    const char* tableKey = nullptr;
    // The price its unlock charges (null: never locked), and its key in the level tuning file.
    IdleCurrency Engine::Editable::LevelCommonData::*unlockCost = nullptr;
    const char* unlockCostKey = nullptr;
    // The client's mass of the body part it trains and the part's gain since the
    // objectives were drawn (null for cardio).
    float IdleLevel::*muscle = nullptr;
    float IdleLevel::*muscleGained = nullptr;
};

// In IdleUnitType order, from Treadmill to Shoulders.
inline constexpr std::array<ExerciseEntry, 11> kExerciseCatalogue = [] {
    using N = Engine::Core::Notification;
    using B = Engine::Editable::ButtonType;
    using U = IdleUnitType;
    using H = IdleHolderData;
    using L = Engine::Editable::LevelCommonData;
    using C = IdleLevel;
    constexpr auto cardio = IdleLevelType::FatBurning;
    constexpr auto muscle = IdleLevelType::MuscleBuilding;
    return std::array<ExerciseEntry, 11>{{
        {.type = U::Treadmill,
         .mode = cardio,
         .name = "Treadmill",
         .displayName = "Treadmill",
         .notifications = {.select = N::TreadmillButtonPressed, .step = N::TreadmillUpdated},
         .buttons = {.select = B::TreadmillButton, .step = B::TreadmillUpgrade},
         .table = &H::treadmillData,
         .tableKey = "treadmillData"},
        {.type = U::CrossTraining,
         .mode = cardio,
         .name = "CrossTraining",
         .displayName = "Cross Trainer",
         .notifications = {.select = N::CrossTrainingButtonPressed,
                           .step = N::CrossTrainingUpdated,
                           .unlock = N::CrossTrainingUnlock,
                           .lock = N::CrossTrainingLockButtonPressed},
         .buttons = {.select = B::CrossTrainingButton,
                     .step = B::CrossTrainingUpgrade,
                     .unlock = B::CrossTrainingUnlock,
                     .lock = B::CrossTrainingButtonLock},
         .table = &H::crossTrainingData,
         .tableKey = "crossTrainingData",
         .unlockCost = &L::crossTrainingCost,
         .unlockCostKey = "crossTrainingCost"},
        {.type = U::Cycling,
         .mode = cardio,
         .name = "Cycling",
         .displayName = "Cycling",
         .notifications = {.select = N::CyclingButtonPressed,
                           .step = N::CyclingUpdated,
                           .unlock = N::CyclingUnlock,
                           .lock = N::CyclingLockButtonPressed},
         .buttons = {.select = B::CyclingButton,
                     .step = B::CyclingUpgrade,
                     .unlock = B::CyclingUnlock,
                     .lock = B::CyclingButtonLock},
         .table = &H::cyclingData,
         .tableKey = "cyclingData",
         .unlockCost = &L::cyclingCost,
         .unlockCostKey = "cyclingCost"},
        {.type = U::Skipping,
         .mode = cardio,
         .name = "Skipping",
         .displayName = "Skipping",
         .notifications = {.select = N::SkippingButtonPressed,
                           .step = N::SkippingUpdated,
                           .unlock = N::SkippingUnlock,
                           .lock = N::SkippingLockButtonPressed},
         .buttons = {.select = B::SkippingButton,
                     .step = B::SkippingUpgrade,
                     .unlock = B::SkippingUnlock,
                     .lock = B::SkippingButtonLock},
         .table = &H::skippingData,
         .tableKey = "skippingData",
         .unlockCost = &L::skippingCost,
         .unlockCostKey = "skippingCost"},
        {.type = U::StairClimbing,
         .mode = cardio,
         .name = "StairClimbing",
         .displayName = "Stairs",
         .notifications = {.select = N::StairClimbingButtonPressed,
                           .step = N::StairClimbingUpdated,
                           .unlock = N::StairClimbingUnlock,
                           .lock = N::StairClimbingLockButtonPressed},
         .buttons = {.select = B::StairClimbingButton,
                     .step = B::StairsClimbingUpgrade,
                     .unlock = B::StairClimbingUnlock,
                     .lock = B::StairClimbingButtonLock},
         .table = &H::stairClimbingData,
         .tableKey = "stairClimbingData",
         .unlockCost = &L::stairClimbingCost,
         .unlockCostKey = "stairClimbingCost"},
        {.type = U::Arms,
         .mode = muscle,
         .name = "Arms",
         .displayName = {},
         .notifications = {.select = N::ArmsButtonPressed, .step = N::ArmsUpdated},
         .buttons = {.select = B::Arms, .step = B::ArmsUpgrade},
         .table = &H::armsData,
         .tableKey = "armsData",
         .muscle = &C::armsMuscle,
         .muscleGained = &C::armsMuscleGainedSinceObjectiveRefresh},
        {.type = U::Legs,
         .mode = muscle,
         .name = "Legs",
         .displayName = {},
         .notifications = {.select = N::LegsButtonPressed,
                           .step = N::LegsUpdated,
                           .unlock = N::LegsUnlocked,
                           .lock = N::LegsLockButtonPressed},
         .buttons = {.select = B::Legs,
                     .step = B::LegsUpgrade,
                     .unlock = B::LegsUnlock,
                     .lock = B::LegsLockButton},
         .table = &H::legsData,
         .tableKey = "legsData",
         .unlockCost = &L::legsCost,
         .unlockCostKey = "legsCost",
         .muscle = &C::legsMuscle,
         .muscleGained = &C::legsMuscleGainedSinceObjectiveRefresh},
        {.type = U::Abs,
         .mode = muscle,
         .name = "Abs",
         .displayName = {},
         .notifications = {.select = N::AbsButtonPressed,
                           .step = N::AbsUpdated,
                           .unlock = N::AbsUnlocked,
                           .lock = N::AbsLockButtonPressed},
         .buttons = {.select = B::Abs,
                     .step = B::AbsUpgrade,
                     .unlock = B::AbsUnlock,
                     .lock = B::AbsLockButton},
         .table = &H::absData,
         .tableKey = "absData",
         .unlockCost = &L::absCost,
         .unlockCostKey = "absCost",
         .muscle = &C::absMuscle,
         .muscleGained = &C::absMuscleGainedSinceObjectiveRefresh},
        {.type = U::Chest,
         .mode = muscle,
         .name = "Chest",
         .displayName = {},
         .notifications = {.select = N::ChestButtonPressed,
                           .step = N::ChestUpdated,
                           .unlock = N::ChestUnlocked,
                           .lock = N::ChestLockButtonPressed},
         .buttons = {.select = B::Chest,
                     .step = B::ChestUpgrade,
                     .unlock = B::ChestUnlock,
                     .lock = B::ChestLockButton},
         .table = &H::chestData,
         .tableKey = "chestData",
         .unlockCost = &L::chestCost,
         .unlockCostKey = "chestCost",
         .muscle = &C::chestMuscle,
         .muscleGained = &C::chestMuscleGainedSinceObjectiveRefresh},
        {.type = U::Back,
         .mode = muscle,
         .name = "Back",
         .displayName = {},
         .notifications = {.select = N::BackButtonPressed,
                           .step = N::BackUpdated,
                           .unlock = N::BackUnlocked,
                           .lock = N::BackLockButtonPressed},
         .buttons = {.select = B::Back,
                     .step = B::BackUpgrade,
                     .unlock = B::BackUnlock,
                     .lock = B::BackLockButton},
         .table = &H::backData,
         .tableKey = "backData",
         .unlockCost = &L::backCost,
         .unlockCostKey = "backCost",
         .muscle = &C::backMuscle,
         .muscleGained = &C::backMuscleGainedSinceObjectiveRefresh},
        {.type = U::Shoulders,
         .mode = muscle,
         .name = "Shoulders",
         .displayName = {},
         .notifications = {.select = N::ShoulderButtonPressed,
                           .step = N::ShoulderUpdated,
                           .unlock = N::ShoulderUnlocked,
                           .lock = N::ShoulderLockButtonPressed},
         .buttons = {.select = B::Shoulder,
                     .step = B::ShouldersUpgrade,
                     .unlock = B::ShoulderUnlock,
                     .lock = B::ShoulderLockButton},
         .table = &H::shoulderData,
         .tableKey = "shoulderData",
         .unlockCost = &L::shoulderCost,
         .unlockCostKey = "shoulderCost",
         .muscle = &C::shoulderMuscle,
         .muscleGained = &C::shouldersMuscleGainedSinceObjectiveRefresh},
    }};
}();

namespace ExerciseCatalogueRows {

using Engine::Core::Notification;
using Engine::Editable::ButtonType;

constexpr bool OneRowPerTypeInOrder() {
    constexpr auto first = static_cast<std::int32_t>(IdleUnitType::Treadmill);
    constexpr auto last = static_cast<std::int32_t>(IdleUnitType::Shoulders);
    if (kExerciseCatalogue.size() != static_cast<std::size_t>(last - first + 1)) {
        return false;
    }
    for (std::size_t i = 0; i < kExerciseCatalogue.size(); ++i) {
        const ExerciseEntry& row = kExerciseCatalogue[i];
        const bool cardio = row.mode == IdleLevelType::FatBurning;
        if (static_cast<std::int32_t>(row.type) != first + static_cast<std::int32_t>(i) ||
            cardio != IsCardioExercise(row.type) || cardio == IsMuscleExercise(row.type) ||
            row.name.empty() || row.table == nullptr || row.tableKey == nullptr ||
            (row.muscle == nullptr) != cardio || (row.muscleGained == nullptr) != cardio) {
            return false;
        }
    }
    return true;
}

// An exercise is either never locked (no unlock, no lock, no price) or has all three.
constexpr bool LockedWhole() {
    for (const ExerciseEntry& row : kExerciseCatalogue) {
        const bool locked = row.unlockCost != nullptr;
        const auto& n = row.notifications;
        const auto& b = row.buttons;
        if (locked != (row.unlockCostKey != nullptr) ||
            locked != (n.unlock != Notification::None) ||
            locked != (n.lock != Notification::None) || locked != (b.unlock != ButtonType::None) ||
            locked != (b.lock != ButtonType::None) || n.select == Notification::None ||
            n.step == Notification::None || b.select == ButtonType::None ||
            b.step == ButtonType::None) {
            return false;
        }
    }
    return true;
}

// No button or notification belongs to two exercises.
constexpr bool NoPressShared() {
    for (std::size_t i = 0; i < kExerciseCatalogue.size(); ++i) {
        const auto& a = kExerciseCatalogue[i];
        const Notification an[] = {a.notifications.select, a.notifications.step,
                                   a.notifications.unlock, a.notifications.lock};
        const ButtonType ab[] = {a.buttons.select, a.buttons.step, a.buttons.unlock,
                                 a.buttons.lock};
        for (std::size_t j = 0; j < kExerciseCatalogue.size(); ++j) {
            const auto& b = kExerciseCatalogue[j];
            const Notification bn[] = {b.notifications.select, b.notifications.step,
                                       b.notifications.unlock, b.notifications.lock};
            const ButtonType bb[] = {b.buttons.select, b.buttons.step, b.buttons.unlock,
                                     b.buttons.lock};
            for (std::size_t x = 0; x < 4; ++x) {
                for (std::size_t y = 0; y < 4; ++y) {
                    if ((i != j || x != y) && ((an[x] != Notification::None && an[x] == bn[y]) ||
                                               (ab[x] != ButtonType::None && ab[x] == bb[y]))) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace ExerciseCatalogueRows

static_assert(ExerciseCatalogueRows::OneRowPerTypeInOrder(),
              "one row for every exercise type, in IdleUnitType order, its game matching its type");
static_assert(ExerciseCatalogueRows::NoPressShared(),
              "a button or a notification acts on one exercise only");
static_assert(ExerciseCatalogueRows::LockedWhole(),
              "a locked exercise has an unlock, a lock and a price; a free one none of them");

// The row of an exercise type; null for the production units and None.
constexpr const ExerciseEntry* ExerciseOf(IdleUnitType type) {
    const auto i =
        static_cast<std::int32_t>(type) - static_cast<std::int32_t>(IdleUnitType::Treadmill);
    return i >= 0 && static_cast<std::size_t>(i) < kExerciseCatalogue.size()
               ? &kExerciseCatalogue[static_cast<std::size_t>(i)]
               : nullptr;
}

// The row whose press of that kind sends `key` (a notification) or is `key`
// (a button): ExerciseWhose(&ExerciseNotifications::step, n). Null if none;
// None is no exercise's key.
template <class Key>
constexpr const ExerciseEntry* ExerciseWhose(Key ExercisePresses<Key>::*press, Key key) {
    if (key == Key::None) {
        return nullptr;
    }
    for (const ExerciseEntry& row : kExerciseCatalogue) {
        if constexpr (std::is_same_v<Key, Engine::Core::Notification>) {
            if (row.notifications.*press == key) {
                return &row;
            }
        } else {
            if (row.buttons.*press == key) {
                return &row;
            }
        }
    }
    return nullptr;
}

}  // namespace Dovrak::IdleGameEngine

// The authored catalogue of objectives: sets of missions, one set per
// exercise that makes them available, and the split of the eligible missions
// into repeatable and one-time ones.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "game/data/ObjectiveEnums.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Brawnex::Scripts::Data {

struct ObjectiveMission {
    // Set when the catalogue is validated, not authored.
    std::int32_t index = 0;         // position in its set
    bool isOneTimeMission = false;  // once claimed, never drawn again for that client
    std::string missionName;        // shown to the player and sent on completion
    Dovrak::IdleGameEngine::IdleLevelType mode = Dovrak::IdleGameEngine::IdleLevelType::FatBurning;
    Dovrak::IdleGameEngine::IdleUnitType exerciseToTrack =
        Dovrak::IdleGameEngine::IdleUnitType::None;
    MissionType missionType = MissionType::None;
    MissionActionType actionType = MissionActionType::Reach;
    Dovrak::IdleGameEngine::IdleCurrency icvalue;  // target of the amount missions
    float fValue = 0;                              // target of the figure missions
    // Set when the catalogue is validated, not authored.
    std::string name;  // label for logs and tools
    Dovrak::IdleGameEngine::IdleUnitType containingExercise =
        Dovrak::IdleGameEngine::IdleUnitType::None;  // its set's unlockExercise
    std::int32_t id = 0;                             // unique over the catalogue
};

// The fields a designer writes; the others are derived when the catalogue is checked.
constexpr auto AuthoredFieldsOf(const ObjectiveMission*) {
    using Dovrak::Engine::Core::JsonField;
    using T = ObjectiveMission;
    return std::make_tuple(JsonField("isOneTimeMission", &T::isOneTimeMission),
                           JsonField("missionName", &T::missionName), JsonField("mode", &T::mode),
                           JsonField("exerciseToTrack", &T::exerciseToTrack),
                           JsonField("missionType", &T::missionType),
                           JsonField("actionType", &T::actionType),
                           JsonField("icvalue", &T::icvalue), JsonField("fValue", &T::fValue));
}

constexpr auto JsonFieldsOf(const ObjectiveMission*) {
    using Dovrak::Engine::Core::JsonField;
    using T = ObjectiveMission;
    return std::tuple_cat(std::make_tuple(JsonField("index", &T::index)),
                          AuthoredFieldsOf(static_cast<const T*>(nullptr)),
                          std::make_tuple(JsonField("name", &T::name),
                                          JsonField("containingExercise", &T::containingExercise),
                                          JsonField("id", &T::id)));
}

struct ObjectiveSet {
    // The set is available once this exercise is unlocked.
    Dovrak::IdleGameEngine::IdleUnitType unlockExercise =
        Dovrak::IdleGameEngine::IdleUnitType::None;
    std::vector<ObjectiveMission> missions;
};

constexpr auto JsonFieldsOf(const ObjectiveSet*) {
    using Dovrak::Engine::Core::JsonField;
    using T = ObjectiveSet;
    return std::make_tuple(JsonField("unlockExercise", &T::unlockExercise),
                           JsonField("missions", &T::missions));
}

// Mission ids eligible for a draw, by whether they can come again.
struct ExerciseSegregation {
    std::vector<std::int32_t> repetitiveExercises;
    std::vector<std::int32_t> oneTimeExercises;
};

}  // namespace Brawnex::Scripts::Data

// The catalogue of objectives, read from the scene data and checked once:
// the lookups the objective controller draws and tracks with.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/editable/CommonData.hpp"
#include "game/data/ObjectiveMission.hpp"
#include "platform/core/Result.hpp"

namespace Brawnex::Scripts::Data {

class ObjectiveData : public Dovrak::Engine::Editable::CommonData {
public:
    ObjectiveData() { type = Dovrak::Engine::Editable::DataType::ObjectiveData; }

    std::vector<ObjectiveSet> objectiveSets;

    // Gives every mission its index, containingExercise, id and name. Refuses
    // (and leaves the ids as far as they got) a mission whose id cannot be
    // formed or is taken by another one; the message names the mission.
    Platform::Result<void> Validate();

    // For every set unlocked by one of `types`, in array order, the ids of its
    // missions of that mode, split by one-time or not. Fills `into`, reusing its lists.
    void GetEligibleMissions(Dovrak::IdleGameEngine::IdleLevelType mode,
                             std::span<const Dovrak::IdleGameEngine::IdleUnitType> types,
                             ExerciseSegregation& into) const;
    ExerciseSegregation GetEligibleMissions(
        Dovrak::IdleGameEngine::IdleLevelType mode,
        std::span<const Dovrak::IdleGameEngine::IdleUnitType> types) const;
    // The first mission with that id, or null.
    const ObjectiveMission* GetCorrectObjective(std::int32_t id) const;
    // The ids of the missions of that type in the sets of that exercise, in order.
    std::vector<std::int32_t> GetObjectiveId(Dovrak::IdleGameEngine::IdleUnitType unlockExercise,
                                             MissionType missionType) const;
    // The type of the mission with that id; None for an unknown id.
    MissionType GetMissionType(std::int32_t id) const;

    // The id a mission gets from its set and its own fields: the decimal
    // digits of containingExercise, index, missionType, mode and the length of
    // missionName one after another, and a final 1 for a one-time mission.
    // Nothing when that number does not fit 32 bits or is not above 0.
    static std::optional<std::int32_t> FormId(const ObjectiveMission& mission);
    // "<exercise> - <index> - <mission type> - <id>", and " - OT" for a one-time mission.
    static std::string FormName(const ObjectiveMission& mission);
};

// The name of a mission type, or "Unknown" for a number outside the list.
std::string_view MissionTypeName(MissionType type);

}  // namespace Brawnex::Scripts::Data

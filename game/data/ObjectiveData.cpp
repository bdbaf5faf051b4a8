/*
 * Gives each mission of the catalogue its identity and answers lookups over it. Validate walks the
 * sets in order, derives each id from the mission's place and authored fields, and refuses a
 * clash; it has to run before the lookups, since they compare or hand out the ids it writes. The
 * lookups are plain scans over the nested sets that change nothing in them, so results follow
 * array order. The naming helpers turn enumeration values into text for the labels.
 */
#include "game/data/ObjectiveData.hpp"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "idle_engine/ExerciseCatalogue.hpp"

namespace Brawnex::Scripts::Data {

namespace Idle = Dovrak::IdleGameEngine;

namespace {

// The values handled here are not looked up; other numbers go to the exercise catalogue, and one
// it has no entry for yields "Unknown" instead of a null dereference.
std::string_view UnitTypeName(Idle::IdleUnitType type) {
    switch (type) {
        case Idle::IdleUnitType::None:
            return "None";
        case Idle::IdleUnitType::StaminaIncrement:
            return "StaminaIncrement";
        case Idle::IdleUnitType::EnergyIncrement:
            return "EnergyIncrement";
        default: {
            const Idle::ExerciseEntry* exercise = Idle::ExerciseOf(type);
            return exercise == nullptr ? std::string_view("Unknown") : exercise->name;
        }
    }
}

std::string MissionPath(std::size_t set, std::size_t mission) {
    return "objectiveSets[" + std::to_string(set) + "].missions[" + std::to_string(mission) + "]";
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// type added without a name.
std::string_view MissionTypeName(MissionType type) {
    switch (type) {
        case MissionType::None:
            return "None";
        case MissionType::Speed:
            return "Speed";
        case MissionType::Weight:
            return "Weight";
        case MissionType::Unlock:
            return "Unlock";
        case MissionType::BodyFat:
            return "BodyFat";
        case MissionType::VisceralFat:
            return "VisceralFat";
        case MissionType::TimeTravel:
            return "TimeTravel";
        case MissionType::Stamina:
            return "Stamina";
        case MissionType::Energy:
            return "Energy";
        case MissionType::ExerciseSteps:
            return "ExerciseSteps";
        case MissionType::Power:
            return "Power";
        case MissionType::MuscleWeight:
            return "MuscleWeight";
        case MissionType::Camera:
            return "Camera";
        case MissionType::BMI:
            return "BMI";
        case MissionType::BodyScore:
            return "BodyScore";
        case MissionType::Diamonds:
            return "Diamonds";
        case MissionType::StaminaPerSecond:
            return "StaminaPerSecond";
        case MissionType::EnergyPerSecond:
            return "EnergyPerSecond";
        case MissionType::ExerciseGoal:
            return "ExerciseGoal";
        case MissionType::Upgrade:
            return "Upgrade";
        case MissionType::DiamondsFromVideos:
            return "DiamondsFromVideos";
        case MissionType::Tutorial:
            return "Tutorial";
    }
    return "Unknown";
}

std::optional<std::int32_t> ObjectiveData::FormId(const ObjectiveMission& mission) {
    // For exercise 5, index 2, Speed (0), mode 1 and a 12-byte missionName, a one-time mission
    // gives "5201121", so id 5201121. Nothing separates the parts: exercise 1 at index 11 and
    // exercise 11 at index 1 both begin "111", which is why Validate still looks for duplicates.
    // Reordering missions or changing the length of a missionName changes ids.
    std::string digits = std::to_string(static_cast<std::int32_t>(mission.containingExercise)) +
                         std::to_string(mission.index) +
                         std::to_string(static_cast<std::int32_t>(mission.missionType)) +
                         std::to_string(static_cast<std::int32_t>(mission.mode)) +
                         std::to_string(mission.missionName.size());
    if (mission.isOneTimeMission) {
        digits += '1';
    }
    // Read back whole: a negative part leaves a sign inside the text, and a
    // long one does not fit 32 bits; neither makes an id.
    std::int32_t id = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, error] = std::from_chars(digits.data(), end, id);
    // from_chars stops at the first character that is not a digit, so a sign in the middle shows
    // as ptr short of end, a leading one as a value not above 0, and too many digits as an error
    // code.
    if (error != std::errc() || ptr != end || id <= 0) {
        return std::nullopt;
    }
    return id;
}

std::string ObjectiveData::FormName(const ObjectiveMission& mission) {
    std::string name(UnitTypeName(mission.containingExercise));
    name += " - ";
    name += std::to_string(mission.index);
    name += " - ";
    name += MissionTypeName(mission.missionType);
    name += " - ";
    name += std::to_string(mission.id);
    if (mission.isOneTimeMission) {
        name += " - OT";
    }
    return name;
}

Platform::Result<void> ObjectiveData::Validate() {
    // Maps each id to the place that first took it, so a clash can name both missions.
    std::unordered_map<std::int32_t, std::string> taken;
    for (std::size_t s = 0; s < objectiveSets.size(); ++s) {
        ObjectiveSet& set = objectiveSets[s];
        for (std::size_t m = 0; m < set.missions.size(); ++m) {
            ObjectiveMission& mission = set.missions[m];
            // Index and exercise feed FormId and must be set before it, just as the id must be
            // stored before FormName prints it.
            mission.index = static_cast<std::int32_t>(m);
            mission.containingExercise = set.unlockExercise;
            const std::optional<std::int32_t> id = FormId(mission);
            if (!id) {
                return Platform::Error{{},
                                       MissionPath(s, m) +
                                           ": its id cannot be formed (not a number above 0 "
                                           "of 32 bits)"};
            }
            mission.id = *id;
            mission.name = FormName(mission);
            // emplace leaves an existing entry alone, so on a clash `at` points to the earlier
            // mission's path.
            const auto [at, fresh] = taken.emplace(*id, MissionPath(s, m));
            if (!fresh) {
                // Two missions with one id could never be told apart when
                // drawn, tracked or claimed.
                return Platform::Error{{},
                                       MissionPath(s, m) + ": its id " + std::to_string(*id) +
                                           " is already the id of " + at->second};
            }
        }
    }
    return {};
}

void ObjectiveData::GetEligibleMissions(Idle::IdleLevelType mode,
                                        std::span<const Idle::IdleUnitType> types,
                                        ExerciseSegregation& into) const {
    // Without clearing, ids from an earlier call would stay in the lists.
    into.repetitiveExercises.clear();
    into.oneTimeExercises.clear();
    for (const ObjectiveSet& set : objectiveSets) {
        // Looping over the sets and searching `types` means an exercise listed twice adds its
        // missions once; an empty `types` leaves both lists empty.
        if (std::find(types.begin(), types.end(), set.unlockExercise) == types.end()) {
            continue;
        }
        for (const ObjectiveMission& mission : set.missions) {
            if (mission.mode != mode) {
                continue;
            }
            (mission.isOneTimeMission ? into.oneTimeExercises : into.repetitiveExercises)
                .push_back(mission.id);
        }
    }
}

ExerciseSegregation ObjectiveData::GetEligibleMissions(
    Idle::IdleLevelType mode, std::span<const Idle::IdleUnitType> types) const {
    ExerciseSegregation eligible;
    GetEligibleMissions(mode, types, eligible);
    return eligible;
}

// The pointer refers into the nested vectors, so adding, removing or reordering sets or missions
// can make it invalid or point at another mission.
const ObjectiveMission* ObjectiveData::GetCorrectObjective(std::int32_t id) const {
    for (const ObjectiveSet& set : objectiveSets) {
        for (const ObjectiveMission& mission : set.missions) {
            if (mission.id == id) {
                return &mission;
            }
        }
    }
    return nullptr;
}

std::vector<std::int32_t> ObjectiveData::GetObjectiveId(Idle::IdleUnitType unlockExercise,
                                                        MissionType missionType) const {
    std::vector<std::int32_t> ids;
    for (const ObjectiveSet& set : objectiveSets) {
        if (set.unlockExercise != unlockExercise) {
            continue;
        }
        for (const ObjectiveMission& mission : set.missions) {
            if (mission.missionType == missionType) {
                ids.push_back(mission.id);
            }
        }
    }
    return ids;
}

// None is also a type a mission can hold, so a caller that must tell that from an unknown id needs
// GetCorrectObjective.
MissionType ObjectiveData::GetMissionType(std::int32_t id) const {
    const ObjectiveMission* mission = GetCorrectObjective(id);
    return mission == nullptr ? MissionType::None : mission->missionType;
}

}  // namespace Brawnex::Scripts::Data

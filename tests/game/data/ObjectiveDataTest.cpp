// The objective catalogue: the ids and names its check derives, the missions
// it refuses, and the lookups the draw uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ObjectiveData.hpp"

namespace {

namespace Data = Brawnex::Scripts::Data;
using Data::MissionType;
using Data::ObjectiveData;
using Data::ObjectiveMission;
using Dovrak::IdleGameEngine::IdleLevelType;
using Dovrak::IdleGameEngine::IdleUnitType;

// Fills in just the authored fields. The id, display name, position and exercise are left at their
// defaults, because Validate derives them from the set that holds the mission.
ObjectiveMission Mission(std::string name, MissionType type, bool oneTime = false,
                         IdleLevelType mode = IdleLevelType::FatBurning) {
    ObjectiveMission mission;
    mission.missionName = std::move(name);
    mission.missionType = type;
    mission.isOneTimeMission = oneTime;
    mission.mode = mode;
    return mission;
}

// The id is text before it is a number: exercise, position, type, mode and name length are written
// side by side, then a 1 when the mission is one-time. Here 2, 0, 1, 0 and 12 give 201012, and the
// flag makes it 2010121. A repeatable mission adds no digit at all, not a 0. The display name ends
// with the same id and gains " - OT" for a one-time mission.
TEST(ObjectiveData, TheIdIsTheDigitsOfItsPartsWithAOneForAOneTimeMission) {
    struct Row {
        bool oneTime;
        std::int32_t id;
        const char* name;
    };
    // Treadmill (2), position 0, Weight (1), mode 0, a name of 12 characters.
    for (const Row& row : {Row{false, 201012, "Treadmill - 0 - Weight - 201012"},
                           Row{true, 2010121, "Treadmill - 0 - Weight - 2010121 - OT"}}) {
        SCOPED_TRACE(row.oneTime ? "one-time" : "repeatable");
        ObjectiveData data;
        data.objectiveSets = {
            {IdleUnitType::Treadmill, {Mission("Lose 12 lbs!", MissionType::Weight, row.oneTime)}}};
        // Validate writes the derived fields into the missions as it checks them, so nothing below
        // may be read before it has run.
        ASSERT_TRUE(data.Validate().ok());
        const ObjectiveMission& mission = data.objectiveSets[0].missions[0];
        EXPECT_EQ(mission.id, row.id);
        EXPECT_EQ(mission.name, row.name);
        EXPECT_EQ(mission.index, 0);
        EXPECT_EQ(mission.containingExercise, IdleUnitType::Treadmill);
    }
}

// The second mission of the first set shows that the position counts within its set: 1 for "b",
// then 0 again for "c" in the next set. A type of two digits, such as 10 for MuscleWeight, goes in
// unpadded, so ids differ in length.
TEST(ObjectiveData, PositionsAndTheSetsExerciseAreWrittenIntoEachMission) {
    ObjectiveData data;
    data.objectiveSets = {
        {IdleUnitType::Treadmill,
         {Mission("a", MissionType::Speed), Mission("b", MissionType::Unlock)}},
        {IdleUnitType::Arms,
         {Mission("c", MissionType::MuscleWeight, true, IdleLevelType::MuscleBuilding)}}};
    ASSERT_TRUE(data.Validate().ok());
    // 2, 1, 2, 0, 1 and 7, 0, 10, 1, 1, 1.
    EXPECT_EQ(data.objectiveSets[0].missions[1].id, 21201);
    EXPECT_EQ(data.objectiveSets[0].missions[1].index, 1);
    EXPECT_EQ(data.objectiveSets[1].missions[0].id, 7010111);
    EXPECT_EQ(data.objectiveSets[1].missions[0].containingExercise, IdleUnitType::Arms);
    EXPECT_EQ(data.objectiveSets[1].missions[0].name, "Arms - 0 - MuscleWeight - 7010111 - OT");
}

TEST(ObjectiveData, MissionsWithoutAUsableIdAreRefusedNamingThem) {
    struct Row {
        const char* what;
        std::vector<Data::ObjectiveSet> sets;
        const char* named;
    };
    // The duplicate row works because only the length of the name reaches the id. "Lose 5 lbs" and
    // "Lose 6 lbs" both have 10 characters and both stand at position 0 of a Treadmill set, so
    // each gives 201010. The negative mode would give 201-110, which is not a number.
    const Row rows[] = {
        // The same mission twice in one set's place: the second takes the first's id.
        {"duplicate",
         {{IdleUnitType::Treadmill, {Mission("Lose 5 lbs", MissionType::Weight)}},
          {IdleUnitType::Treadmill, {Mission("Lose 6 lbs", MissionType::Weight)}}},
         "objectiveSets[1].missions[0]: its id 201010 is already the id of "
         "objectiveSets[0].missions[0]"},
        // A negative part puts a sign inside the digits.
        {"negative mode",
         {{IdleUnitType::Treadmill,
           {Mission("Lose 5 lbs", MissionType::Weight, false, static_cast<IdleLevelType>(-1))}}},
         "objectiveSets[0].missions[0]: its id cannot be formed"},
        // 12, 0, 19, 0, 1000, 1: eleven digits, past 32 bits.
        {"too long",
         {{IdleUnitType::Shoulders,
           {Mission(std::string(1000, 'x'), MissionType::DiamondsFromVideos, true)}}},
         "objectiveSets[0].missions[0]: its id cannot be formed"},
        // All zeros reads as 0, which is no id.
        {"zero",
         {{IdleUnitType::None, {Mission("", MissionType::Speed)}}},
         "objectiveSets[0].missions[0]: its id cannot be formed"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ObjectiveData data;
        // The rows are const and Validate writes into the missions, so each case works on its own
        // copy.
        data.objectiveSets = row.sets;
        const auto valid = data.Validate();
        ASSERT_FALSE(valid.ok());
        EXPECT_NE(valid.error().what.find(row.named), std::string::npos) << valid.error().what;
    }
}

// A mission is eligible when its set's exercise is among the given types and its own mode equals
// the asked one. It then goes into the repetitive or the one-time list by its flag. "five" appears
// in neither, since CrossTraining is not passed in.
TEST(ObjectiveData, EligibleMissionsFollowTheUnlockedSetsAndTheMode) {
    ObjectiveData data;
    data.objectiveSets = {
        {IdleUnitType::Treadmill,
         {Mission("one", MissionType::Speed), Mission("two", MissionType::Unlock, true),
          Mission("three", MissionType::Energy, false, IdleLevelType::MuscleBuilding)}},
        {IdleUnitType::Cycling, {Mission("four", MissionType::Weight)}},
        {IdleUnitType::CrossTraining, {Mission("five", MissionType::Weight)}}};
    ASSERT_TRUE(data.Validate().ok());
    // Reads the derived id by place, so the expectations below name missions and not digits. It is
    // of use only after Validate.
    const auto id = [&](std::size_t set, std::size_t mission) {
        return data.objectiveSets[set].missions[mission].id;
    };
    const std::vector<IdleUnitType> types = {IdleUnitType::Cycling, IdleUnitType::Treadmill};
    const auto eligible = data.GetEligibleMissions(IdleLevelType::FatBurning, types);
    // Sets in array order, whatever the order of the types.
    EXPECT_EQ(eligible.repetitiveExercises, (std::vector<std::int32_t>{id(0, 0), id(1, 0)}));
    EXPECT_EQ(eligible.oneTimeExercises, (std::vector<std::int32_t>{id(0, 1)}));
    // The other mode over the same types leaves only "three", which the first call passed over.
    const auto muscle = data.GetEligibleMissions(IdleLevelType::MuscleBuilding, types);
    EXPECT_EQ(muscle.repetitiveExercises, (std::vector<std::int32_t>{id(0, 2)}));

    EXPECT_EQ(data.GetMissionType(id(0, 1)), MissionType::Unlock);
    // An unknown id gives None from the type lookup and a null pointer from the mission lookup.
    // None is 21 because 0 is already Speed, so a zero could not mean "not found".
    EXPECT_EQ(data.GetMissionType(424242), MissionType::None);
    EXPECT_EQ(static_cast<std::int32_t>(MissionType::None), 21);
    EXPECT_EQ(data.GetCorrectObjective(424242), nullptr);
    // This lookup goes the other way, from exercise and type to ids, and gives a list because a
    // set may hold several missions of one type. No match gives an empty list.
    EXPECT_EQ(data.GetObjectiveId(IdleUnitType::Treadmill, MissionType::Unlock),
              (std::vector<std::int32_t>{id(0, 1)}));
    EXPECT_TRUE(data.GetObjectiveId(IdleUnitType::Cycling, MissionType::Unlock).empty());
}

}  // namespace

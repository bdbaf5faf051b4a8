// The lookups of IdleCommonData over a small cast of clients, and the milestone
// reports that go out through the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace {

using namespace Dovrak::IdleGameEngine;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;

// Builds an exercise in a state that differs from a fresh one: unlocked, at step 4, with
// multiplier 3. The reset test can then see the step fall to 0 and the multiplier to 1.
IdleInfo Info(IdleUnitType type, bool lockedByDefault = false) {
    IdleInfo info;
    info.unitType = type;
    // Separate from the current state: such an exercise is unlocked now, but Reset locks it again.
    info.isLockedByDefault = lockedByDefault;
    info.isUnlocked = true;
    info.idleActivation.isUnlocked = true;
    info.currentIndex = 4;
    info.permanentMultiplier = IdleCurrency(3);
    return info;
}

// The index is passed by hand and isn't tied to the position in the list, which lets tests set the
// two apart. Exercises, milestones and the other lists are left for the caller to fill.
IdleLevel Level(std::int32_t index, IdleLevelPlayerType player, IdleLevelClientType client) {
    IdleLevel level;
    level.index = index;
    level.playerType = player;
    level.playerClientType = client;
    return level;
}

// Male (treadmill, cross training), Female (cross training, treadmill, arms),
// BlackMale with no exercises, in that order.
class IdleCommonDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        IdleLevel male = Level(0, IdleLevelPlayerType::Male, IdleLevelClientType::Male);
        // The two clients list the treadmill at different places, first here and second for the
        // female. A lookup in the wrong level therefore gives a visibly different pointer or
        // number.
        male.idleInfos = {Info(IdleUnitType::Treadmill), Info(IdleUnitType::CrossTraining, true)};
        male.currentExercise = IdleUnitType::Treadmill;
        IdleLevel female = Level(1, IdleLevelPlayerType::Female, IdleLevelClientType::Female);
        female.idleInfos = {Info(IdleUnitType::CrossTraining), Info(IdleUnitType::Treadmill),
                            Info(IdleUnitType::Arms)};
        IdleLevel blackMale = Level(2, IdleLevelPlayerType::Male, IdleLevelClientType::BlackMale);
        // The levels are copied into the list, so the tests compare with addresses inside
        // data.idleLevels and not with these locals.
        data.idleLevels = {male, female, blackMale};
    }

    IdleCommonData data;
};

TEST_F(IdleCommonDataTest, GetInfoTakesTheFirstLevelThatHasTheType) {
    // Treadmill is in levels 0 and 1 and the earlier one wins, while Arms exists only in level 1.
    // Comparing addresses shows that the caller gets the stored entry, not a copy; such a pointer
    // is lost when the list reallocates.
    EXPECT_EQ(data.GetInfo(IdleUnitType::Treadmill), &data.idleLevels[0].idleInfos[0]);
    EXPECT_EQ(data.GetInfo(IdleUnitType::Arms), &data.idleLevels[1].idleInfos[2]);
    EXPECT_EQ(data.GetInfo(IdleUnitType::Shoulders), nullptr);
}

TEST_F(IdleCommonDataTest, GetInfoForLevelLooksInTheCurrentOrTheGivenLevel) {
    // Without a hub this field decides the current level. The one-argument call uses it, and the
    // call with an explicit level ignores it.
    data.currentLevelOverride = 1;
    EXPECT_EQ(data.GetInfoForLevel(IdleUnitType::Treadmill), &data.idleLevels[1].idleInfos[1]);
    EXPECT_EQ(data.GetInfoForLevel(0, IdleUnitType::Treadmill), &data.idleLevels[0].idleInfos[0]);
    EXPECT_EQ(data.GetInfoForLevel(0, IdleUnitType::Arms), nullptr);
    // With three levels, 3 is the first position past the end. It and -1 must give null instead of
    // reading outside the list.
    EXPECT_EQ(data.GetInfoForLevel(3, IdleUnitType::Treadmill), nullptr);
    EXPECT_EQ(data.GetInfoForLevel(-1, IdleUnitType::Treadmill), nullptr);
}

TEST_F(IdleCommonDataTest, GetLevelByClientTypeGivesTheIndexFieldOrMinusOne) {
    EXPECT_EQ(data.GetLevel(IdleLevelClientType::Female), 1);
    EXPECT_EQ(data.GetLevel(IdleLevelClientType::BlackFemale), -1);
    EXPECT_EQ(data.GetLevel(IdleLevelClientType::None), -1);
    // The field, not the position: a level listed out of place still reports its own index.
    data.idleLevels[1].index = 7;
    // The result 7 lies outside the three-level list, so a caller has to check the range before
    // using it as a position.
    EXPECT_EQ(data.GetLevel(IdleLevelClientType::Female), 7);
}

TEST_F(IdleCommonDataTest, GetLevelByPlayerTypeGivesTheFirstSuchLevel) {
    // This overload, chosen by the player type, returns a pointer where the client type overload
    // returns an index. Positions 0 and 2 are both male, and the first is taken.
    EXPECT_EQ(data.GetLevel(IdleLevelPlayerType::Male), &data.idleLevels[0]);
    EXPECT_EQ(data.GetLevel(IdleLevelPlayerType::Female), &data.idleLevels[1]);
    EXPECT_EQ(data.GetLevel(IdleLevelPlayerType::None), nullptr);
}

TEST_F(IdleCommonDataTest, PlayerIdFollowsTheCurrentClientType) {
    // The last row shows the fallback: a client type of None gets the same id as BlackFemale.
    const struct {
        IdleLevelClientType client;
        const char* id;
    } rows[] = {{IdleLevelClientType::Male, "M1"},
                {IdleLevelClientType::BlackMale, "M2"},
                {IdleLevelClientType::Female, "F1"},
                {IdleLevelClientType::BlackFemale, "F2"},
                {IdleLevelClientType::None, "F2"}};
    data.currentLevelOverride = 0;
    for (const auto& row : rows) {
        data.idleLevels[0].playerClientType = row.client;
        EXPECT_EQ(data.GetPlayerId(), row.id) << static_cast<int>(row.client);
    }
}

TEST_F(IdleCommonDataTest, ExerciseNumberIsThePositionInTheFirstLevelOfTheCurrentClient) {
    data.currentLevelOverride = 0;
    // Numbers count from 1, which leaves 0 free to mean that the client doesn't have the exercise.
    EXPECT_EQ(data.GetExerciseNumber(IdleUnitType::Treadmill), 1);
    EXPECT_EQ(data.GetExerciseNumber(IdleUnitType::CrossTraining), 2);
    EXPECT_EQ(data.GetExerciseNumber(IdleUnitType::Arms), 0);
    data.currentLevelOverride = 1;
    EXPECT_EQ(data.GetExerciseNumber(IdleUnitType::Treadmill), 2);
    EXPECT_EQ(data.GetExerciseNumber(IdleUnitType::Arms), 3);
    // A later level of the same client type is not the one counted.
    data.idleLevels[2].playerClientType = IdleLevelClientType::Female;
    // Level 2 has no exercises, so counting in it would give 0. The answer 3 comes from level 1,
    // the first level with the current level's client type.
    data.currentLevelOverride = 2;
    EXPECT_EQ(data.GetExerciseNumber(IdleUnitType::Arms), 3);
}

TEST_F(IdleCommonDataTest, CorrectInfoIsTheCurrentExerciseExceptNoneAndStamina) {
    data.currentLevelOverride = 0;
    EXPECT_EQ(data.GetCorrectInfo(), &data.idleLevels[0].idleInfos[0]);
    // Adds a real StaminaIncrement entry, so that the null below proves this type is excluded and
    // not merely absent from the level.
    data.idleLevels[0].idleInfos.push_back(Info(IdleUnitType::StaminaIncrement));
    for (IdleUnitType none : {IdleUnitType::None, IdleUnitType::StaminaIncrement}) {
        data.idleLevels[0].currentExercise = none;
        EXPECT_EQ(data.GetCorrectInfo(), nullptr);
    }
    data.idleLevels[0].currentExercise = IdleUnitType::Arms;  // the level has no arms
    EXPECT_EQ(data.GetCorrectInfo(), nullptr);
}

TEST_F(IdleCommonDataTest, ACurrentLevelOutsideTheListGivesNothing) {
    // One value below the list, the first one past its end, and one far beyond it.
    for (std::int32_t outside : {-1, 3, 1000}) {
        data.currentLevelOverride = outside;
        EXPECT_EQ(data.GetCurrentLevel(), nullptr);
        EXPECT_EQ(data.GetCorrectInfo(), nullptr);
        EXPECT_EQ(data.GetInfoForLevel(IdleUnitType::Treadmill), nullptr);
        EXPECT_EQ(data.GetExerciseNumber(IdleUnitType::Treadmill), 0);
        // With no current level the id falls back to the same "F2" that a client type of None
        // gives.
        EXPECT_EQ(data.GetPlayerId(), "F2");
    }
}

TEST_F(IdleCommonDataTest, ObjectiveAndTapperLookupsStayInsideTheList) {
    IdleLevelObjective objective;
    // The objective's own index is 12 while its position is 0, so a lookup by position would miss
    // it.
    objective.index = 12;
    data.idleLevels[1].objectives = {objective};
    data.idleLevels[1].indicesOfOneTimeCompletedObjectives = {3, 12};
    TapperData tapper;
    tapper.tapperType = TapperType::Power;
    // The default entry comes first, so the match has to be found at position 1. Its type isn't
    // Speed either, as the null for Speed below confirms.
    data.idleLevels[1].tapperData = {TapperData{}, tapper};

    // Here the objective comes first and the level second. GetObjective and GetTapperData take the
    // level first, and for GetObjective swapped integers would still compile.
    EXPECT_TRUE(data.IsObjectivePresent(12, 1));
    EXPECT_FALSE(data.IsObjectivePresent(12, 0));
    EXPECT_FALSE(data.IsObjectivePresent(12, 9));
    EXPECT_TRUE(data.IsOneTimeOver(3, 1));
    EXPECT_FALSE(data.IsOneTimeOver(4, 1));
    EXPECT_FALSE(data.IsOneTimeOver(3, -1));
    EXPECT_EQ(data.GetObjective(1, 12), &data.idleLevels[1].objectives[0]);
    EXPECT_EQ(data.GetObjective(1, 13), nullptr);
    EXPECT_EQ(data.GetObjective(5, 12), nullptr);
    EXPECT_EQ(data.GetTapperData(1, TapperType::Power), &data.idleLevels[1].tapperData[1]);
    EXPECT_EQ(data.GetTapperData(1, TapperType::Speed), nullptr);
    EXPECT_EQ(data.GetTapperData(-2, TapperType::Power), nullptr);
}

TEST_F(IdleCommonDataTest, ResetRestoresTheStartingValuesOfMaleAndFemaleClients) {
    IdleHolderData holder;
    holder.maleData.defaultWeight = 250;
    holder.maleData.defaultUnit = IdleCurrency(7);
    holder.maleData.defaultUnitPerSecond = IdleCurrency(2);
    holder.maleData.defaultIsUnlocked = true;
    holder.femaleData.defaultWeight = 220;
    holder.femaleData.defaultIsUnlocked = false;
    // A level without a player type has no set of defaults to take, so its weight of 333 must
    // survive the reset.
    IdleLevel none = Level(3, IdleLevelPlayerType::None, IdleLevelClientType::BlackFemale);
    none.weightOfPlayer = 333;
    // Has to happen before the reference to level 0 is taken, because growing the vector may move
    // its elements and leave the reference dangling.
    data.idleLevels.push_back(none);
    IdleLevel& male = data.idleLevels[0];
    // From here on, fields are moved away from their starting values; otherwise the checks after
    // the reset would pass even if it did nothing.
    male.weightOfPlayer = 190;
    male.isStarted = true;
    male.isLocked = true;
    male.lastDateTime = "12/23/2026 09:00:00";
    male.hasOfflineTimerValue = true;
    male.hydrationValue = 12;
    male.currentIndexOfUnit = 9;
    male.currentIndexOfflineStamina = 2;
    male.hasReachedMuscleTraining = true;
    data.Reset(holder);

    EXPECT_EQ(male.weightOfPlayer, 250);
    EXPECT_EQ(male.unit, IdleCurrency(7));
    EXPECT_EQ(male.unitPerSecond, IdleCurrency(2));
    // The lock is the opposite of defaultIsUnlocked: true for the male opens the level, and false
    // for the female locks it.
    EXPECT_FALSE(male.isLocked);
    EXPECT_FALSE(male.isStarted);
    EXPECT_EQ(male.lastDateTime, "");
    EXPECT_FALSE(male.hasOfflineTimerValue);
    EXPECT_EQ(male.hydrationValue, 100);
    EXPECT_EQ(male.currentIndexOfUnit, 0);
    EXPECT_EQ(male.currentIndexOfflineStamina, 0);
    EXPECT_FALSE(male.hasReachedMuscleTraining);
    // Exercises go back to step 0 with multiplier 1; only those locked by default lock again.
    EXPECT_EQ(male.idleInfos[0].currentIndex, 0);
    EXPECT_EQ(male.idleInfos[0].permanentMultiplier, IdleCurrency(1));
    EXPECT_TRUE(male.idleInfos[0].isUnlocked);
    // Both exercises were unlocked before the reset. This one was built with isLockedByDefault, so
    // it and its activation lock again while the treadmill stays open.
    EXPECT_FALSE(male.idleInfos[1].isUnlocked);
    EXPECT_FALSE(male.idleInfos[1].idleActivation.isUnlocked);
    EXPECT_EQ(data.idleLevels[1].weightOfPlayer, 220);
    EXPECT_TRUE(data.idleLevels[1].isLocked);
    EXPECT_EQ(data.idleLevels[2].weightOfPlayer, 250);  // BlackMale starts as a male
    EXPECT_EQ(data.idleLevels[3].weightOfPlayer, 333);  // no player type: skipped
}

TEST_F(IdleCommonDataTest, ResetWithoutAHubChangesNothing) {
    data.idleLevels[0].weightOfPlayer = 190;
    // Without an argument the defaults come from the holder on the hub. This fixture has no hub,
    // so the call must leave before it writes anything, and 190 stays.
    data.Reset();
    EXPECT_EQ(data.idleLevels[0].weightOfPlayer, 190);
}

// ---- With the hub: the level data's current level and the milestone reports ----

class IdleCommonDataOnHubTest : public ::testing::Test {
protected:
    // Puts the data component on a test hub and adds a recorder that collects the weight of each
    // milestone report. The levels are filled in before the game is activated.
    void SetUp() override {
        idle = &game.hub->AddComponent<IdleCommonData>();
        game.app->idleCommonData = idle;
        auto& recorder = game.Recorder("Analytics");
        recorder.onReceive = [this](Notification n, const NotificationParam* p) {
            if (n == Notification::WeightMilestoneAnalytics) {
                // An ASSERT in this lambda leaves only the lambda, not the test. The failure is
                // still recorded, and the malformed report adds no weight.
                ASSERT_NE(p, nullptr);
                ASSERT_TRUE(p->floatData.IsPresent());
                ASSERT_EQ(p->floatData.size(), 1u);
                reported.push_back(p->floatData[0]);
            }
        };
        IdleLevel male = Level(0, IdleLevelPlayerType::Male, IdleLevelClientType::Male);
        IdleLevel female = Level(1, IdleLevelPlayerType::Female, IdleLevelClientType::Female);
        // Listed from heavy to light, the order in which a client losing weight reaches them and
        // in which the tests expect the reports. The male level gets none on purpose.
        for (float weight : {90.f, 80.f, 78.f}) {
            WeightMilestone milestone;
            milestone.weight = weight;
            female.milestones.push_back(milestone);
        }
        idle->idleLevels = {male, female};
        game.Activate();
    }

    TestSupport::TestGame game;
    // Points at the component added to the hub; the fixture doesn't delete it.
    IdleCommonData* idle = nullptr;
    std::vector<float> reported;
};

TEST_F(IdleCommonDataOnHubTest, TheCurrentLevelComesFromTheLevelData) {
    auto& level = game.hub->AddComponent<Dovrak::Engine::Editable::LevelCommonData>();
    game.app->levelCommonData = &level;
    // Set to a level other than the one in the level data, so the next check shows which of the
    // two wins.
    idle->currentLevelOverride = 0;
    level.SetCurrentLevel(1);
    EXPECT_EQ(idle->GetCurrentLevel(), &idle->idleLevels[1]);
    level.SetCurrentLevel(2);
    // Position 2 is just past the two levels. The result is null, with no return to the override
    // of 0.
    EXPECT_EQ(idle->GetCurrentLevel(), nullptr);
}

TEST_F(IdleCommonDataOnHubTest, AWeightWithinAHundredthOfAMilestoneReachesItOnce) {
    // 80.005 is only 0.005 above 80, within the hundredth, so 80 counts as reached. 90 was passed
    // on the way and is reported in the same call, while 78 is still 2.005 away.
    idle->MarkAppropriateWeight(IdleLevelClientType::Female, 80.005f);
    EXPECT_EQ(reported, (std::vector<float>{90.f, 80.f}));
    EXPECT_TRUE(idle->idleLevels[1].milestones[1].isReported);
    EXPECT_FALSE(idle->idleLevels[1].milestones[2].isReported);
    // The flags set by the first call stop a second report. At 79 the next milestone, 78, is still
    // out of reach, so the count stays at two.
    idle->MarkAppropriateWeight(IdleLevelClientType::Female, 80.005f);
    idle->MarkAppropriateWeight(IdleLevelClientType::Female, 79.f);
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(IdleCommonDataOnHubTest, AMilestoneIsReachedBelowItNotAboveIt) {
    // The rows sit close to both sides of the tolerance: 90.02 is 0.02 above 90 and 78.011 is
    // 0.011 above 78, so neither is reached, while 89.995 is already below 90.
    const struct {
        float weight;
        std::vector<float> reported;
    } rows[] = {{91.f, {}},
                {90.02f, {}},
                {89.995f, {90.f}},
                {79.f, {90.f, 80.f}},
                {78.011f, {90.f, 80.f}},
                {77.f, {90.f, 80.f, 78.f}}};
    for (const auto& row : rows) {
        // The flags outlast a call, so they are cleared for each row. Otherwise the row for 79
        // would report only 80, because 89.995 had already reported 90.
        for (WeightMilestone& m : idle->idleLevels[1].milestones) {
            m.isReported = false;
        }
        reported.clear();
        idle->MarkAppropriateWeight(IdleLevelClientType::Female, row.weight);
        EXPECT_EQ(reported, row.reported) << row.weight;
    }
}

TEST_F(IdleCommonDataOnHubTest, AClientTypeWithoutALevelReportsNothing) {
    // No level has this client type, so the level lookup gives -1, which must not be used as a
    // position.
    idle->MarkAppropriateWeight(IdleLevelClientType::BlackFemale, 10.f);
    idle->MarkAppropriateWeight(IdleLevelClientType::Male, 10.f);  // a level without milestones
    EXPECT_TRUE(reported.empty());
}

TEST_F(IdleCommonDataOnHubTest, AnIndexFieldOutsideTheListReportsNothingAndDoesNotCrash) {
    // The lookup by client type returns this field. With two levels in the list, 5 has to be
    // rejected before it is used as a position.
    idle->idleLevels[1].index = 5;
    idle->MarkAppropriateWeight(IdleLevelClientType::Female, 10.f);
    EXPECT_TRUE(reported.empty());
}

TEST_F(IdleCommonDataOnHubTest, AReceiverThatEmptiesTheListEndsTheReports) {
    // Changes the list while the reports are still being sent, so the sender must check the list
    // again after each notification and not hold on to an element or an old size.
    game.Recorder("Clearer").onReceive = [this](Notification n, const NotificationParam*) {
        if (n == Notification::WeightMilestoneAnalytics) {
            idle->idleLevels[1].milestones.clear();
        }
    };
    idle->MarkAppropriateWeight(IdleLevelClientType::Female, 10.f);
    // A weight of 10 is below all three milestones, so without the clearing 80 and 78 would
    // follow.
    EXPECT_EQ(reported, (std::vector<float>{90.f}));
}

TEST_F(IdleCommonDataOnHubTest, ResetTakesTheHolderOfTheHub) {
    auto& holder = game.hub->AddComponent<IdleHolderData>();
    // Reset without an argument finds the defaults through this pointer, so it must be set before
    // the call.
    game.app->idleHolderData = &holder;
    holder.femaleData.defaultWeight = 221;
    idle->Reset();
    EXPECT_EQ(idle->idleLevels[1].weightOfPlayer, 221);
}

}  // namespace

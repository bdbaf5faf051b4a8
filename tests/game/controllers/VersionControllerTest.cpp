// Version comparison and which migration steps a saved version runs.
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "game/GameFixture.hpp"
#include "game/controllers/VersionController.hpp"

namespace {

using Brawnex::Scripts::ControllerRelated::VersionController;
using namespace TestSupport;

TEST(VersionCompare, LowerAndDifferent) {
    struct Row {
        const char* saved;
        const char* other;
        bool lower, lowerOrEqual, different;
    };
    for (const Row& r :
         {Row{"1.16.0", "1.15.1", false, false, true}, Row{"1.9.0", "1.9.1", true, true, true},
          Row{"1.9.1", "1.9.1", false, true, false}, Row{"0.0.0", "0.0.0", false, true, false},
          Row{"1.x.5", "1.0.5", false, true, false},  // not a number counts as 0
          Row{"1.2", "1.2.0", false, true, false}, Row{"1.20.5", "1.21.0", true, true, true},
          Row{"2.0.0", "10.0.0", true, true, true}, Row{"1.2.3.4", "1.2.3", false, false, false}}) {
        EXPECT_EQ(VersionController::IsLower(r.saved, r.other), r.lower)
            << r.saved << " " << r.other;
        EXPECT_EQ(VersionController::IsLowerOrEqual(r.saved, r.other), r.lowerOrEqual)
            << r.saved << " " << r.other;
        EXPECT_EQ(VersionController::AreDifferent(r.saved, r.other), r.different)
            << r.saved << " " << r.other;
    }
}

TEST(MigrationSteps, AreNamedOnceAndRunInVersionOrder) {
    const auto steps = VersionController::Steps();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(steps.empty());
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The second member of the insert result is false when the name is already in the set, so
        // a repeated step name fails here.
        EXPECT_TRUE(names.insert(steps[i].first).second) << steps[i].first << " twice";
        if (i > 0) {
            // The comparison is strict: two steps that share a version fail, as do two in the
            // wrong order. A new step needs a higher version than the step before it.
            EXPECT_TRUE(VersionController::IsLower(steps[i - 1].second, steps[i].second))
                << steps[i - 1].first << " then " << steps[i].first;
        }
    }
}

TEST(MigrationSteps, ASaveRunsTheStepsItIsOlderThan) {
    using Names = std::vector<std::string_view>;
    struct Row {
        const char* saved;
        Names steps;
    };
    const Row rows[] = {
        {"0.0.0",
         {"IntegrateMuscleGame", "ResetRewardedVideoCount", "AddWeightMilestones",
          "AddClientsAndPopularity", "AddSecondClientPair", "AddAccessories", "ReplayFirstLaunch",
          "ResetTriviaCounts"}},
        {"1.11.0",
         {"AddClientsAndPopularity", "AddSecondClientPair", "AddAccessories", "ReplayFirstLaunch",
          "ResetTriviaCounts"}},
        {"1.11.1",
         {"AddSecondClientPair", "AddAccessories", "ReplayFirstLaunch", "ResetTriviaCounts"}},
        {"1.15.2", {"ReplayFirstLaunch", "ResetTriviaCounts"}},
        {"1.20.5", {}},
        {"0.0.0.1",
         {"ResetRewardedVideoCount", "AddWeightMilestones", "AddClientsAndPopularity",
          "AddSecondClientPair", "AddAccessories", "ReplayFirstLaunch", "ResetTriviaCounts"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(VersionController::StepsFor(row.saved), row.steps) << row.saved;
    }
}

// Writes a save of the given version with markers that each step resets.
class Migration : public GameFixture {
protected:
    // The markers are non-zero or true so that a reset to 0 or false shows afterwards. Each one
    // belongs to a different step, which lets a test read from the level which steps ran.
    void BootWithSavedVersion(const std::string& saved, const std::string& build = "1.20.5") {
        Boot();  // a first launch writes a save
        Level().SetVersion(saved);
        Level().SetNumberOfRewardedVideoSeen(7);  // reset below 1.8.2
        Level().SetIsFemaleAccessed(true);        // reset below 1.9.1
        Level().SetPopularityEarned(Dovrak::IdleGameEngine::IdleCurrency(9.0));  // below 1.11.1
        Level().SetIsBlackMaleAccessed(true);                                    // below 1.14.1
        Level().SetObjectivesCompleted(4);                                       // below 1.15.1
        Level().SetIsFirstAppLaunchTriggered(true);                              // below 1.15.3
        Level().SetQuestionsAnswered(3);                                         // below 1.20.5
        Level().SetIsMuscleIntroOver(true);  // at or below 0.0.0
        // The markers are set after the save that Boot wrote, so they have to reach the save here,
        // before Build replaces the running game. Moving the pause above the setters would lose
        // them.
        runtime->SetApplicationPaused(true);
        runtime->SetApplicationPaused(false);
        buildVersion = build;
        Build();
        // Set after the rebuild and before the first frame, so that the frames below already run
        // with the build's version.
        Level().version = build;
        // Drops what was delivered up to now, including during Boot, so that later Delivered
        // checks see only the three frames below.
        delivered.clear();
        Frames(3);
    }

    std::string buildVersion;
};

TEST_F(Migration, EachSavedVersionRunsItsSteps) {
    struct Row {
        const char* saved;
        const char* build;
        // reset by the steps for 0.0.0, 1.8.2, 1.9.1, 1.11.1, 1.14.1, 1.15.1, 1.15.3, 1.20.5
        std::vector<bool> reset;
    };
    // An empty saved version acts like 0.0.0 and resets all eight markers. At 1.9.1 the third
    // entry is false, because a version is not below itself, while 1.9.0 has true there. The last
    // row has a newer build but no step above 1.20.5, so nothing is reset.
    const std::vector<Row> rows = {
        {"", "1.20.5", {true, true, true, true, true, true, true, true}},
        {"1.9.0", "1.20.5", {false, false, true, true, true, true, true, true}},
        {"1.9.1", "1.20.5", {false, false, false, true, true, true, true, true}},
        {"1.16.0", "1.20.5", {false, false, false, false, false, false, false, true}},
        {"1.20.5", "1.21.0", {false, false, false, false, false, false, false, false}},
    };
    for (const Row& r : rows) {
        // Adds the saved version to each failure message, since all rows share the same checks.
        SCOPED_TRACE(r.saved);
        BootWithSavedVersion(r.saved, r.build);
        auto& l = Level();
        EXPECT_EQ(!l.IsMuscleIntroOver(), r.reset[0]);
        EXPECT_EQ(l.NumberOfRewardedVideoSeen() == 0, r.reset[1]);
        EXPECT_EQ(!l.IsFemaleAccessed(), r.reset[2]);
        EXPECT_EQ(l.PopularityEarned().Value == 0, r.reset[3]);
        EXPECT_EQ(!l.IsBlackMaleAccessed(), r.reset[4]);
        EXPECT_EQ(l.ObjectivesCompleted() == 0, r.reset[5]);
        // Step 1.15.3 clears the flag, so remote configuration reports a first launch again.
        EXPECT_EQ(Delivered(Dovrak::Engine::Core::Notification::IsFirstAppLaunch), r.reset[6]);
        EXPECT_EQ(l.QuestionsAnswered() == 0, r.reset[7]);
        // The version moves to the build's even when no step ran, as in the last row.
        EXPECT_EQ(l.Version(), r.build);
        EXPECT_TRUE(Delivered(Dovrak::Engine::Core::Notification::VersionUpdated));
    }
}

// Reads only the markers of the newest and the oldest step. VersionUpdated is expected here too,
// so receiving it does not mean that a step ran.
TEST_F(Migration, SameVersionMigratesNothing) {
    BootWithSavedVersion("1.20.5");
    EXPECT_EQ(Level().QuestionsAnswered(), 3);
    EXPECT_TRUE(Level().IsMuscleIntroOver());
    EXPECT_TRUE(Delivered(Dovrak::Engine::Core::Notification::VersionUpdated));
}

TEST_F(Migration, OldSavesGetMilestonesTappersAndAccessories) {
    BootWithSavedVersion("1.8.0");
    for (const auto& level : Idle().idleLevels) {
        // Asserted rather than expected, because front and back are undefined on an empty list.
        ASSERT_EQ(level.milestones.size(), 9u);
        EXPECT_EQ(level.milestones.front().weight, 490.f);
        EXPECT_EQ(level.milestones.back().weight, 150.f);
        ASSERT_EQ(level.tapperData.size(), 4u);
        EXPECT_EQ(level.tapperData[0].tapperType, Dovrak::IdleGameEngine::TapperType::Stamina);
        EXPECT_EQ(level.tapperData[0].tapperValue, static_cast<float>(Level().maxTaps));
        EXPECT_EQ(level.accessoriesData.size(), 12u);
        EXPECT_TRUE(level.isLocked);
        EXPECT_EQ(level.costToUnlock.Value, Level().defaultPopularityPriceForClients.Value);
    }
    EXPECT_EQ(Level().ABTest().empty(), false);
}

}  // namespace

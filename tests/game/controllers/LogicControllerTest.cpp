// The table of logic conditions: what the evaluator answers for a
// requirement, how UpdateLogic changes the table (and what it refuses), and
// that a save's table is marked unmet once and never again.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LogicEvaluator.hpp"
#include "game/GameFixture.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Engine::Editable::LogicData;
using Dovrak::Engine::Editable::LogicStatus;
using Dovrak::Engine::Editable::LogicType;

// In an UpdateLogic message these two statuses travel as integers: 1 sets met and 0 sets unmet.
constexpr LogicStatus kMet = LogicStatus::Fulfilled;
constexpr LogicStatus kUnmet = LogicStatus::Unfulfilled;

// The helpers reach the game through scene.app, so each test calls Boot() before using them.
class Logic : public GameFixture {
protected:
    bool Evaluate(const std::vector<LogicData>& requirement) {
        return scene.app->GetLogicEvaluator()->EvaluateLogic(requirement);
    }
    // Counts what has been delivered since the list was last cleared. Tests clear it after Boot()
    // so that messages sent during boot are not counted.
    std::size_t Count(Notification n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }
    // Sends the integers as they are: first the logic type, then the new status, so {2, 1} asks
    // for Logic2 to become met. Taking a list of free length lets the refusal rows send too few
    // integers.
    void UpdateLogic(const std::vector<std::int32_t>& ints) {
        NotificationParam param(0);
        for (std::int32_t v : ints) {
            param.intData.Add(v);
        }
        scene.app->Notify(Notification::UpdateLogic, &param);
    }
};

struct EvaluateCase {
    const char* name;
    std::vector<LogicData> table;
    std::vector<LogicData> requirement;
    bool satisfied;
};

// The parameter is added in a derived class, so the plain TEST_F tests on Logic can run without
// one.
class Requirement : public Logic, public ::testing::WithParamInterface<EvaluateCase> {};

// The table is set after Boot(), because booting itself decides which table the level starts with.
TEST_P(Requirement, AnswersFromTheTable) {
    Boot();
    Level().SetLogicData(GetParam().table);
    EXPECT_EQ(Evaluate(GetParam().requirement), GetParam().satisfied);
}

// An entry is matched by type, not position, and a type missing from the table counts as unmet. In
// OneOfTwoFails Logic1 holds, but Logic2 is absent, so asking for it to be met fails the whole
// requirement. In NoneIsSkipped the None entry asks for met against an empty table; treated like
// an ordinary missing type it would give false, so true shows that it is passed over.
INSTANTIATE_TEST_SUITE_P(
    Rows, Requirement,
    ::testing::Values(
        EvaluateCase{"EmptyRequirement", {{LogicType::Logic1, kUnmet}}, {}, true},
        EvaluateCase{
            "UnmetAskedOfAConditionNotInTheTable", {}, {{LogicType::Logic1, kUnmet}}, true},
        EvaluateCase{"MetAskedOfAConditionNotInTheTable", {}, {{LogicType::Logic1, kMet}}, false},
        EvaluateCase{"MetAndMet", {{LogicType::Logic1, kMet}}, {{LogicType::Logic1, kMet}}, true},
        EvaluateCase{"UnmetAskedOfAMetOne",
                     {{LogicType::Logic1, kMet}},
                     {{LogicType::Logic1, kUnmet}},
                     false},
        EvaluateCase{"OneOfTwoFails",
                     {{LogicType::Logic1, kMet}},
                     {{LogicType::Logic1, kMet}, {LogicType::Logic2, kMet}},
                     false},
        EvaluateCase{"BothHold",
                     {{LogicType::Logic1, kMet}, {LogicType::Logic2, kUnmet}},
                     {{LogicType::Logic2, kUnmet}, {LogicType::Logic1, kMet}},
                     true},
        EvaluateCase{
            "NoneIsSkipped", {}, {{LogicType::None, kMet}, {LogicType::Logic2, kUnmet}}, true},
        // Of two entries of one type the first one answers.
        EvaluateCase{"FirstEntryOfATypeAnswers",
                     {{LogicType::Logic1, kUnmet}, {LogicType::Logic1, kMet}},
                     {{LogicType::Logic1, kMet}},
                     false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Logic, UpdateChangesEveryEntryOfTheTypeAndAnnouncesOnce) {
    Boot();
    Level().SetLogicData(
        {{LogicType::Logic1, kUnmet}, {LogicType::Logic2, kUnmet}, {LogicType::Logic1, kUnmet}});
    delivered.clear();
    // Logic1 sits at positions 0 and 2, so both must turn met while Logic2 between them stays
    // unmet. The announcement is counted per update, not per changed entry: two changes, one
    // LogicUpdated.
    UpdateLogic({1, 1});
    const std::vector<LogicData>& table = Level().LogicData();
    ASSERT_EQ(table.size(), 3U);
    EXPECT_EQ(table[0].fulfillmentStatus, kMet);
    EXPECT_EQ(table[1].fulfillmentStatus, kUnmet);
    EXPECT_EQ(table[2].fulfillmentStatus, kMet);
    EXPECT_EQ(Count(Notification::LogicUpdated), 1U);
    EXPECT_TRUE(Evaluate({{LogicType::Logic1, kMet}, {LogicType::Logic2, kUnmet}}));

    // A met condition can be set back to unmet, again in both entries.
    UpdateLogic({1, 0});
    EXPECT_EQ(Level().LogicData()[0].fulfillmentStatus, kUnmet);
    EXPECT_EQ(Level().LogicData()[2].fulfillmentStatus, kUnmet);
}

TEST_F(Logic, UpdateOfATypeNotInTheTableStillAnnouncesAndAddsNothing) {
    Boot();
    delivered.clear();
    // The message is well formed, so it is announced even though no entry matches. Contrast the
    // malformed ones in UpdateRefused, which announce nothing.
    UpdateLogic({2, 1});
    EXPECT_TRUE(Level().LogicData().empty());
    EXPECT_EQ(Count(Notification::LogicUpdated), 1U);
    // Still unmet: nothing adds entries.
    EXPECT_FALSE(Evaluate({{LogicType::Logic2, kMet}}));
}

struct RefusedUpdate {
    const char* name;
    std::optional<std::vector<std::int32_t>> ints;  // none: no param at all
};

class UpdateRefused : public Logic, public ::testing::WithParamInterface<RefusedUpdate> {};

TEST_P(UpdateRefused, LeavesTheTableAndSaysWhy) {
    Boot();
    Level().SetLogicData({{LogicType::Logic1, kUnmet}});
    delivered.clear();
    debugLog.clear();
    // An absent value and an empty list are different cases: the first sends no param, the second
    // a param whose intData is empty.
    if (GetParam().ints) {
        UpdateLogic(*GetParam().ints);
    } else {
        scene.app->Notify(Notification::UpdateLogic);
    }
    EXPECT_EQ(Level().LogicData()[0].fulfillmentStatus, kUnmet);
    EXPECT_EQ(Count(Notification::LogicUpdated), 0U);
    // The log was cleared after boot, so a matching line can only come from this update.
    EXPECT_TRUE(std::any_of(debugLog.begin(), debugLog.end(), [](const std::string& m) {
        return m.find("UpdateLogic") != std::string::npos;
    })) << "no log line names the refused UpdateLogic";
}

// OneInteger names a type but no status. Statuses 2 and -1 lie just outside the accepted 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, UpdateRefused,
    ::testing::Values(RefusedUpdate{"NoParam", std::nullopt},
                      RefusedUpdate{"NoIntegers", std::vector<std::int32_t>{}},
                      RefusedUpdate{"OneInteger", std::vector<std::int32_t>{1}},
                      RefusedUpdate{"StatusTwo", std::vector<std::int32_t>{1, 2}},
                      RefusedUpdate{"StatusNegative", std::vector<std::int32_t>{1, -1}}),
    [](const auto& row) { return std::string(row.param.name); });

// The flag is set although there was no entry to mark, so a new game does not start out due for
// the one-time marking.
TEST_F(Logic, ANewGameHasAnEmptyTableMarkedPopulated) {
    Boot();
    EXPECT_TRUE(Level().LogicData().empty());
    EXPECT_TRUE(Level().IsLogicPopulated());
}

TEST_F(Logic, ASavedTableIsMarkedUnmetOnceAndThenKept) {
    Boot();
    // A save from before the table was populated.
    Level().SetLogicData({{LogicType::Logic1, kMet}, {LogicType::Logic2, kMet}});
    // The flag must be cleared before the pause, because pausing writes the save that the next
    // Boot() reads.
    Level().SetIsLogicPopulated(false);
    runtime->SetApplicationPaused(true);

    Boot();
    ASSERT_EQ(Level().LogicData().size(), 2U);
    EXPECT_EQ(Level().LogicData()[0].fulfillmentStatus, kUnmet);
    EXPECT_EQ(Level().LogicData()[1].fulfillmentStatus, kUnmet);
    EXPECT_TRUE(Level().IsLogicPopulated());

    // Makes Logic2 differ from what the marking would leave. If the marking ran again on the third
    // boot, entry 1 would return to unmet and the last check would fail.
    UpdateLogic({2, 1});
    runtime->SetApplicationPaused(true);
    Boot();
    EXPECT_EQ(Level().LogicData()[0].fulfillmentStatus, kUnmet);
    EXPECT_EQ(Level().LogicData()[1].fulfillmentStatus, kMet) << "populated once per save only";
}

}  // namespace

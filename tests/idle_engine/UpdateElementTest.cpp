// Per-frame actions by id: refusals, order, and removal during a walk.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/D.hpp"
#include "engine/core/TestGame.hpp"

namespace {

using namespace TestSupport;
using Dovrak::IdleGameEngine::UpdateType;
using Strings = std::vector<std::string>;

TEST(UpdateElement, RefusesAnIdUsedInAnyList) {
    TestGame game;
    auto& u = *game.updater;
    std::vector<std::string> errors;
    // The sink writes into a local vector by reference, so the previous sink has to be back in
    // place before the test ends. Messages arrive as views and are copied into strings to outlast
    // the call.
    auto previous =
        Dovrak::Utilities::D::SetSink([&](Dovrak::Utilities::DebugLevel, std::string_view m,
                                          std::string_view) { errors.emplace_back(m); });
    int calls = 0;
    // The token is kept in a named variable because its end removes the action.
    const auto drain = u.AddAction([&] { ++calls; }, "drain", UpdateType::LateFrameUpdate);
    EXPECT_TRUE(drain);
    for (auto type :
         {UpdateType::Update, UpdateType::LateFrameUpdate, UpdateType::FixedStepUpdate}) {
        // A refused action that ran anyway would add 100, which the count of 1 below would expose.
        // The empty token returned here ends at once without touching the first "drain".
        EXPECT_FALSE(u.AddAction([&] { calls += 100; }, "drain", type));
    }
    // Restored before the ASSERT below, which can leave the test early.
    Dovrak::Utilities::D::SetSink(previous);
    if constexpr (Dovrak::Utilities::kDebugLogEnabled) {
        ASSERT_EQ(errors.size(), 3u);
        EXPECT_EQ(errors[0], "id drain already exists, thus not adding");
    }
    EXPECT_TRUE(u.DoesIdExist("drain"));

    game.Activate();
    game.runtime.Frame(0.02);
    EXPECT_EQ(calls, 1);  // the first action stayed, the refused ones never ran

    // Removal by id works while the token is still held, and it frees the id for the next
    // AddAction.
    u.RemoveAction("drain");
    EXPECT_FALSE(u.DoesIdExist("drain"));
    EXPECT_TRUE(u.AddAction([] {}, "drain", UpdateType::Update));
}

// The token of an action: its end removes the action, never a later one
// under the same id, and it may outlive the updater.
TEST(UpdateElement, AnActionEndsWithItsToken) {
    TestGame game;
    auto& u = *game.updater;
    int calls = 0;
    auto token = u.AddAction([&] { ++calls; }, "drain", UpdateType::Update);
    game.Activate();
    game.runtime.Frame(0.01);
    EXPECT_EQ(calls, 1);

    // Moving hands over the right to end the action: the source turns false, and only the new
    // holder can remove it.
    Platform::Subscription moved = std::move(token);
    EXPECT_FALSE(token);
    EXPECT_TRUE(moved);
    token.Reset();  // an emptied token removes nothing
    game.runtime.Frame(0.01);
    EXPECT_EQ(calls, 2);

    moved.Reset();
    EXPECT_FALSE(u.DoesIdExist("drain"));
    game.runtime.Frame(0.01);
    EXPECT_EQ(calls, 2);
}

TEST(UpdateElement, AStaleTokenLeavesALaterActionUnderTheSameId) {
    TestGame game;
    auto& u = *game.updater;
    auto first = u.AddAction([] {}, "wait", UpdateType::Update);
    // The id is free again, but the first token still exists and now refers to an action that is
    // gone.
    u.RemoveAction("wait");
    int calls = 0;
    const auto second = u.AddAction([&] { ++calls; }, "wait", UpdateType::Update);
    // A token that removed by id alone would take the second action with it, and the count below
    // would stay 0.
    first.Reset();
    EXPECT_TRUE(u.DoesIdExist("wait"));
    game.Activate();
    game.runtime.Frame(0.01);
    EXPECT_EQ(calls, 1);
}

TEST(UpdateElement, AnActionMayEndItsOwnTokenWhileRunning) {
    TestGame game;
    auto& u = *game.updater;
    Strings ran;
    // Declared before the action so the lambda can refer to it. It is filled by the assignment
    // below, well before the first frame calls the lambda.
    Platform::Subscription self;
    const auto before = u.AddAction([&] { ran.push_back("a"); }, "a", UpdateType::Update);
    self = u.AddAction(
        [&] {
            // Logged before the reset, so the lambda uses none of its captures after its own
            // action has been removed.
            ran.push_back("b");
            self.Reset();
        },
        "b", UpdateType::Update);
    const auto after = u.AddAction([&] { ran.push_back("c"); }, "c", UpdateType::Update);
    game.Activate();
    game.runtime.Frame(0.01);
    game.runtime.Frame(0.01);
    // "c" still runs in the frame where "b" removes itself, so the removal does not make the walk
    // skip its neighbour; from the second frame on "b" is missing.
    EXPECT_EQ(ran, (Strings{"a", "b", "c", "a", "c"}));
}

TEST(UpdateElement, ATokenOutlivingTheUpdaterEndsSafely) {
    // Declared outside the inner block so that it is still held when the game, and the updater
    // with it, is destroyed.
    Platform::Subscription token;
    {
        TestGame game;
        token = game.updater->AddAction([] {}, "late", UpdateType::Update);
        EXPECT_TRUE(token);
    }
    token.Reset();  // the updater is gone: nothing to remove, nothing touched
    EXPECT_FALSE(token);
}

TEST(UpdateElement, SendsTheNotificationFirstThenRunsActionsInOrder) {
    TestGame game;
    game.Recorder("r");
    const auto first =
        game.updater->AddAction([&] { game.log.push_back("action1"); }, "1", UpdateType::Update);
    const auto second =
        game.updater->AddAction([&] { game.log.push_back("action2"); }, "2", UpdateType::Update);
    const auto late = game.updater->AddAction([&] { game.log.push_back("late"); }, "3",
                                              UpdateType::LateFrameUpdate);
    game.Activate();
    // Drops whatever activation logged, leaving only the entries of the one frame.
    game.log.clear();
    game.runtime.Frame(0.01);  // shorter than the fixed step: no FixedStepUpdate
    EXPECT_EQ(game.log, (Strings{"r:Update", "action1", "action2", "r:LateFrameUpdate", "late"}));
}

// Changes made to the list by an action while a frame walks it: what that
// frame and the next one run. "b" makes the change.
struct WalkChange {
    const char* name;
    // Receives the test's log as well, so that an action it adds can record its own runs there.
    std::function<void(Dovrak::IdleGameEngine::UpdateElement&, Strings&)> change;
    Strings firstFrame;
    Strings secondFrame;
};

class UpdateWalk : public ::testing::TestWithParam<WalkChange> {};

TEST_P(UpdateWalk, EveryActionStillListedRunsOnce) {
    const WalkChange& row = GetParam();
    TestGame game;
    auto& u = *game.updater;
    Strings ran;
    // Limits the change to the first frame. If "b" repeated it, the second frame would no longer
    // show what a single change leaves behind.
    bool changed = false;
    // The four tokens stay in named variables to keep the actions listed for both frames.
    const auto a = u.AddAction([&] { ran.push_back("a"); }, "a", UpdateType::Update);
    const auto b = u.AddAction(
        [&] {
            ran.push_back("b");
            if (!changed) {
                changed = true;
                row.change(u, ran);
            }
        },
        "b", UpdateType::Update);
    const auto c = u.AddAction([&] { ran.push_back("c"); }, "c", UpdateType::Update);
    const auto d = u.AddAction([&] { ran.push_back("d"); }, "d", UpdateType::Update);
    game.Activate();
    game.runtime.Frame(0.01);
    EXPECT_EQ(ran, row.firstFrame);
    ran.clear();
    game.runtime.Frame(0.01);
    EXPECT_EQ(ran, row.secondFrame);
}

// Removing "a" while "b" runs shifts the rest down: a plain index walk going on at index 2 of b,
// c, d would meet "d" and miss "c". The rows demand that "c" still runs, that a removed later
// action does not, and that an added one waits for the next frame.
INSTANTIATE_TEST_SUITE_P(
    Changes, UpdateWalk,
    ::testing::Values(
        WalkChange{"RemovesItself", [](auto& u, auto&) { u.RemoveAction("b"); },
                   Strings{"a", "b", "c", "d"}, Strings{"a", "c", "d"}},
        WalkChange{"RemovesAnEarlierOne", [](auto& u, auto&) { u.RemoveAction("a"); },
                   Strings{"a", "b", "c", "d"}, Strings{"b", "c", "d"}},
        WalkChange{"RemovesItselfAndTheNext",
                   [](auto& u, auto&) {
                       // "c" has not had its turn yet, so it must not run even in this frame,
                       // while "d" behind it still must.
                       u.RemoveAction("b");
                       u.RemoveAction("c");
                   },
                   Strings{"a", "b", "d"}, Strings{"a", "d"}},
        WalkChange{
            "AddsOne",
            [](auto& u, Strings& ran) {
                // Release gives up the token without removing the action. Otherwise the temporary
                // token would end with this statement and take "e" away again.
                u.AddAction([&ran] { ran.push_back("e"); }, "e", UpdateType::Update).Release();
            },
            Strings{"a", "b", "c", "d"}, Strings{"a", "b", "c", "d", "e"}},
        WalkChange{
            "RemovesItselfAndAddsOne",
            [](auto& u, Strings& ran) {
                // One removal and one addition leave the count at four, so a walk that only
                // compared counts would not notice the change: going on at index 2 of a, c, d, e
                // it would miss "c" and run "e" too early.
                u.RemoveAction("b");
                u.AddAction([&ran] { ran.push_back("e"); }, "e", UpdateType::Update).Release();
            },
            Strings{"a", "b", "c", "d"}, Strings{"a", "c", "d", "e"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

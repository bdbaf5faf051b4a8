// Routines: the first step at once, waits of a frame, of game and of real
// seconds, stopping from outside and from inside, routines owned by
// components, and exceptions that end only their own routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "TestComponents.hpp"

namespace {

using namespace TestSupport;
using Platform::NextFrame;
using Platform::Routine;
using Platform::RoutineId;
using Platform::RoutineScheduler;
using Platform::SceneObject;

// Runs small coroutines on the runtime's scheduler and watches them through counters, flags and a
// call log passed in by reference. Start runs a routine up to its first wait and returns its id,
// or 0 if it ended by throwing; each later Frame resumes those whose wait is over. The expected
// counts follow from that: one step from Start plus one per frame. Stopping a routine destroys its
// coroutine frame, which the tests observe through guard objects living inside it.
class Routines : public SceneFixture {
protected:
    RoutineScheduler& routines = runtime.GetRoutines();
};

// Counts before waiting, so the count is already 1 when Start returns. The loop has no end; the
// scheduler has to stop it.
Routine CountFrames(int& count) {
    while (true) {
        ++count;
        co_await NextFrame{};
    }
}

// Kept as a local of a coroutine, its destructor runs when the coroutine frame is destroyed and so
// reports that the memory was released.
struct SetOnExit {
    bool& flag;
    ~SetOnExit() { flag = true; }
};

// The loop never exits by itself, so the flag can turn true only when the suspended frame is
// destroyed from outside.
Routine CountUntilStopped(int& count, bool& frameFreed) {
    const SetOnExit guard{frameFreed};
    while (true) {
        ++count;
        co_await NextFrame{};
    }
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    int count = 0;
    const RoutineId id = routines.Start(CountFrames(count));
    EXPECT_EQ(count, 1);
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(routines.IsRunning(id));
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(count, 4);
    EXPECT_EQ(routines.Count(), 1u);
}

Routine Steps(CallLog& log) {
    log.push_back("step 1");
    co_await NextFrame{};
    log.push_back("step 2");
}

TEST_F(Routines, FirstStepRunsInsideStartAndTheNextOneFrameLater) {
    Probe& probe = Add(scene.CreateObject("o"), "A");
    RoutineId id = 0;
    // Starting from the Start callback puts the first step before this frame's own resumption
    // phase, where a careless scheduler would run step 2 too early.
    probe.onStart = [&](Probe& self) {
        id = self.StartRoutine(Steps(log));
        log.push_back("returned");
    };
    scene.Activate();
    // Drops whatever activation logged, so the comparison below covers one frame only.
    log.clear();

    Frame();
    EXPECT_EQ(log, (CallLog{"A.Start", "step 1", "returned", "A.Update", "A.LateUpdate"}));
    log.clear();
    Frame();
    EXPECT_EQ(log, (CallLog{"A.Update", "step 2", "A.LateUpdate"}));
    EXPECT_FALSE(routines.IsRunning(id));
    EXPECT_EQ(routines.Count(), 0u);
}

enum class Kind { Game, Real };

// The time is taken by reference because frameCount must be read after the wait, not when the
// routine is created.
Routine WaitThenMark(Kind kind, float seconds, const Platform::Time& time, std::uint64_t& frame) {
    if (kind == Kind::Game) {
        co_await Platform::WaitForSeconds{seconds};
    } else {
        co_await Platform::WaitForSecondsRealtime{seconds};
    }
    frame = time.frameCount;
}

struct WaitRow {
    const char* name;
    Kind kind;
    float scale;
    double frame;
    std::uint64_t resumesOnFrame;  // 0: not within twelve frames
};

void PrintTo(const WaitRow& row, std::ostream* os) {
    *os << row.name;
}

class SecondWaits : public Routines, public ::testing::WithParamInterface<WaitRow> {};

TEST_P(SecondWaits, ResumeOnTheFrameTheirClockReachesTheWait) {
    const WaitRow& row = GetParam();
    runtime.SetTimeScale(row.scale);
    // Stays 0 if the routine never resumes, which is what the row at scale zero expects.
    std::uint64_t resumedOn = 0;
    routines.Start(WaitThenMark(row.kind, 1.0f, runtime.GetTime(), resumedOn));
    for (int i = 0; i < 12; ++i) {
        runtime.Frame(row.frame);
    }
    EXPECT_EQ(resumedOn, row.resumesOnFrame);
}

// The wait is 1 second throughout. Game time at 0.25 a frame gets there on frame 4, and at scale
// two on frame 2. A frame of 1.0 adds only a third of a second of game time, so it takes three,
// while real time counts it in full and resumes on frame 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, SecondWaits,
    ::testing::Values(WaitRow{"GameTime", Kind::Game, 1, 0.25, 4},
                      WaitRow{"GameTimeAtScaleTwo", Kind::Game, 2, 0.25, 2},
                      WaitRow{"GameTimeStopsAtScaleZero", Kind::Game, 0, 0.25, 0},
                      WaitRow{"GameTimeCountsClampedFrames", Kind::Game, 1, 1.0, 3},
                      WaitRow{"RealTimeAtScaleZero", Kind::Real, 0, 0.25, 4},
                      WaitRow{"RealTimeIgnoresTheScale", Kind::Real, 2, 0.25, 4},
                      WaitRow{"RealTimeIsNeverClamped", Kind::Real, 1, 1.0, 1}),
    RowName{});

TEST_F(Routines, StopFromOutsideEndsTheRoutineAndFreesItsFrame) {
    int count = 0;
    bool frameFreed = false;
    const RoutineId id = routines.Start(CountUntilStopped(count, frameFreed));
    Frame();
    routines.Stop(id);
    // Checked before any further frame, so Stop itself must free a routine that is waiting.
    EXPECT_TRUE(frameFreed);
    EXPECT_FALSE(routines.IsRunning(id));
    EXPECT_EQ(routines.Count(), 0u);
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    // One step from Start and one from the single frame before Stop.
    EXPECT_EQ(count, 2);
    // Stopping an id that has already ended, or 0, must do nothing.
    routines.Stop(id);
    routines.Stop(0);
}

// self is a reference because the id does not exist yet while the first step runs inside Start. It
// is read on the second step, after the caller has stored it.
Routine StopsItself(RoutineScheduler& scheduler, const RoutineId& self, CallLog& log) {
    log.push_back("first");
    co_await NextFrame{};
    log.push_back("second");
    // The coroutine is running here, so its frame cannot be destroyed yet. Stop can only mark it,
    // and the next wait becomes its end.
    scheduler.Stop(self);
    co_await NextFrame{};
    log.push_back("after stop");
}

TEST_F(Routines, StopFromInsideEndsItAtItsNextWait) {
    RoutineId id = 0;
    id = routines.Start(StopsItself(routines, id, log));
    int other = 0;
    const RoutineId otherId = routines.Start(CountFrames(other));
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(log, (CallLog{"first", "second"}));
    EXPECT_FALSE(routines.IsRunning(id));
    EXPECT_TRUE(routines.IsRunning(otherId));
    // One step from Start plus three frames: the neighbour loses no turn when the other routine
    // ends during the pass.
    EXPECT_EQ(other, 4);
}

Routine StartsAnother(RoutineScheduler& scheduler, int& inner) {
    co_await NextFrame{};
    // Adds a routine while the scheduler is going through its list. The new one has taken its
    // first step here and must wait for the next frame to take another.
    scheduler.Start(CountFrames(inner));
}

TEST_F(Routines, RoutineStartedDuringResumptionIsNotResumedTwiceThatFrame) {
    int inner = 0;
    routines.Start(StartsAnother(routines, inner));
    Frame();
    EXPECT_EQ(inner, 1);
    Frame();
    EXPECT_EQ(inner, 2);
}

// Calls back into the scheduler from a destructor, that is, while a coroutine frame is being
// destroyed. The id is a reference because the other routine is started later.
struct StopOnExit {
    RoutineScheduler& scheduler;
    const RoutineId& other;
    ~StopOnExit() { scheduler.Stop(other); }
};

Routine StopsAnotherWhenFreed(RoutineScheduler& scheduler, const RoutineId& other) {
    const StopOnExit guard{scheduler, other};
    while (true) {
        co_await NextFrame{};
    }
}

Routine CountFramesFreed(int& freed) {
    struct CountOnExit {
        int& n;
        ~CountOnExit() { ++n; }
    } const guard{freed};
    while (true) {
        co_await NextFrame{};
    }
}

// A cleanup that stops another routine while the scheduler itself is ending
// must not make it free that routine twice.
TEST(RoutineSchedulerEnd, FreesEachRoutineOnceWhenACleanupStopsAnother) {
    const Platform::Time time;
    auto scheduler = std::make_unique<RoutineScheduler>(time);
    RoutineId second = 0;
    scheduler->Start(StopsAnotherWhenFreed(*scheduler, second));
    int freed = 0;
    // second is set only now, and the first routine's guard sees it through its reference.
    second = scheduler->Start(CountFramesFreed(freed));
    // Destroying the scheduler frees the first routine, whose guard then calls Stop on the second
    // while the scheduler is being torn down.
    scheduler.reset();
    EXPECT_EQ(freed, 1);
}

// Touches its owner every frame, so running after the owner is deleted shows
// up under the address sanitizer as well as in the count.
Routine TouchOwner(Probe& owner, int& count) {
    while (true) {
        // Reading the label makes each step a real access to the owner's memory.
        count += owner.Label().empty() ? 0 : 1;
        co_await NextFrame{};
    }
}

enum class Target { Component, Object, Parent };

class OwnedRoutines : public Routines, public ::testing::WithParamInterface<Target> {};

// Destroys the component directly, through its object or through its parent's object; the routine
// must end the same way in all three cases.
TEST_P(OwnedRoutines, StopWhenTheirComponentIsDestroyed) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    Probe& probe = Add(child, "P");
    int count = 0;
    RoutineId id = 0;
    probe.onStart = [&](Probe& self) { id = self.StartRoutine(TouchOwner(self, count)); };
    Frame();
    Frame();
    ASSERT_TRUE(routines.IsRunning(id));

    switch (GetParam()) {
        case Target::Component:
            scene.Destroy(probe);
            break;
        case Target::Object:
            scene.Destroy(child);
            break;
        case Target::Parent:
            scene.Destroy(parent);
            break;
    }
    Frame();  // still resumed in this frame: destruction waits for its end
    EXPECT_FALSE(routines.IsRunning(id));
    Frame();
    Frame();
    // One step inside Start during the first frame, one in the second and one in the frame that
    // ends with the destruction. The last two frames add nothing.
    EXPECT_EQ(count, 3);
}

INSTANTIATE_TEST_SUITE_P(Targets, OwnedRoutines,
                         ::testing::Values(Target::Component, Target::Object, Target::Parent),
                         [](const auto& p) {
                             switch (p.param) {
                                 case Target::Component:
                                     return std::string("Component");
                                 case Target::Object:
                                     return std::string("Object");
                                 case Target::Parent:
                                     return std::string("Parent");
                             }
                             // Reached by no listed target; it gives the function a return value
                             // on every path.
                             return std::string("?");
                         });

TEST_F(Routines, OwnedRoutineEndsWithTheSceneEvenIfItsOwnerNeverWoke) {
    SceneObject& hidden = scene.CreateObject("hidden");
    // Made inactive before the probe is added, so the probe never wakes and its routine cannot
    // rely on the usual waking and teardown callbacks.
    hidden.SetActive(false);
    Probe& probe = Add(hidden, "H");
    int count = 0;
    const RoutineId id = probe.StartRoutine(TouchOwner(probe, count));
    Frame();
    ASSERT_TRUE(routines.IsRunning(id));

    runtime.NewScene("next");
    EXPECT_FALSE(routines.IsRunning(id));
    Frame();
    // One step inside StartRoutine and one in the frame before the scene was replaced. The
    // inactive owner did not hold the routine back.
    EXPECT_EQ(count, 2);
}

Routine ThrowsOnSecondStep(int& steps) {
    ++steps;
    co_await NextFrame{};
    throw std::runtime_error("boom on step two");
}

Routine ThrowsAtOnce() {
    throw std::runtime_error("boom at once");
    // Never reached, but it is what makes this a coroutine. Without it the function would throw at
    // the call, before Start had a routine to run.
    co_return;
}

Routine ThrowsSomethingOdd() {
    co_await NextFrame{};
    // Not a std::exception, so there is no message to log and the test looks for "unknown"
    // instead.
    throw 7;
}

TEST_F(Routines, AnExceptionIsLoggedAndEndsOnlyItsOwnRoutine) {
    const CapturedLog captured;
    int failingSteps = 0;
    int healthy = 0;
    const RoutineId failing = routines.Start(ThrowsOnSecondStep(failingSteps));
    const RoutineId odd = routines.Start(ThrowsSomethingOdd());
    const RoutineId healthyId = routines.Start(CountFrames(healthy));
    // The routine has already ended when Start returns, so there is no id to give, and the
    // exception must not reach the caller.
    EXPECT_EQ(routines.Start(ThrowsAtOnce()), 0u);
    EXPECT_TRUE(captured.Contains(Platform::LogLevel::Error, "boom at once"));

    Frame();
    Frame();
    EXPECT_TRUE(captured.Contains(Platform::LogLevel::Error, "boom on step two"));
    EXPECT_TRUE(captured.Contains(Platform::LogLevel::Error, "unknown"));
    EXPECT_FALSE(routines.IsRunning(failing));
    EXPECT_FALSE(routines.IsRunning(odd));
    EXPECT_TRUE(routines.IsRunning(healthyId));
    EXPECT_EQ(failingSteps, 1);
    // One step from Start and two frames: failures in the same pass did not cost this routine a
    // turn.
    EXPECT_EQ(healthy, 3);
    EXPECT_EQ(routines.Count(), 1u);
}

}  // namespace

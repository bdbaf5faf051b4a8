// The frame driver: scaled and real time, clamping, bad frame times, fixed
// steps, the order of a frame's phases and the thread's current runtime.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include "TestComponents.hpp"

namespace {

using namespace TestSupport;
using Platform::Runtime;
using Platform::RuntimeOptions;

// Drives whole runtimes with chosen frame lengths and reads back the clock, the number of fixed
// steps and the call log. A frame's length is first limited to a third of a second and then scaled
// to give game time, while unscaled time keeps the full length. Game time feeds the fixed steps,
// so scale and limit show up there as well. The remaining tests cover the order of phases, which
// runtime is current on a thread, and the folder made when none is given.
struct TimeRow {
    const char* name;
    float scale;
    double frame;
    float delta;
    float unscaled;
};

void PrintTo(const TimeRow& row, std::ostream* os) {
    *os << row.name;
}

class FrameTime : public ::testing::TestWithParam<TimeRow> {};

TEST_P(FrameTime, ScalesAndClampsOnlyGameTime) {
    const TimeRow& row = GetParam();
    Runtime runtime;
    runtime.SetTimeScale(row.scale);
    for (int i = 0; i < 3; ++i) {
        runtime.Frame(row.frame);
    }
    const Platform::Time& t = runtime.GetTime();
    EXPECT_FLOAT_EQ(t.deltaTime, row.delta);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, row.unscaled);
    EXPECT_NEAR(t.time, 3.0 * row.delta, 1e-6);
    EXPECT_NEAR(t.unscaledTime, 3.0 * row.unscaled, 1e-6);
    // Frames with a negative or NaN length still count as frames, though they add no time.
    EXPECT_EQ(t.frameCount, 3u);
}

// A frame of 1.0 at scale two gives 2/3: limited to 1/3 first, then doubled. Scaling first would
// give 2.0 and limit it to 1/3. Negative and NaN lengths are treated as zero on both clocks.
INSTANTIATE_TEST_SUITE_P(
    Rows, FrameTime,
    ::testing::Values(TimeRow{"Normal", 1, 0.1, 0.1f, 0.1f}, TimeRow{"ScaleZero", 0, 0.1, 0, 0.1f},
                      TimeRow{"ScaleTwo", 2, 0.1, 0.2f, 0.1f},
                      TimeRow{"LongFrameClamped", 1, 1.0, 1.0f / 3, 1.0f},
                      TimeRow{"LongFrameClampedThenScaled", 2, 1.0, 2.0f / 3, 1.0f},
                      TimeRow{"Negative", 1, -0.5, 0, 0},
                      TimeRow{"NotANumber", 1, std::numeric_limits<double>::quiet_NaN(), 0, 0}),
    RowName{});

struct FixedRow {
    const char* name;
    float scale;
    double frame;
    int frames;
    int steps;
};

void PrintTo(const FixedRow& row, std::ostream* os) {
    *os << row.name;
}

class FixedSteps : public ::testing::TestWithParam<FixedRow> {};

TEST_P(FixedSteps, FollowTheGameTimeThatBuiltUp) {
    const FixedRow& row = GetParam();
    CallLog log;
    Runtime runtime;  // 0.02 s fixed step, at most 8 a frame
    Probe& probe = runtime.NewScene("s").CreateObject("o").AddComponent<Probe>(log, "P");
    bool sawFixedDelta = true;
    probe.onFixedUpdate = [&](Probe& self) {
        const Platform::Time& t = self.GetTime();
        // Joined with and, so one wrong step is enough to fail the test. Inside a fixed step
        // deltaTime must read as the fixed step's length.
        sawFixedDelta = sawFixedDelta && t.inFixedStep && t.deltaTime == t.fixedDeltaTime;
    };
    runtime.SetTimeScale(row.scale);
    for (int i = 0; i < row.frames; ++i) {
        runtime.Frame(row.frame);
    }
    EXPECT_EQ(probe.fixedUpdates, row.steps);
    EXPECT_TRUE(sawFixedDelta);
    EXPECT_NEAR(runtime.GetTime().fixedTime, row.steps * 0.02, 1e-6);
    // Outside the fixed steps the frame's own delta is back.
    EXPECT_FALSE(runtime.GetTime().inFixedStep);
    // Computed the way game time is: limited to 1/3, then scaled.
    EXPECT_FLOAT_EQ(runtime.GetTime().deltaTime,
                    static_cast<float>(std::min(row.frame, 1.0 / 3) * row.scale));
}

// Ten frames of 0.05 are 0.5 s, or 25 steps of 0.02, and scale two doubles that. Eight frames of
// 0.005 make 0.04 s and thus 2 steps, so the remainder has to carry over between frames. The long
// frame holds 16 steps' worth after limiting but stops at the cap of 8.
INSTANTIATE_TEST_SUITE_P(Rows, FixedSteps,
                         ::testing::Values(FixedRow{"RealSpeed", 1, 0.05, 10, 25},
                                           FixedRow{"ScaleTwo", 2, 0.05, 10, 50},
                                           FixedRow{"ScaleZero", 0, 0.05, 10, 0},
                                           FixedRow{"ShortFramesAddUp", 1, 0.005, 8, 2},
                                           FixedRow{"LongFrameCapped", 1, 1.0, 1, 8}),
                         RowName{});

// Logs only after its wait, so the entry marks the phase in which routines are resumed.
Platform::Routine LogAfterAFrame(CallLog& log) {
    co_await Platform::NextFrame{};
    log.push_back("routine");
}

TEST(RuntimeFrame, RunsItsPhasesInOrder) {
    CallLog log;
    Runtime runtime;
    Platform::Scene& scene = runtime.NewScene("s");
    Probe& probe = scene.CreateObject("o").AddComponent<Probe>(log, "A");
    // Destroying itself in the last callback of the frame shows that deletion comes after
    // LateUpdate yet still within the same frame.
    probe.onLateUpdate = [&scene](Probe& self) { scene.Destroy(self); };
    scene.Activate();
    runtime.GetRoutines().Start(LogAfterAFrame(log));
    std::thread([&runtime, &log] {
        runtime.GetMainThreadQueue().Post([&log] { log.push_back("task"); });
    }).join();
    log.clear();

    // Exactly one fixed step long, so a single FixedUpdate is expected in the log.
    runtime.Frame(0.02);
    EXPECT_EQ(log, (CallLog{"task", "A.Start", "A.FixedUpdate", "A.Update", "routine",
                            "A.LateUpdate", "A.OnDestroy"}));
}

TEST(RuntimeCurrent, IsTheNewestLiveRuntimeOfThisThread) {
    // Remembered instead of assumed null, since a runtime may already exist on this thread.
    Runtime* const before = Runtime::Current();
    auto first = std::make_unique<Runtime>();
    EXPECT_EQ(Runtime::Current(), first.get());
    {
        Runtime second;
        EXPECT_EQ(Runtime::Current(), &second);
        // Starts out non-null, so finding null afterwards proves that the other thread really
        // wrote it.
        Runtime* seenByAnotherThread = &second;
        std::thread([&seenByAnotherThread] { seenByAnotherThread = Runtime::Current(); }).join();
        EXPECT_EQ(seenByAnotherThread, nullptr);
    }
    EXPECT_EQ(Runtime::Current(), first.get());
    first.reset();
    EXPECT_EQ(Runtime::Current(), before);
}

TEST(RuntimeCurrent, NeverPointsAtARuntimeThatEndedOutOfOrder) {
    Runtime* const before = Runtime::Current();
    auto first = std::make_unique<Runtime>();
    auto second = std::make_unique<Runtime>();
    auto third = std::make_unique<Runtime>();
    // The oldest ends while two newer ones live. The current one must not change now, and the
    // ended one must not come back once the others are gone.
    first.reset();
    EXPECT_EQ(Runtime::Current(), third.get());
    third.reset();
    EXPECT_EQ(Runtime::Current(), second.get());
    second.reset();
    EXPECT_EQ(Runtime::Current(), before);
}

TEST(Runtime, WithoutADataFolderItMakesAPrivateOneInTheTemporaryFolder) {
    Runtime runtime;
    const std::filesystem::path folder = runtime.GetStorage().Folder();
    EXPECT_EQ(folder.parent_path(), std::filesystem::temp_directory_path());
    // Made at once, for the owner only, under a name nobody could guess.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    const auto perms = std::filesystem::status(folder).permissions();
    // Read, write and execute for the owner, and nothing for group or others.
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    // The process id alone would be a predictable name, so the folder must be called something
    // else.
    EXPECT_NE(folder.filename().string(), "brawnex-" + std::to_string(::getpid()));
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(folder.filename().string().rfind("brawnex-", 0), 0u);
}

}  // namespace

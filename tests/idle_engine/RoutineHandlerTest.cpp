// Timed routines: counting, whole-second ticks, end actions, stop, pause and ids.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/TestGame.hpp"

namespace {

using namespace TestSupport;
using Dovrak::IdleGameEngine::TimerInfo;
using Dovrak::IdleGameEngine::TimerWatch;

// Drives timed routines frame by frame and checks what a timer reports and on which frame. Info
// builds a timer whose callbacks write into a Recorded, stamping whole-second ticks and the end
// with the test's own frame counter. Record and counter are captured by reference, so both must
// outlive the frames that run. A test activates the game, starts its timers, runs frames and then
// compares the record or the timer's own progress. The last test needs no game: it looks only at
// copying a TimerInfo.
struct Recorded {
    std::vector<std::pair<int, int>> ints;  // (frame, value)
    std::vector<float> continuous;
    std::vector<int> finishedAt;
};

std::shared_ptr<TimerInfo> Info(float duration, bool down, Recorded& rec, const int& frame,
                                std::string id = "timer") {
    // isUnScaled is left at its default, which gives a timer on game time; a test that wants real
    // time sets it on the returned object before the start.
    auto info = std::make_shared<TimerInfo>();
    info->duration = duration;
    info->isCountingDown = down;
    info->id = std::move(id);
    info->OnTickInt = [&rec, &frame](int v) { rec.ints.emplace_back(frame, v); };
    info->OnTickContinous = [&rec](float v) { rec.continuous.push_back(v); };
    info->OnTimerFinished = [&rec, &frame] { rec.finishedAt.push_back(frame); };
    return info;
}

TEST(RoutineHandler, ThreeSecondCountDownInQuarterSecondFrames) {
    TestGame game;
    game.Activate();
    Recorded rec;
    int frame = 0;
    game.routines->StartTimer(Info(3, true, rec, frame), std::make_shared<TimerWatch>());
    // The callbacks read the loop variable, so they record the number of the running frame. At
    // 1.25 s and 2.5 s there are 1.75 s and 0.5 s left, reported as 2 and 1. Frame 14 lies past
    // the end and must add nothing.
    for (frame = 1; frame <= 14; ++frame) {
        game.runtime.Frame(0.25);
    }
    // Whole seconds at 1.25 s (frame 5) and 2.5 s (frame 10) only.
    EXPECT_EQ(rec.ints, (std::vector<std::pair<int, int>>{{5, 2}, {10, 1}}));
    // At 3 s (frame 12) the final value 0 is reported once.
    ASSERT_GE(rec.continuous.size(), 2u);
    EXPECT_FLOAT_EQ(rec.continuous.front(), 3.0f);  // the first step counts a frame of 0 s
    EXPECT_EQ(rec.continuous.back(), 0.0f);
    // The value before the last is still above 0, so the final 0 was not reported on two frames.
    EXPECT_GT(rec.continuous[rec.continuous.size() - 2], 0.0f);
    // The end comes one frame after the last tick, and once.
    EXPECT_EQ(rec.finishedAt, (std::vector<int>{13}));
    EXPECT_TRUE(game.routines->Routines().empty());
}

// Frames (shorter than the runtime's longest game frame) that land exactly
// on the end: the final value still comes once.
struct EndCase {
    float duration;
    double frame;
    bool down;
};

class RoutineEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(RoutineEnd, ReportsTheFinalValueOnceAndLast) {
    const EndCase& c = GetParam();
    TestGame game;
    game.Activate();
    Recorded rec;
    int frame = 0;
    game.routines->StartTimer(Info(c.duration, c.down, rec, frame), std::make_shared<TimerWatch>());
    // Reaching the end takes duration / frame frames and the end action one more, which leaves two
    // spare frames in which a repeat would show. For 3 s in frames of 0.25 s that is 12 + 3 = 15
    // frames, with the end on frame 13.
    const int frames = static_cast<int>(c.duration / c.frame) + 3;
    for (frame = 1; frame <= frames; ++frame) {
        game.runtime.Frame(c.frame);
    }
    const float last = c.down ? 0.0f : c.duration;
    ASSERT_FALSE(rec.continuous.empty());
    // The comparison is exact: the last value must be the duration or 0 itself. The frame lengths
    // are binary fractions, so adding them up brings no rounding of its own.
    EXPECT_EQ(rec.continuous.back(), last);
    EXPECT_EQ(std::count(rec.continuous.begin(), rec.continuous.end(), last), 1);
    EXPECT_EQ(rec.finishedAt.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ends, RoutineEnd,
                         ::testing::Values(EndCase{3, 0.25, true}, EndCase{1.5f, 0.125, true},
                                           EndCase{1, 0.25, false}, EndCase{0.5f, 0.125, false}),
                         [](const auto& row) {
                             // Two rows count in each direction, so the index keeps the test names
                             // unique: Down0, Down1, Up2, Up3.
                             return std::string(row.param.down ? "Down" : "Up") +
                                    std::to_string(row.index);
                         });

TEST(RoutineHandler, CountUpEndsWithTheDuration) {
    TestGame game;
    game.Activate();
    Recorded rec;
    int frame = 0;
    auto info = Info(1, false, rec, frame);
    game.routines->StartTimer(info, std::make_shared<TimerWatch>());
    // Four frames reach 1 s, the fifth runs the end action and the sixth must change nothing.
    for (frame = 1; frame <= 6; ++frame) {
        game.runtime.Frame(0.25);
    }
    EXPECT_EQ(rec.continuous.back(), 1.0f);
    EXPECT_EQ(rec.finishedAt, (std::vector<int>{5}));
    // Progress is kept in the object handed to StartTimer, so the caller's pointer can read it
    // even after the end.
    EXPECT_FLOAT_EQ(info->currentDuration, 1.0f);
}

TEST(RoutineHandler, StopWithOrWithoutEndActions) {
    for (bool fire : {false, true}) {
        TestGame game;
        game.Activate();
        Recorded rec;
        int frame = 0;
        game.routines->StartTimer(Info(10, true, rec, frame, "offer"),
                                  std::make_shared<TimerWatch>());
        game.runtime.Frame(0.25);
        // A stop takes effect at the routine's next step, and the flag decides whether that step
        // runs the end actions. Until then GetTimer still finds the id.
        game.routines->StopRoutine("offer", fire);
        ASSERT_TRUE(game.routines->GetTimer("offer").has_value());  // ends at its next step
        frame = 2;
        game.runtime.Frame(0.25);
        EXPECT_EQ(rec.finishedAt.size(), fire ? 1u : 0u) << fire;
        EXPECT_FALSE(game.routines->GetTimer("offer").has_value());
    }
}

TEST(RoutineHandler, PausedRoutineNeitherCountsNorStopsUntilResumed) {
    TestGame game;
    game.Activate();
    Recorded rec;
    int frame = 0;
    auto info = Info(10, false, rec, frame);
    game.routines->StartTimer(info, std::make_shared<TimerWatch>());
    game.runtime.Frame(0.25);
    const auto data = game.routines->GetTimer("timer");
    ASSERT_TRUE(data.has_value());
    data->PauseTimer();
    // Frames does not move the local counter, so from here on only the size of finishedAt means
    // anything, not the frame numbers in it.
    game.Frames(4, 0.25);
    EXPECT_FLOAT_EQ(info->currentDuration, 0.25f);

    data->StopTimer(true);
    game.Frames(3, 0.25);
    EXPECT_TRUE(rec.finishedAt.empty());  // a stop waits for the resume
    data->ResumeTimer();
    game.Frames(2, 0.25);
    EXPECT_EQ(rec.finishedAt.size(), 1u);
}

TEST(RoutineHandler, GameTimeRoutineStopsCountingAtTimeScaleZero) {
    TestGame game;
    game.Activate();
    Recorded rec;
    int frame = 0;
    auto scaled = Info(5, false, rec, frame, "scaled");
    auto real = Info(5, false, rec, frame, "real");
    real->isUnScaled = true;
    game.routines->StartTimer(scaled, std::make_shared<TimerWatch>());
    game.routines->StartTimer(real, std::make_shared<TimerWatch>());
    game.runtime.SetTimeScale(0);
    // Four frames of 0.25 s give the real-time routine 1 s, while the scaled one gets 4 x 0.25 x 0
    // = 0 s.
    game.Frames(4, 0.25);
    EXPECT_EQ(scaled->currentDuration, 0.0f);
    EXPECT_FLOAT_EQ(real->currentDuration, 1.0f);
}

TEST(RoutineHandler, IdsRestartWhenNoRoutineRuns) {
    TestGame game;
    game.Activate();
    Recorded rec;
    int frame = 0;
    game.routines->StartTimer(Info(0.25f, true, rec, frame, "a"), std::make_shared<TimerWatch>());
    game.routines->StartTimer(Info(0.25f, true, rec, frame, "b"), std::make_shared<TimerWatch>());
    // Ids count up from 0, so the second running routine has 1.
    EXPECT_EQ(game.routines->GetTimer("b")->id, 1);
    // Both timers reach 0.25 s on the first frame and leave on the second; the third is spare.
    game.Frames(3, 0.25);
    EXPECT_TRUE(game.routines->Routines().empty());
    game.routines->StartTimer(Info(1, true, rec, frame, "c"), std::make_shared<TimerWatch>());
    EXPECT_EQ(game.routines->GetTimer("c")->id, 0);

    game.routines->RoutineFinished(42);  // unknown: nothing happens
    EXPECT_EQ(game.routines->Routines().size(), 1u);
}

TEST(TimerInfo, CopyStartsFromZero) {
    TimerInfo info;
    info.duration = 4;
    info.id = "x";
    info.currentDuration = 3;
    // Only the settings carry over: the 3 s already counted in the source are not part of the
    // copy.
    const TimerInfo copy(info);
    EXPECT_EQ(copy.duration, 4);
    EXPECT_EQ(copy.id, "x");
    EXPECT_EQ(copy.currentDuration, 0);
}

}  // namespace

// SecondTick comes once per second of real time, dropping the excess.
#include <gtest/gtest.h>

#include "engine/core/TestGame.hpp"
#include "idle_engine/Ticker.hpp"

namespace {

using namespace TestSupport;

struct TickCase {
    const char* name;
    double frame;
    float timeScale;
    int frames;
    std::vector<int> tickFrames;  // 1-based frames on which SecondTick arrives
};

class TickerTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickerTest, TicksOnTheRightFrames) {
    const TickCase& c = GetParam();
    TestGame game;
    game.Add<Dovrak::IdleGameEngine::Ticker>("ticker");
    auto& r = game.Recorder("r");
    std::vector<int> ticks;
    int frame = 0;
    r.onReceive = [&](Notification n, const NotificationParam*) {
        if (n == Notification::SecondTick) {
            ticks.push_back(frame);
        }
    };
    game.Activate();
    game.runtime.SetTimeScale(c.timeScale);
    for (frame = 1; frame <= c.frames; ++frame) {
        game.runtime.Frame(c.frame);
    }
    EXPECT_EQ(ticks, c.tickFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, TickerTest,
    ::testing::Values(
        // 1.5 s > 1 ticks on the third frame; the 0.5 s excess is lost each time.
        TickCase{"HalfSecond", 0.5, 1, 7, {3, 6}},
        // Exactly 1.0 s is not more than a second: the tick waits for the next frame.
        TickCase{"QuarterSecond", 0.25, 1, 10, {5, 10}},
        // Real time keeps ticking while the game is frozen or fast.
        TickCase{"FrozenGame", 0.5, 0, 6, {3, 6}}, TickCase{"DoubleSpeed", 0.5, 2, 6, {3, 6}},
        // A long frame still gives one tick, not several.
        TickCase{"LongFrame", 5.0, 1, 2, {1, 2}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

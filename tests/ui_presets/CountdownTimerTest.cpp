// The visible timer: its labels and fill while counting, the wait before it
// hides, and the notifications at its start and once hidden.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/TestGame.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/core/view/TweenScheduler.hpp"
#include "ui_presets/Timer.hpp"

namespace {

using namespace TestSupport;

// Drives a Timer in 0.25 s frames and checks what it writes to a label and a fill image and what
// it sends. The fixture builds the timer's objects and hands them to it before the game is
// activated, with a 0.5 s wait before hiding and no timerObject, so by default it starts and hides
// without an animation. Each case then starts a timer, runs frames and compares its state with the
// recorder's entries in the game's log. Steps of 0.25 are exact in binary, so the sums land
// precisely on the limits.
class CountdownTimer : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Scene& scene = *game.runtime.GetScene();
        Platform::SceneObject& object = scene.CreateObject("Timer");
        timer = &object.AddComponent<Dovrak::UIPresets::Timer>();
        Platform::SceneObject& text = object.CreateChild("Seconds");
        label = &text.AddComponent<Platform::TextLabel>();
        Platform::SceneObject& fill = object.CreateChild("Fill");
        image = &fill.AddComponent<Platform::Image>();
        after = &object.CreateChild("After");
        timer->timerTexts = {&text};
        timer->fillImage = &fill;
        timer->hideAfterTimerObjects = {after};
        timer->waitBeforeHidingTimer = 0.5f;
        game.Activate();
        game.Frames(1, 0.25);
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(game.log.begin(), game.log.end(), entry));
    }

    // Must stay declared above the recorder, whose initializer uses it.
    TestGame game;
    RecordingController& recorder = game.Recorder("R");
    Dovrak::UIPresets::Timer* timer = nullptr;
    Platform::TextLabel* label = nullptr;
    Platform::Image* image = nullptr;
    Platform::SceneObject* after = nullptr;
};

TEST_F(CountdownTimer, CountsDownInRealTimeThenHidesAfterItsWait) {
    game.runtime.SetTimeScale(0);  // a paused game: the timer still runs
    timer->Show(2, true, {Notification::TimeTravelStarted}, {Notification::TimeTravelComplete});
    EXPECT_EQ(Count("R:TimeTravelStarted"), 1) << "no show animation: it starts at once";
    EXPECT_EQ(label->text, "2");
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 1);
    game.Frames(3, 0.25);
    EXPECT_EQ(label->text, "2") << "1.25 s left, rounded up";
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 1.25f / 2);
    // Five steps of 0.25 s use up the remaining 1.25 s exactly, so the timer completes on the last
    // of them and the 0.5 s wait has only begun.
    game.Frames(5, 0.25);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(label->text, "0");
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0);
    EXPECT_TRUE(after->IsActiveSelf());
    EXPECT_EQ(Count("R:TimeTravelComplete"), 0) << "hidden only after the wait";
    game.Frames(3, 0.25);
    EXPECT_FALSE(after->IsActiveSelf());
    EXPECT_EQ(Count("R:TimeTravelComplete"), 1);
}

// Two frames bring the value to 0.5, the four paused ones add nothing, and two more reach 1. The
// third frame after the resume finds the timer stopped and leaves the clamped value alone.
TEST_F(CountdownTimer, CountingUpFillsToOneAndAPauseHoldsTheValue) {
    timer->StartTimer(1, false);
    EXPECT_EQ(label->text, "0");
    game.Frames(2, 0.25);
    timer->PauseTimer();
    game.Frames(4, 0.25);
    EXPECT_FLOAT_EQ(timer->Value(), 0.5f);
    timer->ResumeTimer();
    game.Frames(3, 0.25);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 1);
    EXPECT_EQ(label->text, "1");
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(CountdownTimer, WithReducedMotionItStartsWithoutWaitingForItsShowAnimation) {
    Platform::Scene& scene = *game.runtime.GetScene();
    Platform::SceneObject& panel = scene.CreateObject("Panel");
    timer->timerObject = &panel;
    Platform::TweenSpec grow;
    grow.property = Platform::TweenProperty::Scale;
    grow.from = {0, 0, 0};
    grow.to = {1, 1, 1};
    grow.duration = 1;
    grow.clock = Platform::TweenClock::Real;
    grow.autoPlay = false;
    scene.GetTweens().Add(panel, "show", grow);
    // Full motion waits out the 1 s tween: no start after 0.25 s, one by 1.25 s. Reduced motion
    // skips that wait, so the first frame already sees the start.
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        game.runtime.SetReducedMotion(reduced);
        // The log keeps growing across both rounds, so each round compares with its own starting
        // count.
        const int before = Count("R:TimeTravelStarted");
        timer->Show(2, true, {Notification::TimeTravelStarted}, {});
        game.Frames(1, 0.25);
        EXPECT_EQ(Count("R:TimeTravelStarted") - before, reduced ? 1 : 0);
        game.Frames(4, 0.25);
        EXPECT_EQ(Count("R:TimeTravelStarted") - before, 1);
        EXPECT_EQ(panel.localScale.x, 1);
        // Twelve frames are 3 s, enough for the 2 s count and the 0.5 s wait, so the next round
        // begins with an idle timer.
        game.Frames(12, 0.25);  // counted down and hidden
    }
}

}  // namespace

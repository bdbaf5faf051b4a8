// Tweens on scene objects: easing ends, delays, one completion per run,
// pause and restart by id through the scene's registry, game against real time.
#include <gtest/gtest.h>

#include <array>

#include "platform/core/TestComponents.hpp"
#include "platform/core/view/AlphaGroup.hpp"
#include "platform/core/view/Easing.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace {

using namespace TestSupport;
using Platform::Ease;
using Platform::TweenClock;
using Platform::TweenProperty;
using Platform::TweenSpec;
using Platform::Vector3;

// Runs easing curves and scene tweens in fixed steps and compares the values reached with ones
// worked out by hand. The fixture owns one object and borrows the scene's scheduler; a test adds a
// TweenSpec, then advances the runtime with Step. Pausing, playing and restarting go through the
// scene's animation registry, by object and id. Later tests cover the two clocks, loops,
// destruction and callbacks that start further tweens.
constexpr std::array kEveryEase{
    Ease::Linear,   Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad,  Ease::InCubic,
    Ease::OutCubic, Ease::InOutCubic, Ease::InSine,    Ease::OutSine,    Ease::InOutSine,
    Ease::InBack,   Ease::OutBack,    Ease::InOutBack, Ease::OutElastic, Ease::OutBounce};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndIsNamed) {
    // A curve missing from kEveryEase is not tested here, so a new one has to be added to that
    // array.
    for (Ease e : kEveryEase) {
        SCOPED_TRACE(std::string(Platform::EaseName(e)));
        // Exact equality is meant: a tween must land on its end value, not near it.
        EXPECT_EQ(Platform::Evaluate(e, 0), 0.0f);
        EXPECT_EQ(Platform::Evaluate(e, 1), 1.0f);
        EXPECT_EQ(Platform::Evaluate(e, -3), 0.0f);  // clamped
        EXPECT_EQ(Platform::Evaluate(e, 7), 1.0f);
        EXPECT_EQ(Platform::EaseFromName(Platform::EaseName(e)), e);
    }
    EXPECT_FLOAT_EQ(Platform::Evaluate(Ease::Linear, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Platform::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    // An out curve mirrors its in curve: 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(Platform::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Platform::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // the overshoot
    EXPECT_EQ(Platform::EaseFromName("OUTBACK"), Ease::OutBack);
    EXPECT_FALSE(Platform::EaseFromName("wobbly"));
}

class Tweens : public SceneFixture {
protected:
    Tweens() { scene.Activate(); }
    // Steps of a quarter second are exact in binary, so sums of them reach durations such as 0.5
    // and 1 without rounding error.
    void Step(double seconds) { runtime.Frame(seconds); }

    // Linear easing keeps the midway values easy to work out. No start is set, so the tween takes
    // the object's own position as its start.
    TweenSpec MoveX(float to, float duration) {
        TweenSpec spec;
        spec.property = TweenProperty::Move;
        spec.to = {to, 0, 0};
        spec.duration = duration;
        spec.ease = Ease::Linear;
        return spec;
    }

    Platform::SceneObject& object = scene.CreateObject("panel");
    Platform::TweenScheduler& tweens = scene.GetTweens();
};

TEST_F(Tweens, DelayHoldsTheStartValueThenEasesToTheEnd) {
    TweenSpec spec = MoveX(100, 1);
    spec.from = {-50, 0, 0};
    spec.delay = 0.5f;
    spec.autoPlay = false;
    // Differs from the tween's start of -50, so the checks can tell whether the tween has touched
    // the object yet.
    object.localPosition = {7, 0, 0};
    tweens.Add(object, "out", spec);
    Step(0.25);
    EXPECT_EQ(object.localPosition.x, 7);  // waits for a restart
    // Restart returns how many animations matched the object and id.
    EXPECT_EQ(scene.GetAnimations().Restart(object, "out"), 1u);
    EXPECT_EQ(object.localPosition.x, -50);  // the start value at once
    Step(0.25);
    EXPECT_EQ(object.localPosition.x, -50);  // still in the delay
    Step(0.25);
    Step(0.25);
    // Two steps use up the 0.5 delay and the third is a quarter of the move: -50 + 150 × 0.25 =
    // -12.5.
    EXPECT_FLOAT_EQ(object.localPosition.x, -50 + 150 * 0.25f);
    // Runs well past the end, where the value must rest at exactly 100.
    for (int i = 0; i < 8; ++i) {
        Step(0.25);
    }
    EXPECT_EQ(object.localPosition.x, 100);
}

TEST_F(Tweens, CompletionIsCalledOncePerRunAndAgainAfterARestart) {
    int completed = 0;
    TweenSpec spec = MoveX(10, 0.5f);
    spec.onComplete = [&completed] { ++completed; };
    Platform::Tween& tween = tweens.Add(object, "slide", spec);
    // 2.5 seconds for a half-second tween gives a repeated completion call ample time to show up.
    for (int i = 0; i < 10; ++i) {
        Step(0.25);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween.IsComplete());
    tween.Play();  // a completed tween stays completed
    Step(0.25);
    EXPECT_EQ(completed, 1);
    scene.GetAnimations().Restart(object, "slide");
    EXPECT_EQ(object.localPosition.x, 0);  // back to the captured start
    for (int i = 0; i < 10; ++i) {
        Step(0.25);
    }
    EXPECT_EQ(completed, 2);
}

TEST_F(Tweens, PauseByIdHoldsTheValueAndPlayGoesOnFromThere) {
    tweens.Add(object, "slide", MoveX(100, 1));
    Step(0.25);
    EXPECT_FLOAT_EQ(object.localPosition.x, 25);
    EXPECT_EQ(scene.GetAnimations().Pause(object, "slide"), 1u);
    // Half a second passes while paused; had it counted, the value after Play would be 100 and not
    // 50.
    Step(0.25);
    Step(0.25);
    EXPECT_FLOAT_EQ(object.localPosition.x, 25);
    scene.GetAnimations().Play(object, "slide");
    Step(0.25);
    EXPECT_FLOAT_EQ(object.localPosition.x, 50);
    // Pausing every animation of the object reaches tweens of any id.
    TweenSpec grow;
    grow.property = TweenProperty::Scale;
    grow.to = {2, 2, 1};
    tweens.Add(object, "grow", grow);
    // Both count: slide is still halfway through its move, and grow has just been added.
    EXPECT_EQ(scene.GetAnimations().PauseAll(object), 2u);
}

TEST_F(Tweens, GameTimeStopsWithTheTimeScaleRealTimeDoesNot) {
    Platform::SceneObject& other = scene.CreateObject("other");
    tweens.Add(object, "game", MoveX(100, 1));
    TweenSpec real = MoveX(100, 1);
    real.clock = TweenClock::Real;
    tweens.Add(other, "real", real);
    runtime.SetTimeScale(0);
    // One second of real time, the whole length of both tweens.
    for (int i = 0; i < 4; ++i) {
        Step(0.25);
    }
    EXPECT_EQ(object.localPosition.x, 0);
    EXPECT_EQ(other.localPosition.x, 100);
    runtime.SetTimeScale(2);  // game time runs twice as fast
    Step(0.25);
    // 0.25 × 2 = 0.5 seconds of game time, half of the move.
    EXPECT_FLOAT_EQ(object.localPosition.x, 50);
}

TEST_F(Tweens, YoyoLoopsComeBackAndFadeAddsAnAlphaGroup) {
    TweenSpec spec = MoveX(40, 0.5f);
    // Out and back count as two loops of half a second each, so the tween completes at 1 second on
    // its start value.
    spec.loops = 2;
    spec.loopType = Platform::TweenLoop::Yoyo;
    tweens.Add(object, "bob", spec);
    Step(0.25);
    EXPECT_FLOAT_EQ(object.localPosition.x, 20);
    Step(0.25);
    Step(0.25);
    EXPECT_FLOAT_EQ(object.localPosition.x, 20);  // half-way back
    Step(0.25);
    EXPECT_EQ(object.localPosition.x, 0);
    EXPECT_TRUE(tweens.Find(object, "bob")->IsComplete());

    bool faded = false;
    tweens.FadeTo(object, 0, 0.5f, Ease::Linear, [&faded] { faded = true; });
    Step(0.25);
    // The object had no alpha group before the fade; the assert also guards the dereference below.
    ASSERT_NE(object.GetComponent<Platform::AlphaGroup>(), nullptr);
    EXPECT_FLOAT_EQ(object.GetComponent<Platform::AlphaGroup>()->alpha, 0.5f);
    Step(0.25);
    EXPECT_TRUE(faded);
}

TEST_F(Tweens, ADestroyedObjectTakesItsTweensAlongWithoutCallingThem) {
    bool called = false;
    TweenSpec spec = MoveX(10, 0.5f);
    spec.onComplete = [&called] { called = true; };
    tweens.Add(object, "slide", spec);
    tweens.MoveTo(object, {5, 5, 0}, 0.5f, Ease::OutQuad, [&called] { called = true; });
    // Destroyed before the first step, so neither tween may reach its completion.
    scene.Destroy(object);
    Step(0.25);
    Step(0.25);
    Step(0.25);
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens.Count(), 0u);
    // The registry must drop its entries too, or a later lookup by id could reach a tween that no
    // longer exists.
    EXPECT_EQ(scene.GetAnimations().Count(), 0u);
}

TEST_F(Tweens, ACompletionMayRestartItselfOrStartAnother) {
    int runs = 0;
    TweenSpec spec = MoveX(10, 0.25f);
    // The callback changes the set of running tweens from inside a step, so the scheduler must
    // allow that while it completes one.
    spec.onComplete = [&] {
        if (++runs < 3) {
            scene.GetAnimations().Restart(object, "again");
        } else {
            tweens.ScaleTo(object, {0, 0, 1}, 0.25f, Ease::Linear);
        }
    };
    tweens.Add(object, "again", spec);
    // Three runs of 0.25 and the scale-down after them need about four steps; the rest is slack.
    for (int i = 0; i < 8; ++i) {
        Step(0.25);
    }
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(object.localScale.x, 0);
}

}  // namespace

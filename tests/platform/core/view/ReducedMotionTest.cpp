// Reduced motion: every kind of tween at its end after one frame with one
// completion each, in the order they would have completed; endless loops
// resting at their plain value; particle effects silent and empty; the
// switch surviving a scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/TestComponents.hpp"
#include "platform/core/view/AlphaGroup.hpp"
#include "platform/core/view/Easing.hpp"
#include "platform/core/view/ParticleEffect.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace {

using namespace TestSupport;
using Platform::Ease;
using Platform::TweenClock;
using Platform::TweenLoop;
using Platform::TweenProperty;
using Platform::TweenSpec;
using Platform::Vector3;

class ReducedMotion : public SceneFixture {
protected:
    ReducedMotion() { scene.Activate(); }

    // Reads x alone, which is enough because the table gives x and y the same numbers. An object
    // without an AlphaGroup counts as fully shown.
    static float ValueOf(const Platform::SceneObject& o, TweenProperty property) {
        switch (property) {
            case TweenProperty::Move:
                return o.localPosition.x;
            case TweenProperty::Scale:
                return o.localScale.x;
            case TweenProperty::Fade: {
                const auto* group = o.GetComponent<Platform::AlphaGroup>();
                return group != nullptr ? group->alpha : 1.0f;
            }
        }
        return 0;
    }

    Platform::TweenScheduler& tweens = scene.GetTweens();
};

struct KindCase {
    const char* name;
    TweenProperty property;
    float from, to;
    float duration, delay;
    TweenClock clock;
    // Zero or less means endless, and such a tween never completes.
    int loops;
    TweenLoop loop;
    bool restartedById;  // a layout's tween: waits for its id's restart
    float timeScale;
    float end;  // the value after the frame
    int completions;
};

TEST_F(ReducedMotion, EveryKindOfTweenIsAtItsEndAfterOneFrameWithOneCompletion) {
    // With Yoyo the number of passes decides the end: from 5 to 30, two passes finish back at 5
    // and three at 30. An endless loop has no end to jump to, so it rests where the object looks
    // normal: scale at 1 even when the pulse runs from 0.9 to 1.1, fade at 1, and a move at its
    // start, 12. A delay of 30 s or a time scale of 0 holds nothing back.
    const std::vector<KindCase> cases = {
        {"move", TweenProperty::Move, 0, 100, 2, 0, TweenClock::Game, 1, TweenLoop::Restart, false,
         1, 100, 1},
        {"scale", TweenProperty::Scale, 0, 1, 0.3f, 0, TweenClock::Real, 1, TweenLoop::Restart,
         false, 1, 1, 1},
        {"fade", TweenProperty::Fade, 1, 0, 0.5f, 0, TweenClock::Game, 1, TweenLoop::Restart, false,
         1, 0, 1},
        {"delayed", TweenProperty::Scale, 0, 1, 0.5f, 30, TweenClock::Game, 1, TweenLoop::Restart,
         false, 1, 1, 1},
        {"game time while paused", TweenProperty::Move, 0, 40, 1, 0, TweenClock::Game, 1,
         TweenLoop::Restart, false, 0, 40, 1},
        {"real time while paused", TweenProperty::Scale, 0, 1, 1, 0.2f, TweenClock::Real, 1,
         TweenLoop::Restart, false, 0, 1, 1},
        {"three restarts", TweenProperty::Move, 0, 30, 1, 0, TweenClock::Game, 3,
         TweenLoop::Restart, false, 1, 30, 1},
        {"ping-pong there and back", TweenProperty::Move, 5, 30, 1, 0, TweenClock::Real, 2,
         TweenLoop::Yoyo, false, 1, 5, 1},
        {"ping-pong ending away", TweenProperty::Move, 5, 30, 1, 0, TweenClock::Real, 3,
         TweenLoop::Yoyo, false, 1, 30, 1},
        {"layout entrance restarted by id", TweenProperty::Scale, 0, 1, 0.3f, 0, TweenClock::Real,
         1, TweenLoop::Restart, true, 1, 1, 1},
        {"endless pulse rests at its size", TweenProperty::Scale, 0.9f, 1.1f, 0.4f, 0,
         TweenClock::Real, 0, TweenLoop::Yoyo, false, 1, 1, 0},
        {"endless pulse above its size rests at 1", TweenProperty::Scale, 1, 1.04f, 0.5f, 0,
         TweenClock::Real, 0, TweenLoop::Yoyo, true, 1, 1, 0},
        {"endless drift rests at its start", TweenProperty::Move, 12, 60, 1, 0, TweenClock::Game, 0,
         TweenLoop::Restart, false, 1, 12, 0},
        {"endless blink rests shown", TweenProperty::Fade, 0.2f, 1, 0.3f, 0, TweenClock::Real, -1,
         TweenLoop::Yoyo, false, 1, 1, 0},
    };
    runtime.SetReducedMotion(true);
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::SceneObject& o = scene.CreateObject(c.name);
        runtime.SetTimeScale(c.timeScale);
        int completions = 0;
        TweenSpec spec;
        spec.property = c.property;
        spec.from = {c.from, c.from, 1};
        spec.to = {c.to, c.to, 1};
        spec.duration = c.duration;
        spec.delay = c.delay;
        spec.clock = c.clock;
        spec.loops = c.loops;
        spec.loopType = c.loop;
        // OutBack overshoots its target on the way, so landing exactly on the end value shows that
        // the curve is not just sampled somewhere near its finish.
        spec.ease = Ease::OutBack;
        spec.autoPlay = !c.restartedById;
        spec.onComplete = [&completions] { ++completions; };
        tweens.Add(o, "t", spec);
        if (c.restartedById) {
            // Restart returns how many tweens it restarted. It sets the value at once but leaves
            // the completion to the next frame, so a caller is not called back from inside its own
            // Restart.
            EXPECT_EQ(scene.GetAnimations().Restart(o, "t"), 1u);
            // Already there: no frame of the start value.
            EXPECT_FLOAT_EQ(ValueOf(o, c.property), c.end);
            EXPECT_EQ(completions, 0);  // the completion waits for the frame
        }
        Frame();
        EXPECT_FLOAT_EQ(ValueOf(o, c.property), c.end);
        EXPECT_EQ(completions, c.completions);
        // More frames must neither move the value nor run the completion a second time.
        for (int i = 0; i < 5; ++i) {
            Frame();
        }
        EXPECT_FLOAT_EQ(ValueOf(o, c.property), c.end);
        EXPECT_EQ(completions, c.completions) << "a completion ran again";
        scene.Destroy(o);
        Frame();
    }
}

// Everything finishes in one frame, yet the callbacks must run as if time had passed. A chained
// tween counts from the end of the one that started it, giving a at 1 s, c at 1.5, a2 at 2, b at
// 2.5 and a3 at 3. Running each chain to its end first would put a2 and a3 ahead of c and b.
TEST_F(ReducedMotion, CompletionsKeepTheOrderTheTweensWouldHaveEndedInChainsIncluded) {
    std::vector<std::string> order;
    Platform::SceneObject& a = scene.CreateObject("a");
    Platform::SceneObject& b = scene.CreateObject("b");
    Platform::SceneObject& c = scene.CreateObject("c");
    // a (1 s) starts a2 (1 s), which starts a3 (1 s): ends at 1, 2 and 3 s.
    tweens.MoveTo(a, {10, 0, 0}, 1, Ease::Linear, [&] {
        order.push_back("a");
        tweens.ScaleTo(a, {2, 2, 1}, 1, Ease::Linear, [&] {
            order.push_back("a2");
            tweens.FadeTo(a, 0, 1, Ease::Linear, [&] { order.push_back("a3"); });
        });
    });
    tweens.MoveTo(b, {10, 0, 0}, 2.5f, Ease::Linear, [&] { order.push_back("b"); });
    TweenSpec late;
    late.property = TweenProperty::Scale;
    late.to = {0, 0, 1};
    late.duration = 0.25f;
    late.delay = 1.25f;  // ends at 1.5 s
    // On the other clock from the default on purpose, or at least set explicitly: its end at 1.5 s
    // must still be sorted among those of the other tweens.
    late.clock = TweenClock::Real;
    late.onComplete = [&] { order.push_back("c"); };
    tweens.Add(c, "late", late);
    runtime.SetReducedMotion(true);
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "a2", "b", "a3"}));
    EXPECT_EQ(a.localScale.x, 2);
    // The test adds no AlphaGroup itself, so the fade must have provided one for this pointer to
    // be valid.
    EXPECT_EQ(a.GetComponent<Platform::AlphaGroup>()->alpha, 0);
    EXPECT_EQ(b.localPosition.x, 10);
    EXPECT_EQ(c.localScale.x, 0);
}

TEST_F(ReducedMotion, ATweenHalfWayWhenTheSwitchTurnsJumpsToItsEnd) {
    Platform::SceneObject& o = scene.CreateObject("o");
    int completions = 0;
    tweens.MoveTo(o, {100, 0, 0}, 1, Ease::Linear, [&] { ++completions; });
    // Two quarter seconds of a linear one-second move to 100 give 50, so the switch finds the
    // tween truly half way.
    runtime.Frame(0.25);
    runtime.Frame(0.25);
    EXPECT_FLOAT_EQ(o.localPosition.x, 50);
    runtime.SetReducedMotion(true);
    Frame();
    EXPECT_EQ(o.localPosition.x, 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(ReducedMotion, ATweenThatRestartsItselfCompletesOnceAFrame) {
    Platform::SceneObject& o = scene.CreateObject("o");
    int completions = 0;
    TweenSpec spec;
    spec.property = TweenProperty::Move;
    spec.to = {10, 0, 0};
    spec.duration = 0.5f;
    // The callback restarts the very tween that is completing. Under reduced motion the restarted
    // tween is at its end again at once, so without a limit of one completion per frame this would
    // go round for ever inside a single frame.
    spec.onComplete = [&] {
        ++completions;
        scene.GetAnimations().Restart(o, "again");
    };
    tweens.Add(o, "again", spec);
    runtime.SetReducedMotion(true);
    Frame();
    EXPECT_EQ(completions, 1);
    Frame();
    Frame();
    // One completion from the first frame and one from each of the two after it.
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(o.localPosition.x, 10);
}

TEST_F(ReducedMotion, TweensStartedAfterTheTickEndInTheSameFrame) {
    Platform::SceneObject& o = scene.CreateObject("o");
    int completions = 0;
    Probe& probe = Add(o, "late");
    probe.onLateUpdate = [&](Probe&) {
        // Adds the tween only if the object has none with this id, as the callback runs on every
        // late update.
        if (!tweens.Find(o, "late")) {
            TweenSpec spec;
            spec.property = TweenProperty::Scale;
            spec.to = {3, 3, 1};
            // A full second is far longer than a frame, so a scale of 3 after one frame can only
            // come from the jump.
            spec.duration = 1;
            spec.onComplete = [&] { ++completions; };
            tweens.Add(o, "late", spec);
        }
    };
    runtime.SetReducedMotion(true);
    Frame();
    EXPECT_EQ(o.localScale.x, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(ReducedMotion, AnEndlessLoopRestsWhileReducedAndGoesOnAfter) {
    Platform::SceneObject& o = scene.CreateObject("o");
    TweenSpec pulse;
    pulse.property = TweenProperty::Scale;
    pulse.from = {0.8f, 0.8f, 1};
    pulse.to = {1.2f, 1.2f, 1};
    pulse.duration = 0.4f;
    pulse.loops = 0;
    pulse.loopType = TweenLoop::Yoyo;
    pulse.clock = TweenClock::Real;
    // Chosen to differ from both ends of the pulse, 0.8 and 1.2, and from the usual resting scale
    // of 1, so the check below can tell that this value was used.
    pulse.rest = Vector3{1.05f, 1.05f, 1};  // this one says where it rests
    tweens.Add(o, "pulse", pulse);
    runtime.Frame(0.1);
    const float moving = o.localScale.x;
    EXPECT_GT(moving, 0.8f);
    runtime.SetReducedMotion(true);
    for (int i = 0; i < 4; ++i) {
        Frame();
        EXPECT_FLOAT_EQ(o.localScale.x, 1.05f);
    }
    // Resting is not ending: the tween stays in the scheduler and keeps playing, which is what
    // lets it pulse again once the switch is off.
    EXPECT_TRUE(tweens.Find(o, "pulse")->IsPlaying());
    runtime.SetReducedMotion(false);
    runtime.Frame(0.1);
    EXPECT_NE(o.localScale.x, 1.05f);  // pulsing again
    EXPECT_FALSE(tweens.Find(o, "pulse")->IsComplete());
}

TEST_F(ReducedMotion, APausedTweenStaysWhereItWasPaused) {
    Platform::SceneObject& o = scene.CreateObject("o");
    int completions = 0;
    TweenSpec spec;
    spec.property = TweenProperty::Move;
    spec.to = {100, 0, 0};
    spec.duration = 1;
    spec.ease = Ease::Linear;
    spec.onComplete = [&] { ++completions; };
    tweens.Add(o, "held", spec);
    runtime.Frame(0.25);
    // Paused at a quarter of the way, which is 25 of 100. Reduced motion finishes only tweens that
    // are playing, so this one neither moves nor completes until Play, and then jumps on the next
    // frame.
    scene.GetAnimations().PauseAll(o);
    runtime.SetReducedMotion(true);
    Frame();
    EXPECT_FLOAT_EQ(o.localPosition.x, 25);
    EXPECT_EQ(completions, 0);
    scene.GetAnimations().Play(o, "held");
    Frame();
    EXPECT_EQ(o.localPosition.x, 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(ReducedMotion, ParticleEffectsThrowNothingAndDropTheirDots) {
    Platform::SceneObject& o = scene.CreateObject("confetti");
    auto& effect = o.AddComponent<Platform::ParticleEffect>();
    effect.burst = 20;
    effect.rate = 40;
    effect.loop = true;
    // Equal limits give every dot the same long life, so the dots are not gone by themselves
    // before the switch turns.
    effect.minLife = effect.maxLife = 5;
    effect.Play();
    Frame();
    ASSERT_FALSE(effect.GetParticles().empty());
    runtime.SetReducedMotion(true);
    // Checked with no frame in between, because the switch itself must clear the dots and stop the
    // effect.
    EXPECT_TRUE(effect.GetParticles().empty()) << "the dots in the air go at once";
    EXPECT_FALSE(effect.IsPlaying());
    // Playing while reduced must do nothing, even with a burst, a steady rate and looping all set.
    effect.Play();
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_TRUE(effect.GetParticles().empty());
    EXPECT_FALSE(effect.IsAlive());
    runtime.SetReducedMotion(false);
    effect.Play();
    // No frame has run since Play, so the rate has added nothing yet and the count is exactly the
    // burst of 20.
    EXPECT_EQ(effect.GetParticles().size(), 20u);
}

// Uses a runtime of its own because it replaces the scene. The setting belongs to the runtime,
// which hands it to the tweens of each new scene and also passes later changes on to the current
// one.
TEST(ReducedMotionSwitch, OutlivesASceneChange) {
    Platform::Runtime runtime;
    runtime.NewScene("loading");
    runtime.SetReducedMotion(true);
    Platform::Scene& game = runtime.NewScene("game");
    EXPECT_TRUE(runtime.ReducedMotion());
    EXPECT_TRUE(game.GetTweens().ReducedMotion());
    runtime.SetReducedMotion(false);
    EXPECT_FALSE(game.GetTweens().ReducedMotion());
}

}  // namespace

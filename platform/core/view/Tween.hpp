// One tween: moves, scales or fades a scene object from one value to another
// over a duration with an easing curve, after a delay, on game or real time,
// and calls its completion callback once each time a run ends. Tweens are
// created and owned by the scene's TweenScheduler.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/AnimationRegistry.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/view/Easing.hpp"

namespace Platform {

struct Time;

enum class TweenProperty {
    Move,   // localPosition (canvas pixels, an offset from the object's rect)
    Scale,  // localScale
    Fade,   // the alpha of the object's AlphaGroup (added when missing); x only
};

// Game time stops with the time scale at 0 (a paused game); real time does not.
enum class TweenClock { Game, Real };

// Restart runs from → to again; Yoyo alternates to → from.
enum class TweenLoop { Restart, Yoyo };

struct TweenSpec {
    TweenProperty property = TweenProperty::Move;
    Vector3 from;
    Vector3 to;
    // Start from the object's value when the tween first runs instead of `from`;
    // a restart goes back to that captured value.
    bool fromCurrent = false;
    float duration = 0.3f;  // seconds; 0 jumps to the end on the first tick
    float delay = 0;        // seconds before the first run; a restart waits again
    Ease ease = Ease::OutQuad;
    TweenClock clock = TweenClock::Game;
    int loops = 1;  // runs before it completes; 0 or less: forever (never completes)
    TweenLoop loopType = TweenLoop::Restart;
    // Runs at once when created; otherwise it waits for Restart or Play by id.
    bool autoPlay = true;
    // Called once per completed run of all its loops, after the end value is applied.
    std::function<void()> onComplete;
    // Where a never-ending loop holds while motion is reduced. Unset: a scale
    // rests at 1 on each axis whose range holds 1 (a pulse around its size),
    // a fade at its more opaque end, anything else at its start.
    std::optional<Vector3> rest;
};

class Tween final : public Animation {
public:
    // `reducedMotion`, when given, is read on every restart (the scheduler's switch).
    Tween(SceneObject& target, std::string id, TweenSpec spec, const bool* reducedMotion = nullptr);

    // From the beginning: the start value is applied at once, then the delay.
    // With motion reduced the end (or rest) value is applied instead; the
    // completion still waits for the scheduler, so it never runs inside a restart.
    void Restart() override;
    // Stops where it is; Play resumes. Neither changes the value.
    void Pause() override;
    // Resumes a paused tween or starts one that never ran; a completed one stays completed.
    void Play() override;
    // Stops for good; the scheduler drops it on its next tick. No completion call.
    void Kill();

    bool IsPlaying() const { return playing_; }
    bool IsComplete() const { return complete_; }
    bool IsKilled() const { return killed_; }
    const std::string& Id() const { return id_; }
    SceneObject* Target() const { return target_.Get(); }
    const TweenSpec& Spec() const { return spec_; }
    // Seconds since the last (re)start, delay included.
    float Elapsed() const { return elapsed_; }

    // Advances by this frame's game or real time. Called by the scheduler.
    void Tick(const Time& time);

    // Never completes: loops forever.
    bool IsEndless() const { return spec_.loops <= 0; }
    // Seconds of its clock until it would complete, the delay included (0 for an endless one).
    float RemainingSeconds() const;
    // Bumped by every restart: tells a run from the one before it.
    std::uint32_t RunNumber() const { return runNumber_; }
    // Jumps to the end of its last loop and completes (the callback runs once);
    // an endless loop rests instead. Nothing for a killed or completed tween.
    void Finish();
    // Holds at the rest value (see TweenSpec::rest), still playing.
    void Rest();
    Vector3 RestValue() const;

private:
    Vector3 ValueAt(float easedT, bool reversed) const;
    void Set(Vector3 value);
    void Apply(float easedT, bool reversed) { Set(ValueAt(easedT, reversed)); }
    void ApplyEnd();
    void Complete();
    void CaptureStart();

    Ref<SceneObject> target_;
    std::string id_;
    TweenSpec spec_;
    Vector3 start_;
    bool started_ = false;  // the start value has been captured
    bool playing_ = false;
    bool complete_ = false;
    bool killed_ = false;
    float elapsed_ = 0;
    int loopsDone_ = 0;
    std::uint32_t runNumber_ = 0;
    const bool* reducedMotion_ = nullptr;
};

}  // namespace Platform

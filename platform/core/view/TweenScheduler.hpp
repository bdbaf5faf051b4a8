// The scene's tweens. A tween is registered on its object under its text id
// in the scene's AnimationRegistry, so "restart every animation under 'out'
// on this object" reaches it; it ticks in the runtime's frame (after Update,
// before routines) whether or not its object is active, and goes away with
// its object.
//
// Reduced motion (the player's comfort switch, set by the runtime for its
// scene): every playing tween jumps to its end and completes in the frame it
// runs, delays and all, in the order the tweens would have completed on
// their own; tweens that completions start complete in that frame too. A
// never-ending loop holds at its rest value (a pulse at its plain size) and
// goes on from there once motion is back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/view/Tween.hpp"

namespace Platform {

class AnimationRegistry;

class TweenScheduler {
public:
    explicit TweenScheduler(AnimationRegistry& registry) : registry_(registry) {}
    ~TweenScheduler();
    TweenScheduler(const TweenScheduler&) = delete;
    TweenScheduler& operator=(const TweenScheduler&) = delete;

    // Registers under `id` (an empty id: an unnamed one-shot, not reachable by id).
    // The reference stays valid until the tween is killed or its object destroyed.
    Tween& Add(SceneObject& target, std::string id, TweenSpec spec);

    // One-shot tweens from the current value, started at once; a running
    // unnamed tween of the same property on the object is killed first.
    Tween& MoveTo(SceneObject& target, Vector3 localPosition, float duration, Ease ease,
                  std::function<void()> onComplete = {}, TweenClock clock = TweenClock::Game);
    Tween& ScaleTo(SceneObject& target, Vector3 scale, float duration, Ease ease,
                   std::function<void()> onComplete = {}, TweenClock clock = TweenClock::Game);
    Tween& FadeTo(SceneObject& target, float alpha, float duration, Ease ease,
                  std::function<void()> onComplete = {}, TweenClock clock = TweenClock::Game);

    // Tweens of the object (under the id), or null / empty.
    Tween* Find(const SceneObject& target, std::string_view id) const;
    std::vector<Tween*> FindAll(const SceneObject& target) const;
    // Kill and forget; returns how many.
    std::size_t Kill(const SceneObject& target, std::string_view id);
    std::size_t KillAll(const SceneObject& target);

    // Once per frame. Completion callbacks may add, restart or kill tweens.
    void Tick(const Time& time);
    std::size_t Count() const { return tweens_.size(); }

    void SetReducedMotion(bool on) { reducedMotion_ = on; }
    bool ReducedMotion() const { return reducedMotion_; }
    // With motion reduced, completes what was started since the last tick
    // (the runtime calls it at the end of the frame); otherwise nothing.
    void Settle();

private:
    void Sweep();
    void FinishAll();

    // What reduced motion completed this frame (Tick starts the frame, Settle
    // ends it): each tween completes once a frame, on the frame's own clock.
    struct Settled {
        std::uint32_t run = 0;
        double startsAt = 0;  // on the frame's virtual clock
        bool finished = false;
    };

    AnimationRegistry& registry_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    int ticking_ = 0;
    bool reducedMotion_ = false;
    std::unordered_map<const Tween*, Settled> settled_;
    double settledNow_ = 0;
};

}  // namespace Platform

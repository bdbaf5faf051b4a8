// The scene's tweens. A tween is registered on its object under its text id
// in the scene's AnimationRegistry, so "restart every animation under 'out'
// on this object" reaches it; it ticks in the runtime's frame (after Update,
// before routines) whether or not its object is active, and goes away with
// its object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

private:
    void Sweep();

    AnimationRegistry& registry_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    int ticking_ = 0;
};

}  // namespace Platform

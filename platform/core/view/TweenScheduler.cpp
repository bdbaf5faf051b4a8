// The scene's tweens: creation, lookup by object and id, and the frame's tick.
#include "platform/core/view/TweenScheduler.hpp"

#include <algorithm>

#include "platform/core/AnimationRegistry.hpp"

namespace Platform {

// Owns a scene's tweens and advances them once a frame. Add creates a tween and registers it when
// it has an id; MoveTo, ScaleTo and FadeTo add an unnamed one after killing the unnamed one it
// replaces. Killing only marks a tween: Sweep destroys it, and does nothing while a Tick runs, so
// a completion callback can add or kill tweens without one being destroyed under the loop. A
// registry entry must go before its tween does, which is why the destructor unregisters them too;
// the registry has to outlive the scheduler.
TweenScheduler::~TweenScheduler() {
    for (const auto& tween : tweens_) {
        registry_.Unregister(*tween);
    }
}

Tween& TweenScheduler::Add(SceneObject& target, std::string id, TweenSpec spec) {
    const bool autoPlay = spec.autoPlay;
    auto tween = std::make_unique<Tween>(target, id, std::move(spec), &reducedMotion_);
    Tween& ref = *tween;
    tweens_.push_back(std::move(tween));
    if (!id.empty()) {
        registry_.Register(target, std::move(id), ref, nullptr);
    }
    if (autoPlay) {
        ref.Play();
    }
    return ref;
}

namespace {

TweenSpec OneShot(TweenProperty property, Vector3 to, float duration, Ease ease,
                  std::function<void()> onComplete, TweenClock clock) {
    // Fields not set here keep their defaults: one loop, no delay, and autoPlay on, which makes
    // Add start the tween at once.
    TweenSpec spec;
    spec.property = property;
    spec.to = to;
    spec.fromCurrent = true;
    spec.duration = duration;
    spec.ease = ease;
    spec.clock = clock;
    spec.onComplete = std::move(onComplete);
    return spec;
}

}  // namespace

Tween& TweenScheduler::MoveTo(SceneObject& target, Vector3 localPosition, float duration, Ease ease,
                              std::function<void()> onComplete, TweenClock clock) {
    // Two moves would write the same position each frame. Named tweens are left alone, and the
    // replaced tween's completion callback is not called.
    for (auto& t : tweens_) {
        if (t->Target() == &target && t->Id().empty() &&
            t->Spec().property == TweenProperty::Move) {
            t->Kill();
        }
    }
    return Add(
        target, {},
        OneShot(TweenProperty::Move, localPosition, duration, ease, std::move(onComplete), clock));
}

Tween& TweenScheduler::ScaleTo(SceneObject& target, Vector3 scale, float duration, Ease ease,
                               std::function<void()> onComplete, TweenClock clock) {
    for (auto& t : tweens_) {
        if (t->Target() == &target && t->Id().empty() &&
            t->Spec().property == TweenProperty::Scale) {
            t->Kill();
        }
    }
    return Add(target, {},
               OneShot(TweenProperty::Scale, scale, duration, ease, std::move(onComplete), clock));
}

Tween& TweenScheduler::FadeTo(SceneObject& target, float alpha, float duration, Ease ease,
                              std::function<void()> onComplete, TweenClock clock) {
    for (auto& t : tweens_) {
        if (t->Target() == &target && t->Id().empty() &&
            t->Spec().property == TweenProperty::Fade) {
            t->Kill();
        }
    }
    return Add(
        target, {},
        OneShot(TweenProperty::Fade, {alpha, 0, 0}, duration, ease, std::move(onComplete), clock));
}

Tween* TweenScheduler::Find(const SceneObject& target, std::string_view id) const {
    for (const auto& t : tweens_) {
        if (!t->IsKilled() && t->Target() == &target && t->Id() == id) {
            return t.get();
        }
    }
    return nullptr;
}

std::vector<Tween*> TweenScheduler::FindAll(const SceneObject& target) const {
    std::vector<Tween*> found;
    for (const auto& t : tweens_) {
        if (!t->IsKilled() && t->Target() == &target) {
            found.push_back(t.get());
        }
    }
    return found;
}

std::size_t TweenScheduler::Kill(const SceneObject& target, std::string_view id) {
    std::size_t killed = 0;
    for (auto& t : tweens_) {
        if (!t->IsKilled() && t->Target() == &target && t->Id() == id) {
            t->Kill();
            // Not left to Sweep, which may be put off until the running Tick ends; until then the
            // registry would still hold a killed tween.
            registry_.Unregister(*t);
            ++killed;
        }
    }
    Sweep();
    return killed;
}

std::size_t TweenScheduler::KillAll(const SceneObject& target) {
    std::size_t killed = 0;
    for (auto& t : tweens_) {
        if (!t->IsKilled() && t->Target() == &target) {
            t->Kill();
            registry_.Unregister(*t);
            ++killed;
        }
    }
    Sweep();
    return killed;
}

void TweenScheduler::Tick(const Time& time) {
    settled_.clear();
    settledNow_ = 0;
    if (reducedMotion_) {
        FinishAll();
        return;
    }
    ++ticking_;
    // By index: completion callbacks may add tweens, which first tick next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        tweens_[i]->Tick(time);
    }
    --ticking_;
    Sweep();
}

void TweenScheduler::Settle() {
    if (reducedMotion_) {
        FinishAll();
    }
}

void TweenScheduler::FinishAll() {
    ++ticking_;
    // Completes one tween at a time, the one that would have ended first: a
    // tween started by a completion counts its time from that completion, so
    // chains keep their order among the others. Each tween completes at most
    // once a frame: one that restarts itself on completion goes again next frame.
    while (true) {
        Tween* next = nullptr;
        double nextAt = 0;
        // By index: completions may add tweens, which join the next round.
        for (std::size_t i = 0; i < tweens_.size(); ++i) {
            Tween* t = tweens_[i].get();
            if (!t->IsPlaying() || t->IsKilled() || t->IsComplete()) {
                continue;
            }
            if (t->IsEndless()) {
                t->Rest();
                continue;
            }
            auto it = settled_.try_emplace(t, Settled{t->RunNumber(), settledNow_, false}).first;
            if (it->second.finished) {
                continue;
            }
            if (it->second.run != t->RunNumber()) {
                // Restarted by a completion: its time counts from then.
                it->second = {t->RunNumber(), settledNow_, false};
            }
            const double at = it->second.startsAt + t->RemainingSeconds();
            if (next == nullptr || at < nextAt) {
                next = t;
                nextAt = at;
            }
        }
        if (next == nullptr) {
            break;
        }
        settledNow_ = nextAt;
        settled_[next].finished = true;
        next->Finish();
    }
    --ticking_;
    Sweep();
}

void TweenScheduler::Sweep() {
    if (ticking_ > 0) {
        return;
    }
    std::erase_if(tweens_, [this](const std::unique_ptr<Tween>& t) {
        // A tween whose object is gone is dropped; so is a killed one.
        if (t->IsKilled() || t->Target() == nullptr) {
            registry_.Unregister(*t);
            settled_.erase(t.get());  // its address may come back for a new tween
            return true;
        }
        return false;
    });
}

}  // namespace Platform

// Stepping one tween: delay, loops, easing, and the value written to its object.
#include "platform/core/view/Tween.hpp"

#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/core/view/AlphaGroup.hpp"

namespace Platform {
namespace {

// Tick adds the frame's time, waits out the delay, captures the start value, then works out the
// loop and the place within it, and Apply writes the blended value to the target. playing_,
// killed_ and complete_ gate this: a kill is final, while a completed tween runs again only
// through Restart. The target may go away at any time, so it is looked up anew before each use.
AlphaGroup& GroupOf(SceneObject& object) {
    if (auto* group = object.GetComponent<AlphaGroup>()) {
        return *group;
    }
    return object.AddComponent<AlphaGroup>();
}

}  // namespace

Tween::Tween(SceneObject& target, std::string id, TweenSpec spec)
    : target_(&target), id_(std::move(id)), spec_(std::move(spec)) {}

// Runs once per tween, at the first tick past the delay or at an earlier Restart; later restarts
// reuse this start rather than the target's place at that time.
void Tween::CaptureStart() {
    started_ = true;
    start_ = spec_.from;
    SceneObject* target = target_.Get();
    if (!spec_.fromCurrent || target == nullptr) {
        return;
    }
    switch (spec_.property) {
        case TweenProperty::Move:
            start_ = target->localPosition;
            break;
        case TweenProperty::Scale:
            start_ = target->localScale;
            break;
        case TweenProperty::Fade: {
            const auto* group = target->GetComponent<AlphaGroup>();
            // Reading adds no group; a missing one counts as fully opaque, and Apply adds it at
            // the first write.
            start_ = {group != nullptr ? group->alpha : 1.0f, 0, 0};
            break;
        }
    }
}

void Tween::Apply(float easedT, bool reversed) {
    SceneObject* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    // Reversing swaps the ends instead of running t backwards, so the way back has the same easing
    // from its own start.
    const Vector3 a = reversed ? spec_.to : start_;
    const Vector3 b = reversed ? start_ : spec_.to;
    const Vector3 value{a.x + (b.x - a.x) * easedT, a.y + (b.y - a.y) * easedT,
                        a.z + (b.z - a.z) * easedT};
    switch (spec_.property) {
        case TweenProperty::Move:
            target->localPosition = value;
            break;
        case TweenProperty::Scale:
            target->localScale = value;
            break;
        case TweenProperty::Fade:
            GroupOf(*target).alpha = value.x;
            break;
    }
}

void Tween::Restart() {
    if (killed_) {
        return;
    }
    if (!started_) {
        CaptureStart();
    }
    elapsed_ = 0;
    loopsDone_ = 0;
    complete_ = false;
    playing_ = true;
    // The start value shows at once, even while a delay is still to run.
    Apply(0, false);
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::Play() {
    if (!killed_ && !complete_) {
        playing_ = true;
    }
}

void Tween::Kill() {
    killed_ = true;
    playing_ = false;
}

void Tween::Tick(const Time& time) {
    if (!playing_ || killed_ || complete_) {
        return;
    }
    // A lost target ends the tween without calling onComplete.
    if (!target_) {
        Kill();
        return;
    }
    const float dt = spec_.clock == TweenClock::Real ? time.unscaledDeltaTime : time.deltaTime;
    elapsed_ += std::isfinite(dt) && dt > 0 ? dt : 0.0f;
    if (elapsed_ < spec_.delay) {
        return;
    }
    if (!started_) {
        CaptureStart();
    }
    const bool yoyo = spec_.loopType == TweenLoop::Yoyo;
    const float run = elapsed_ - spec_.delay;
    const float duration = spec_.duration;
    const bool forever = spec_.loops <= 0;
    if (!(duration > 0)) {
        // No time to ease over: the end of the last loop at once.
        const bool reversed = yoyo && !forever && spec_.loops % 2 == 0;
        Apply(1, reversed);
        if (forever) {
            return;
        }
    } else {
        // With duration 2 and run 5, loop is 2 and local is (5 - 4) / 2 = 0.5; under yoyo loop 2
        // goes forwards and loop 1 backwards.
        const auto loop = static_cast<long long>(std::floor(run / duration));
        if (forever || loop < spec_.loops) {
            // The cap keeps the count of an endless tween within int.
            loopsDone_ = static_cast<int>(std::min<long long>(loop, 1 << 30));
            const float local = (run - static_cast<float>(loop) * duration) / duration;
            Apply(Evaluate(spec_.ease, local), yoyo && loop % 2 == 1);
            return;
        }
        Apply(1, yoyo && spec_.loops % 2 == 0);
    }
    // The state is settled before the callback, so a Restart made inside it is not undone here.
    loopsDone_ = spec_.loops;
    complete_ = true;
    playing_ = false;
    if (spec_.onComplete) {
        // A copy: the callback may kill this tween or restart it.
        const std::function<void()> done = spec_.onComplete;
        done();
    }
}

}  // namespace Platform

// Stepping one tween: delay, loops, easing, and the value written to its object.
#include "platform/core/view/Tween.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/core/view/AlphaGroup.hpp"

namespace Platform {
namespace {

// Turns elapsed time into a loop number and a fraction, eases the fraction and writes the blended
// value to the target object. Tick is the frame path: it waits out the delay, captures the start
// value if that has not happened yet, then applies either a value inside a loop or the end value
// followed by completion. Restart, Finish and Rest write values outside that path but share the
// same captured start. A kill is final, while completion is undone by Restart. Tick and Finish
// kill the tween when its target is gone.
AlphaGroup& GroupOf(SceneObject& object) {
    if (auto* group = object.GetComponent<AlphaGroup>()) {
        return *group;
    }
    return object.AddComponent<AlphaGroup>();
}

}  // namespace

Tween::Tween(SceneObject& target, std::string id, TweenSpec spec, const bool* reducedMotion)
    : target_(&target), id_(std::move(id)), spec_(std::move(spec)), reducedMotion_(reducedMotion) {}

void Tween::CaptureStart() {
    // Set once and not cleared by Restart, so every run begins from the same captured value.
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
            // A missing group reads as fully opaque and is not added here; the first write in Set
            // adds it.
            start_ = {group != nullptr ? group->alpha : 1.0f, 0, 0};
            break;
        }
    }
}

Vector3 Tween::ValueAt(float easedT, bool reversed) const {
    // With start 0 and end 10, an eased 0.25 gives 2.5 forwards and 7.5 reversed.
    const Vector3 a = reversed ? spec_.to : start_;
    const Vector3 b = reversed ? start_ : spec_.to;
    return {a.x + (b.x - a.x) * easedT, a.y + (b.y - a.y) * easedT, a.z + (b.z - a.z) * easedT};
}

void Tween::Set(Vector3 value) {
    SceneObject* target = target_.Get();
    if (target == nullptr) {
        return;
    }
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

// Reached for finite tweens only: a loop count of 0 would pass the even test and leave a yoyo at
// its start.
void Tween::ApplyEnd() {
    // A yoyo with an even number of runs ends where it began.
    Apply(1, spec_.loopType == TweenLoop::Yoyo && spec_.loops % 2 == 0);
}

void Tween::Complete() {
    // The state is settled before the callback, so a Restart made inside it is not overwritten
    // afterwards.
    loopsDone_ = spec_.loops;
    complete_ = true;
    playing_ = false;
    if (spec_.onComplete) {
        // A copy: the callback may kill this tween or restart it.
        const std::function<void()> done = spec_.onComplete;
        done();
    }
}

Vector3 Tween::RestValue() const {
    if (spec_.rest) {
        return *spec_.rest;
    }
    switch (spec_.property) {
        case TweenProperty::Scale: {
            // A range of 0.9 to 1.1 rests at 1; a range of 1.2 to 1.5 does not hold 1 and rests at
            // its start, 1.2.
            const auto axis = [](float from, float to) {
                return std::min(from, to) <= 1 && 1 <= std::max(from, to) ? 1.0f : from;
            };
            return {axis(start_.x, spec_.to.x), axis(start_.y, spec_.to.y),
                    axis(start_.z, spec_.to.z)};
        }
        case TweenProperty::Fade:
            return {std::max(start_.x, spec_.to.x), 0, 0};
        case TweenProperty::Move:
            break;
    }
    return start_;
}

float Tween::RemainingSeconds() const {
    if (IsEndless() || complete_ || killed_) {
        return 0;
    }
    const float duration = spec_.duration > 0 ? spec_.duration : 0.0f;
    // With delay 0.5, duration 0.3 and 2 loops the total is 1.1, so 0.7 remains after 0.4 seconds.
    const float total = std::max(0.0f, spec_.delay) + duration * static_cast<float>(spec_.loops);
    return std::isfinite(total) ? std::max(0.0f, total - elapsed_) : 0.0f;
}

void Tween::Finish() {
    if (killed_ || complete_) {
        return;
    }
    if (!target_) {
        Kill();
        return;
    }
    if (!started_) {
        CaptureStart();
    }
    if (IsEndless()) {
        Rest();
        return;
    }
    elapsed_ = std::max(0.0f, spec_.delay) +
               std::max(0.0f, spec_.duration) * static_cast<float>(spec_.loops);
    ApplyEnd();
    Complete();
}

void Tween::Rest() {
    if (killed_ || !target_) {
        return;
    }
    if (!started_) {
        CaptureStart();
    }
    // Neither the clock nor the playing flag changes, so a later Tick of a playing tween writes
    // over this value.
    Set(RestValue());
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
    ++runNumber_;
    if (reducedMotion_ != nullptr && *reducedMotion_) {
        // No frame of the start value: it would flash before the jump.
        if (IsEndless()) {
            Set(RestValue());
        } else {
            // The tween stays playing and not complete, so the callback is left to a later Tick or
            // Finish.
            ApplyEnd();
        }
        return;
    }
    // Shows the start value during the delay, when Tick writes nothing.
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
    if (!target_) {
        Kill();
        return;
    }
    const float dt = spec_.clock == TweenClock::Real ? time.unscaledDeltaTime : time.deltaTime;
    // A negative or non-finite frame time adds nothing, so elapsed time never runs backwards
    // between restarts.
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
        if (forever) {
            // An endless tween without a duration holds its end value and keeps playing.
            Apply(1, false);
            return;
        }
    } else {
        // With duration 0.5 and 1.2 seconds run, this is loop 2 at fraction 0.4; a yoyo reverses
        // odd loops, so this one goes forwards.
        const auto loop = static_cast<long long>(std::floor(run / duration));
        if (forever || loop < spec_.loops) {
            // The cap keeps the count of an endless tween within an int.
            loopsDone_ = static_cast<int>(std::min<long long>(loop, 1 << 30));
            const float local = (run - static_cast<float>(loop) * duration) / duration;
            Apply(Evaluate(spec_.ease, local), yoyo && loop % 2 == 1);
            return;
        }
    }
    // The end value is written first, so the completion callback already sees the object in its
    // final state.
    ApplyEnd();
    Complete();
}

}  // namespace Platform

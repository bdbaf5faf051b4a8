// The visible timer: real-time counting, its labels and fill, and the show
// and hide animations around it.
#include "ui_presets/Timer.hpp"

#include <cmath>
#include <utility>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/view/Image.hpp"

namespace Dovrak::UIPresets {

// Counts a value up or down in real time, mirrors it in labels and a fill image, and sends
// notifications at the start and after hiding. Show stores the settings and plays the show
// animation if there is a timerObject, then StartTimer sets the value and Update moves it each
// frame. On reaching its end the timer stops, waits, plays the hide animation and finishes in
// OnTimerHidden. The settings stored here stay in place, so the StartTimer without arguments can
// run the same count again.
void Timer::SetUpInitialValues(float maxTimerValue, bool isCountdown,
                               Notifications notificationsOnTimerStart,
                               Notifications notificationsOnTimerHidden) {
    max_ = maxTimerValue;
    isCountdown_ = isCountdown;
    onStart_ = std::move(notificationsOnTimerStart);
    onHidden_ = std::move(notificationsOnTimerHidden);
}

void Timer::Show(float maxTimerValue, bool isCountdown, Notifications notificationsOnTimerStart,
                 Notifications notificationsOnTimerHidden) {
    SetUpInitialValues(maxTimerValue, isCountdown, std::move(notificationsOnTimerStart),
                       std::move(notificationsOnTimerHidden));
    // Only a timer with an object of its own has an animation to wait for; otherwise counting
    // starts within this call.
    if (Platform::SceneObject* object = timerObject.Get()) {
        Engine::Core::Show(object);
        StartRoutine(AfterAnimation(objectShowId, true));
    } else {
        StartTimer();
    }
}

void Timer::StartTimer(float maxTimerValue, bool isCountdown,
                       Notifications notificationsOnTimerStart,
                       Notifications notificationsOnTimerHidden) {
    SetUpInitialValues(maxTimerValue, isCountdown, std::move(notificationsOnTimerStart),
                       std::move(notificationsOnTimerHidden));
    StartTimer();
}

// The value, flags and labels are set before the notifications go out, so a receiver that reads
// the timer finds it running at its start value. Clearing the pause keeps an earlier PauseTimer
// from freezing the new count.
void Timer::StartTimer() {
    value_ = isCountdown_ ? max_ : 0;
    isRunning_ = true;
    isPaused_ = false;
    UpdateTimerParameters();
    for (Engine::Core::Notification n : onStart_) {
        App()->Notify(n);
    }
}

void Timer::OnTimerShown() {
    StartTimer();
}

// Leaves the running and paused flags and the stored notifications alone: a running timer goes on
// counting from the new start.
void Timer::ResetTimer(bool isCountDown, float max) {
    isCountdown_ = isCountDown;
    max_ = max;
    value_ = isCountdown_ ? max_ : 0;
    UpdateTimerParameters();
}

std::string Timer::TextFor(float value) const {
    // Rounding up keeps a countdown from showing 0 before it ends: 1.25 reads "2". Counting up,
    // 0.5 still reads "0".
    const float shown = isCountdown_ ? std::ceil(value) : std::floor(value);
    return std::to_string(static_cast<long long>(std::max(0.0f, shown)));
}

void Timer::UpdateTimerParameters() {
    const std::string text = TextFor(value_);
    for (const ObjRef& object : timerTexts) {
        if (auto* label = object ? object->GetComponent<Platform::TextLabel>() : nullptr) {
            label->text = text;
        }
    }
    if (auto* image = fillImage ? fillImage->GetComponent<Platform::Image>() : nullptr) {
        // A maximum of zero or less gives an empty fill instead of a division by zero.
        image->SetFillAmount(max_ > 0 ? value_ / max_ : 0);
    }
}

void Timer::Update() {
    if (!isRunning_ || isPaused_) {
        return;
    }
    // Unscaled time keeps the count going while the game's time scale is 0.
    const float dt = GetTime().unscaledDeltaTime;
    value_ += isCountdown_ ? -dt : dt;
    const bool done = isCountdown_ ? value_ <= 0 : value_ >= max_;
    if (done) {
        // A frame can overshoot: 0.1 s left and a 0.25 s step give -0.15. Clamping before the
        // labels and fill are written keeps that out of sight.
        value_ = isCountdown_ ? 0 : max_;
    }
    UpdateTimerParameters();
    if (done) {
        // Stopping here makes the next Update return early, so the completion starts a single
        // HideLater.
        isRunning_ = false;
        if (auto* image = fillImage ? fillImage->GetComponent<Platform::Image>() : nullptr) {
            // Set outright because the ratio does not cover a maximum of 0: counting up, it gives
            // 0 where a finished timer should be full.
            image->SetFillAmount(isCountdown_ ? 0.0f : 1.0f);
        }
        StartRoutine(HideLater());
    }
}

Platform::Routine Timer::HideLater() {
    co_await Platform::WaitForSecondsRealtime{waitBeforeHidingTimer};
    Hide();
}

// Also ends a count still in progress, so an early call hides the timer without its reaching the
// end.
void Timer::Hide() {
    isRunning_ = false;
    if (timerObject) {
        StartRoutine(AfterAnimation(objectHideId, false));
    } else {
        OnTimerHidden();
    }
}

// The objects are hidden before the notifications go out, so receivers already find them hidden.
void Timer::OnTimerHidden() {
    for (const ObjRef& object : hideAfterTimerObjects) {
        Engine::Core::Hide(object.Get());
    }
    for (Engine::Core::Notification n : onHidden_) {
        App()->Notify(n);
    }
}

// The animation's end is waited for by its length: the layout's tweens carry
// no callback of ours.
Platform::Routine Timer::AfterAnimation(std::string id, bool showing) {
    Platform::SceneObject* object = timerObject.Get();
    // Stays 0 without an object, without a tween of that name or with reduced motion; the routine
    // then goes on without waiting.
    float length = 0;
    if (object != nullptr) {
        Platform::Scene& scene = object->GetScene();
        // Restarted even with reduced motion, so the object still ends up in the animation's final
        // state.
        scene.GetAnimations().Restart(*object, id);
        const Platform::Tween* tween = scene.GetTweens().Find(*object, id);
        // With motion reduced the tween is at its end this frame: no wait.
        if (tween != nullptr && !scene.GetTweens().ReducedMotion()) {
            // The delay counts too: 0.5 s of delay and a 1 s tween make a wait of 1.5 s.
            length = tween->Spec().delay + tween->Spec().duration;
        }
    }
    if (length > 0) {
        co_await Platform::WaitForSecondsRealtime{length};
    }
    if (showing) {
        OnTimerShown();
    } else {
        OnTimerHidden();
    }
}

}  // namespace Dovrak::UIPresets

// A visible count-down (or count-up) on the screen: labels with the value in
// whole seconds, a fill image with value / maximum, an optional object that
// shows and hides with its named animations, and notifications sent when the
// timer starts and once it has been hidden. Counts real time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "engine/core/Notification.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::UIPresets {

class Timer : public Engine::Core::GameElement {
public:
    using ObjRef = Platform::Ref<Platform::SceneObject>;
    using Notifications = std::vector<Engine::Core::Notification>;

    // Scene data.
    ObjRef timerObject;  // none: the timer starts and hides at once
    std::string objectShowId = "show";
    std::string objectHideId = "hide";
    std::vector<ObjRef> timerTexts;
    ObjRef fillImage;
    std::vector<ObjRef> hideAfterTimerObjects;
    float waitBeforeHidingTimer = 0;  // real seconds between completion and hiding

    void Show(float maxTimerValue, bool isCountdown, Notifications notificationsOnTimerStart = {},
              Notifications notificationsOnTimerHidden = {});
    void SetUpInitialValues(float maxTimerValue, bool isCountdown,
                            Notifications notificationsOnTimerStart = {},
                            Notifications notificationsOnTimerHidden = {});
    // Starts with the stored values.
    void StartTimer();
    void StartTimer(float maxTimerValue, bool isCountdown,
                    Notifications notificationsOnTimerStart = {},
                    Notifications notificationsOnTimerHidden = {});
    void Hide();
    void PauseTimer() { isPaused_ = true; }
    void ResumeTimer() { isPaused_ = false; }
    // The value back to its start (the maximum counting down, else 0).
    void ResetTimer(bool isCountDown, float max);
    // Writes the texts and the fill from the value.
    void UpdateTimerParameters();

    // Called when the show animation has finished: the timer starts.
    void OnTimerShown();
    // Called when the hide animation has finished.
    void OnTimerHidden();

    float Value() const { return value_; }
    bool IsRunning() const { return isRunning_; }
    // The text a label shows for a value: whole seconds, rounded up while counting down.
    std::string TextFor(float value) const;

protected:
    void Update() override;

private:
    Platform::Routine AfterAnimation(std::string id, bool showing);
    Platform::Routine HideLater();

    float max_ = 0;
    float value_ = 0;
    bool isCountdown_ = true;
    bool isRunning_ = false;
    bool isPaused_ = false;
    Notifications onStart_;
    Notifications onHidden_;
};

}  // namespace Dovrak::UIPresets

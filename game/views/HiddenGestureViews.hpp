// Gestures on hidden elements of the screen: a double tap that reveals
// objects kept out of sight, and a long press (on one element, or on two at
// once) that sends CheatActivated. Each listens to the button on its own
// object (or on its elements), for taps or for the finger held down.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Subscription.hpp"

namespace Brawnex::Scripts::ViewRelated {

// Two taps on its button within maxDelay seconds (real time) show every
// object of `settings` and hide the button.
class DoubleTapRevealObjects : public Dovrak::Engine::Core::GameElement {
public:
    static constexpr const char* kTimerId = "DoubleTapTimer";
    ObjRefs settings;
    std::int32_t numberofClicks = 0;
    bool isUpdateRunning = false;
    float maxDelay = 0.4f;

    void OnClick();
    // Listens to the button on its object; once, whether from the screen's
    // binding (so a tap right after it is shown counts) or from the start.
    void Listen();

protected:
    void Init() override { Listen(); }

private:
    void ResetClicks();
    float timer_ = 0;
    Platform::Subscription timerAction_;
    Platform::Subscription click_;
};

// Counts game time (scaled) while the countdown runs and sends
// CheatActivated once it passes cheatTimer; what both cheat views share.
class CheatCountdown {
public:
    static constexpr const char* kId = "cheatCountdown";
    // Starts counting from 0; `done` runs once the countdown passes cheatTimer.
    void Start(Dovrak::Engine::Core::GameElement& owner, std::function<void()> done);
    void Stop();
    bool IsRunning() const { return action_.IsActive(); }

private:
    float elapsed_ = 0;
    Platform::Subscription action_;
};

// A long press on one hidden element.
class CheatView : public Dovrak::Engine::Core::GameElement {
public:
    bool isHeldDown = false;

    void OnPress();
    void OnRelease();
    // Listens to the hold of the button on its object (once).
    void Listen();

protected:
    void Init() override { Listen(); }

private:
    CheatCountdown countdown_;
    bool listening_ = false;
};

// A long press on two hidden elements at once.
class CheatViewHolder : public Dovrak::Engine::Core::GameElement {
public:
    struct CheatElement {
        ObjRef holder;          // the element's object, with a button
        std::int32_t type = 0;  // 0 left, 1 right
    };
    CheatElement leftCheat, rightCheat;
    std::int32_t heldDownElements = 0;  // 0 to 2

    void OnPress(std::int32_t type);
    void OnRelease(std::int32_t type);
    // Types the elements 0 and 1 and listens to their holds (once).
    void Listen();

protected:
    void Init() override { Listen(); }

private:
    void Hold(CheatElement& element);
    CheatCountdown countdown_;
    bool listening_ = false;
};

}  // namespace Brawnex::Scripts::ViewRelated

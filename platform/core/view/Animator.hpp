// An animation controller's state as data: named triggers, bools and floats,
// a current state name and a playback speed. The game sets parameters; views
// (and listeners) read them and react. Registered under ids like any
// animation, so restart / pause / play by id reach it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AnimationRegistry.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Subscription.hpp"

namespace Platform {

class Animator : public Component, public Animation {
public:
    using ListenerId = std::uint64_t;

    float speed = 1;  // playback speed; 0 holds the animation
    // Ids under which the animator is registered on its object when it wakes
    // (restart / pause / play by id then reach it).
    std::vector<std::string> ids;
    // The name of the current state, set by whoever drives the animation.
    std::string state;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // True (and clears it) when the trigger was set: how a view takes it.
    bool ConsumeTrigger(std::string_view name);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;  // false when never set
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // 0 when never set
    void SetState(std::string_view name);

    // Seconds in the current state, times `speed`; reset by SetState and Restart.
    float StateTime() const { return stateTime_; }
    bool IsPlaying() const { return playing_; }

    // Restart: back to the start (triggers cleared, state time 0) and playing.
    void Restart() override;
    void Pause() override;
    void Play() override;

    // Called with the parameter's name after every set (triggers, bools,
    // floats, state; "" for restart), until the token ends.
    Subscription AddListener(std::function<void(Animator&, std::string_view)> listener);
    bool RemoveListener(ListenerId id);

    const std::map<std::string, bool, std::less<>>& Bools() const { return bools_; }
    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Changed(std::string_view name);

    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    float stateTime_ = 0;
    bool playing_ = true;
    std::vector<std::pair<ListenerId, std::function<void(Animator&, std::string_view)>>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace Platform

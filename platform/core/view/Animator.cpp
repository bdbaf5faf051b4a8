// Animator parameters as data, and the listeners told of each change.
#include "platform/core/view/Animator.hpp"

#include <algorithm>

#include "platform/core/Ref.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"

namespace Platform {

// Ids added to the list after waking are not registered by this.
void Animator::Awake() {
    for (const std::string& id : ids) {
        GetScene().GetAnimations().Register(GetSceneObject(), id, *this, this);
    }
}

// The trigger is stored before listeners run, so one of them can consume it during the call.
// Setting it twice still leaves a single trigger to consume.
void Animator::SetTrigger(std::string_view name) {
    triggers_.emplace(name);
    Changed(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) {
        triggers_.erase(it);
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

// The first caller to ask takes the trigger and later ones get false; listeners are not told.
bool Animator::ConsumeTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) {
        triggers_.erase(it);
        return true;
    }
    return false;
}

void Animator::SetBool(std::string_view name, bool value) {
    bools_.insert_or_assign(std::string(name), value);
    Changed(name);
}

bool Animator::GetBool(std::string_view name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
    Changed(name);
}

float Animator::GetFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

// Naming the current state again still resets its time and tells the listeners.
void Animator::SetState(std::string_view name) {
    state = name;
    stateTime_ = 0;
    Changed(name);
}

// Bools, floats and the state name keep their values.
void Animator::Restart() {
    triggers_.clear();
    stateTime_ = 0;
    playing_ = true;
    Changed("");
}

void Animator::Pause() {
    playing_ = false;
}

void Animator::Play() {
    playing_ = true;
}

Subscription Animator::AddListener(std::function<void(Animator&, std::string_view)> listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    // The token may outlive the animator, so it holds a Ref and does nothing once that yields
    // null.
    return Subscription([animator = Ref<Animator>(this), id] {
        if (Animator* a = animator.Get()) {
            a->RemoveListener(id);
        }
    });
}

bool Animator::RemoveListener(ListenerId id) {
    return std::erase_if(listeners_, [id](const auto& l) { return l.first == id; }) > 0;
}

void Animator::Changed(std::string_view name) {
    // Iterates over a copy, since a listener may add or remove listeners while it runs. One added
    // now first hears the next change; one removed now is still called in this round.
    const auto listeners = listeners_;
    for (const auto& [id, call] : listeners) {
        call(*this, name);
    }
}

void Animator::Update() {
    if (playing_) {
        // A frame of 0.5 s at speed 2 adds 1.
        stateTime_ += GetTime().deltaTime * speed;
    }
}

}  // namespace Platform

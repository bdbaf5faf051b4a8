// A button on a scene object: what a press does is whatever its click
// listeners do. Hit-testing and drawing belong to the front end, which calls
// Click() for a press; the headless driver and tests call it directly.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Subscription.hpp"

namespace Platform {

class Button : public Component {
public:
    // Identifies one listener for RemoveListener; never 0, never reused.
    using ListenerId = std::uint64_t;

    // A non-interactable button ignores clicks.
    bool interactable = true;

    // The listener stays until the token ends (or is reset); a token that
    // outlives the button does nothing.
    Subscription AddListener(std::function<void()> listener);
    // False when there is no listener with that id. A listener removed while
    // a click is running is not called by that click.
    bool RemoveListener(ListenerId id);
    std::size_t ListenerCount() const;

    // Calls the listeners in the order they were added. Listeners added
    // during a click are first called by the next one.
    void Click();

    // A finger held on the button, for views that act on a hold rather than a
    // tap: the front end calls SetHeld(true) when a finger goes down on it and
    // SetHeld(false) when it lifts, wherever it lifts. onHold hears each change.
    std::function<void(bool held)> onHold;
    void SetHeld(bool held);
    bool IsHeld() const { return held_; }

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;  // empty once removed during a click
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    int clicking_ = 0;
    bool held_ = false;
};

}  // namespace Platform

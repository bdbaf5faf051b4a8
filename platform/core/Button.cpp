#include "platform/core/Button.hpp"

#include <algorithm>

#include "platform/core/Ref.hpp"

namespace Platform {

Subscription Button::AddListener(std::function<void()> listener) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return Subscription([button = Ref<Button>(this), id] {
        if (Button* b = button.Get()) {
            b->RemoveListener(id);
        }
    });
}

bool Button::RemoveListener(ListenerId id) {
    const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                 [id](const Listener& l) { return l.id == id && l.call; });
    if (it == listeners_.end()) {
        return false;
    }
    if (clicking_ > 0) {
        // The click is walking the list by index: leave a hole, swept when it ends.
        it->call = nullptr;
    } else {
        listeners_.erase(it);
    }
    return true;
}

std::size_t Button::ListenerCount() const {
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                  [](const Listener& l) { return bool(l.call); }));
}

void Button::Click() {
    if (!interactable) {
        return;
    }
    ++clicking_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!listeners_[i].call) {
            continue;
        }
        // A copy: the listener may add others, which can move the list.
        const std::function<void()> call = listeners_[i].call;
        call();
    }
    if (--clicking_ == 0) {
        std::erase_if(listeners_, [](const Listener& l) { return !l.call; });
    }
}

void Button::SetHeld(bool held) {
    if (held_ == held) {
        return;
    }
    held_ = held;
    if (onHold) {
        // A copy: the hold may replace the callback.
        const std::function<void(bool)> call = onHold;
        call(held);
    }
}

}  // namespace Platform

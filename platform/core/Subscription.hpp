// A listener's registration that undoes itself. Whoever adds a listener to a
// source (a button's click, an update action) gets one of these; destroying it
// or calling Reset() removes that listener. The undo reaches the source
// through a generation-checked reference, so a token outliving its source
// does nothing when it ends.
#pragma once

#include <functional>
#include <utility>

namespace Platform {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    // `undo` removes the listener; it must itself check that the source is alive.
    explicit Subscription(std::function<void()> undo) : undo_(std::move(undo)) {}

    Subscription(Subscription&& other) noexcept : undo_(std::exchange(other.undo_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            undo_ = std::exchange(other.undo_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the listener now; later calls do nothing. Safe from inside the
    // listener itself.
    void Reset() {
        if (auto undo = std::exchange(undo_, nullptr)) {
            undo();
        }
    }
    // Lets the listener stay for the rest of the source's life: for a
    // listener that lives and dies with its source anyway.
    void Release() { undo_ = nullptr; }

    // True while this token still has a listener to remove.
    bool IsActive() const { return static_cast<bool>(undo_); }
    explicit operator bool() const { return IsActive(); }

private:
    std::function<void()> undo_;
};

}  // namespace Platform

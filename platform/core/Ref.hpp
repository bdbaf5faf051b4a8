// A non-owning reference to a scene object or component that knows when its
// target is gone: the slot's generation changes when the target is deleted.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/core/Object.hpp"

namespace Platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T must derive Object; the check is deferred so forward-declared types work.
    Ref(T* target) : target_(target) {
        if (target_ != nullptr) {
            const Object* base = target_;
            slot_ = base->Slot();
            generation_ = base->Generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or null when it was never set or has been deleted.
    T* Get() const {
        return slot_ != nullptr && slot_->generation == generation_ ? target_ : nullptr;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Two references are equal when they were taken of the same object, alive or not.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }

private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    const ObjectSlot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace Platform

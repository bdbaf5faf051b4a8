// The ordered list of controllers that every notification is delivered to.
// It reads like a vector; every change bumps its generation, so the bus knows
// when the handlers it looked up per notification must be looked up again.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Ref.hpp"

namespace Dovrak::Engine::Core {

class Controller;

class ControllerList {
public:
    ControllerList() = default;

    using value_type = Platform::Ref<Controller>;
    using const_iterator = std::vector<value_type>::const_iterator;

    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    const value_type& operator[](std::size_t i) const { return list_[i]; }
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }

    template <class... Args>
    void emplace_back(Args&&... args) {
        list_.emplace_back(std::forward<Args>(args)...);
        generation_ = NextGeneration();
    }
    void push_back(value_type controller) { emplace_back(std::move(controller)); }
    const_iterator insert(const_iterator at, value_type controller) {
        generation_ = NextGeneration();
        return list_.insert(at, std::move(controller));
    }
    const_iterator erase(const_iterator at) {
        generation_ = NextGeneration();
        return list_.erase(at);
    }
    void Set(std::size_t i, value_type controller) {
        list_[i] = std::move(controller);
        generation_ = NextGeneration();
    }
    void clear() {
        list_.clear();
        generation_ = NextGeneration();
    }
    void reserve(std::size_t n) { list_.reserve(n); }
    // For a controller whose handlers changed (they come from data that was
    // read again): the bus looks every controller's handlers up again, as
    // after a change of the entries.
    void HandlersChanged() { generation_ = NextGeneration(); }

    // Changes with every change of the entries. Unique across lists, so a
    // list made where another was is not taken for it.
    std::uint64_t Generation() const { return generation_; }

private:
    static std::uint64_t NextGeneration() {
        static std::atomic<std::uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    std::vector<value_type> list_;
    std::uint64_t generation_ = NextGeneration();
};

}  // namespace Dovrak::Engine::Core

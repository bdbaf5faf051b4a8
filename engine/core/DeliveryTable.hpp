// Who hears what: for every notification, the positions in the controller
// list of the controllers that handle it, in list order, each with its
// declared handler, or none for a controller that hears everything through
// OnNotificationReceived. Built from a list and valid until that list changes.
// Each entry keeps its own copy of the list's reference, so a delivery reads
// one entry per controller instead of going back to the list for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Controller.hpp"
#include "engine/core/ControllerList.hpp"

namespace Dovrak::Engine::Core {

class DeliveryTable {
public:
    struct Entry {
        Platform::Ref<Controller> controller;  // the list's reference at `index`
        HandlerRow::Invoker invoke;            // null: OnNotificationReceived
        std::uint32_t index;                   // position in the controller list
    };

    // Looks every live controller's rows up; null and destroyed entries have none.
    void Build(const ControllerList& list);
    bool IsBuiltFor(const ControllerList& list) const {
        return built_ && list_ == &list && generation_ == list.Generation();
    }

    // The entries of a slot (NotificationSlot), in list order.
    std::span<const Entry> For(std::size_t slot) const {
        if (slot + 1 >= offsets_.size()) {
            return {};
        }
        return {entries_.data() + offsets_[slot], entries_.data() + offsets_[slot + 1]};
    }
    // The position within For(slot) of the first entry at list position `from` or later.
    std::size_t FirstFrom(std::size_t slot, std::size_t from) const;

private:
    bool built_ = false;
    const ControllerList* list_ = nullptr;
    std::uint64_t generation_ = 0;
    std::vector<std::uint32_t> offsets_;  // one per slot, and the end
    std::vector<Entry> entries_;
};

}  // namespace Dovrak::Engine::Core

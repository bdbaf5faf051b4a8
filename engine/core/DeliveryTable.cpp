/*
 * Sorts the handlers of a controller list into one flat array grouped by notification slot. Build
 * counts each slot's entries, turns the counts into offsets, then fills the array. Both passes
 * walk the list in order, so each slot stays sorted by list position, which the binary search in
 * FirstFrom needs.
 */
#include "engine/core/DeliveryTable.hpp"

#include <algorithm>

namespace Dovrak::Engine::Core {

void DeliveryTable::Build(const ControllerList& list) {
    // The last slot is that of numbers outside the vocabulary: only the
    // controllers that hear everything hear them.
    const std::size_t slots = NotificationCount() + 1;
    // Kept from the counting pass, so the filling pass places exactly the rows that were counted.
    std::vector<HandlerTable> rows(list.size());
    std::vector<bool> everything(list.size(), false);
    std::vector<std::uint32_t> counts(slots, 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Controller* controller = list[i].Get();
        if (controller == nullptr) {
            continue;
        }
        if (controller->HearsEverything()) {
            everything[i] = true;
            for (auto& count : counts) {
                ++count;
            }
            continue;
        }
        rows[i] = controller->Handlers();
        for (const HandlerRow& row : rows[i]) {
            ++counts[NotificationSlot(row.notification)];
        }
    }

    offsets_.assign(slots + 1, 0);
    // Counts {2, 0, 3} give offsets {0, 2, 2, 5}, so slot 1 is empty.
    for (std::size_t s = 0; s < slots; ++s) {
        offsets_[s + 1] = offsets_[s] + counts[s];
    }
    entries_.assign(offsets_[slots], Entry{nullptr, nullptr, 0});
    // A copy to advance while filling, since For() needs offsets_ to keep the starts.
    std::vector<std::uint32_t> next(offsets_.begin(), offsets_.end() - 1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto index = static_cast<std::uint32_t>(i);
        if (everything[i]) {
            for (std::size_t s = 0; s < slots; ++s) {
                entries_[next[s]++] = {list[i], nullptr, index};
            }
            continue;
        }
        for (const HandlerRow& row : rows[i]) {
            entries_[next[NotificationSlot(row.notification)]++] = {list[i], row.invoke, index};
        }
    }

    built_ = true;
    list_ = &list;
    generation_ = list.Generation();
}

std::size_t DeliveryTable::FirstFrom(std::size_t slot, std::size_t from) const {
    const std::span<const Entry> entries = For(slot);
    // With entries at list positions 1, 4 and 7, from 3 gives 1, and from 8 gives 3, the size.
    const auto it = std::lower_bound(
        entries.begin(), entries.end(), from,
        [](const Entry& entry, std::size_t position) { return entry.index < position; });
    return static_cast<std::size_t>(it - entries.begin());
}

}  // namespace Dovrak::Engine::Core

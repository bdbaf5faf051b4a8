/*
 * Builds compile-time tables from one include list and answers name, number and slot queries from
 * them. kEntries pairs numbers with names, kValues is its column of numbers, and kSlots inverts
 * kValues. kEntries and kValues share one order, so the slot of a listed notification is also its
 * index in AllNotifications.
 */
#include "engine/core/Notification.hpp"

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.hpp"

namespace Dovrak::Engine::Core {
namespace {

constexpr auto kEntries = std::to_array<EnumName<Notification>>({
#define NOTIFICATION(name, number) EnumName<Notification>{Notification::name, #name},
#include "engine/core/NotificationList.inc"
#undef NOTIFICATION
});

static_assert(SortedByValue(kEntries), "the table is searched by number");

constexpr auto kValues = ValuesOf(kEntries);

// Every number up to the largest maps straight to its slot; the gaps between
// the blocks map to the slot of the numbers outside the table.
constexpr auto kLargest = static_cast<std::size_t>(kValues.back());
constexpr auto kSlots = [] {
    std::array<std::uint16_t, kLargest + 1> slots{};
    // With numbers 0, 1 and 5 the array ends as 0, 1, 3, 3, 3, 2, where 3 is the count.
    slots.fill(static_cast<std::uint16_t>(kValues.size()));
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        slots[static_cast<std::size_t>(kValues[i])] = static_cast<std::uint16_t>(i);
    }
    return slots;
}();
// The count itself is stored as a slot, so it must fit in 16 bits.
static_assert(kValues.front() == Notification::None && kValues.size() < 0xFFFF);

}  // namespace

std::string_view NotificationName(Notification notification) {
    return NameOf(kEntries, notification);
}

std::optional<Notification> NotificationFromName(std::string_view name) {
    return ValueOf(kEntries, name);
}

const Notification* AllNotifications(std::size_t& count) {
    count = kValues.size();
    return kValues.data();
}

std::size_t NotificationCount() {
    return kValues.size();
}

std::size_t NotificationSlot(Notification notification) {
    const auto value = static_cast<std::int64_t>(notification);
    // Without this test a number past the last one would index beyond kSlots.
    if (value < 0 || static_cast<std::size_t>(value) > kLargest) {
        return kValues.size();
    }
    return kSlots[static_cast<std::size_t>(value)];
}

}  // namespace Dovrak::Engine::Core

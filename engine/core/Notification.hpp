// The vocabulary of the notification bus. The numbers are fixed: tutorial
// data names its triggers by number and the analytics block starts at 10000,
// so a value is never renumbered or reused. Listed once, in NotificationList.inc.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Dovrak::Engine::Core {

enum class Notification : std::int32_t {
#define NOTIFICATION(name, number) name = number,
#include "engine/core/NotificationList.inc"
#undef NOTIFICATION
};

// The name of a notification ("SecondTick"), or an empty view for a number outside the table.
std::string_view NotificationName(Notification notification);
// The notification with that exact name, if there is one.
std::optional<Notification> NotificationFromName(std::string_view name);
// Every notification in ascending order of number.
const Notification* AllNotifications(std::size_t& count);
// How many notifications the vocabulary has.
std::size_t NotificationCount();
// The position of a notification in ascending order of number (0 for None),
// or NotificationCount() for a number outside the table. Constant time: the
// bus looks a slot up on every delivery.
std::size_t NotificationSlot(Notification notification);

}  // namespace Dovrak::Engine::Core

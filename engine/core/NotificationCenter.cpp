#include "engine/core/NotificationCenter.hpp"

#include <exception>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Controller.hpp"
#include "engine/core/NotificationParam.hpp"
#include "platform/core/Log.hpp"

namespace Dovrak::Engine::Core {

void NotificationCenter::Awake() {
    UnlockNotificationStatus();
    notificationQueue.clear();
    if (!controllers) {
        if (ApplicationGame* app = App(); app != nullptr) {
            controllers = app->controllers;
        }
    }
}

void NotificationCenter::Notify(Core::Notification notification, const NotificationParam* param) {
    if (status == NotificationStatus::Unlocked) {
        NotifyAllControllers(notification, param);
        return;
    }
    if (param != nullptr && param->shouldQueue) {
        // The queue keeps its own copy alive until the replay; receivers only read it.
        notificationQueue.push_back({notification, std::make_shared<NotificationParam>(*param)});
    }
}

void NotificationCenter::UnlockNotificationStatus() {
    status = NotificationStatus::Unlocked;
    while (!notificationQueue.empty()) {
        NotificationQueue record = std::move(notificationQueue.front());
        notificationQueue.pop_front();
        NotifyAllControllers(record.Notification, record.param.get());
    }
}

void NotificationCenter::Refresh(const ControllerList& list) {
    if (!table_.IsBuiltFor(list)) {
        table_.Build(list);
        ++builds_;
    }
}

void NotificationCenter::NotifyAllControllers(Core::Notification notification,
                                              const NotificationParam* param) {
    if (!controllers) {
        return;
    }
    if (observer_) {
        observer_(notification, param, depth_);
    }
    ++depth_;
    const ControllerList& list = *controllers;
    const std::size_t slot = NotificationSlot(notification);
    Refresh(list);
    // The walk goes up the list positions of the handlers. When the list
    // changes during the delivery (here or in a nested one), the walk goes on
    // in the new table from the position after the last one called, as a walk
    // of the whole list by index would: a controller added behind still
    // receives the rest of this delivery.
    std::span<const DeliveryTable::Entry> entries = table_.For(slot);
    const DeliveryTable::Entry* at = entries.data();
    const DeliveryTable::Entry* end = at + entries.size();
    std::uint64_t generation = list.Generation();
    std::uint64_t builds = builds_;
    while (at != end) {
        const DeliveryTable::Entry& entry = *at++;
        const std::uint32_t index = entry.index;
        // The table is that of the list as it is now, so its reference is the list's.
        if (Controller* controller = entry.controller.Get(); controller != nullptr) {
            // A failing handler is reported and skipped; the others still hear the news.
            try {
                if (entry.invoke == nullptr) {
                    controller->OnNotificationReceived(notification, param);
                } else {
                    entry.invoke(*controller, notification, param);
                }
            } catch (const std::exception& e) {
                Platform::Log::Error(controller->DebugName() + " failed on " +
                                     std::string(NotificationName(notification)) + ": " + e.what());
            }
        }
        if (list.Generation() != generation || builds_ != builds) [[unlikely]] {
            Refresh(list);
            generation = list.Generation();
            builds = builds_;
            entries = table_.For(slot);
            at = entries.data() + table_.FirstFrom(slot, std::size_t{index} + 1);
            end = entries.data() + entries.size();
        }
    }
    --depth_;
}

}  // namespace Dovrak::Engine::Core

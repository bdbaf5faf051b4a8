// The broadcast bus. Every notification goes to the controllers of the hub's
// list that handle it (those that declared a row for it, and those that hear
// everything), in list order, synchronously and depth-first: a handler that
// notifies runs a complete nested delivery before the outer one moves on.
// While locked, notifications whose param asks to be queued wait for the
// unlock; all others are dropped.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/ControllerList.hpp"
#include "engine/core/DeliveryTable.hpp"
#include "engine/core/GameElement.hpp"
#include "engine/core/Notification.hpp"
#include "platform/core/Ref.hpp"

namespace Dovrak::Engine::Core {

class Controller;
class NotificationParam;

enum class NotificationStatus : std::int32_t { Unlocked = 0, Locked = 1 };

class NotificationCenter : public GameElement {
public:
    using ControllerList = Core::ControllerList;

    struct NotificationQueue {
        Core::Notification Notification;
        std::shared_ptr<const NotificationParam> param;  // may be null
    };

    // The hub's own list (the same object, shared), adopted at creation when not set.
    std::shared_ptr<ControllerList> controllers;
    std::deque<NotificationQueue> notificationQueue;
    NotificationStatus status = NotificationStatus::Unlocked;

    void Notify(Core::Notification notification, const NotificationParam* param = nullptr);
    void LockNotification() { status = NotificationStatus::Locked; }
    // Unlocks, then delivers every queued notification, oldest first.
    void UnlockNotificationStatus();
    bool isNotificationsQueued() const { return !notificationQueue.empty(); }

    // Sees every delivery before the controllers do, with the nesting depth
    // (0 for an outermost one). For tracing; empty by default.
    using DeliveryObserver =
        std::function<void(Core::Notification, const NotificationParam*, int depth)>;
    void SetDeliveryObserver(DeliveryObserver observer) { observer_ = std::move(observer); }

protected:
    void Awake() override;

private:
    void NotifyAllControllers(Core::Notification notification, const NotificationParam* param);
    // Looks the handlers up again when the list changed since the last look.
    void Refresh(const ControllerList& list);

    DeliveryObserver observer_;
    int depth_ = 0;
    DeliveryTable table_;
    std::uint64_t builds_ = 0;
};

}  // namespace Dovrak::Engine::Core

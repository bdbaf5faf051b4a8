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

void NotificationCenter::NotifyAllControllers(Core::Notification notification,
                                              const NotificationParam* param) {
    if (!controllers) {
        return;
    }
    if (observer_) {
        observer_(notification, param, depth_);
    }
    ++depth_;
    // The list and its size are read afresh at each step: a controller added
    // during the delivery still receives the rest of it.
    const ControllerList& list = *controllers;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Controller* controller = list[i].Get(); controller != nullptr) {
            // A failing handler is reported and skipped; the others still hear the news.
            try {
                controller->OnNotificationReceived(notification, param);
            } catch (const std::exception& e) {
                Platform::Log::Error(controller->DebugName() + " failed on " +
                                     std::string(NotificationName(notification)) + ": " + e.what());
            }
        }
    }
    --depth_;
}

}  // namespace Dovrak::Engine::Core

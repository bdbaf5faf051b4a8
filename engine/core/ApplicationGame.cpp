/*
 * Gives the rest of the game one place to reach its controllers and send notifications. Lookups
 * scan a shared list that SetControllers replaces as a whole, while notifying, locking and
 * unlocking are passed to the notification centre and do nothing when there is none.
 */
#include "engine/core/ApplicationGame.hpp"

#include "engine/core/Controller.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "engine/core/PauseResumeController.hpp"

namespace Dovrak::Engine::Core {

Controller* ApplicationGame::GetController(ControllerType controllerType) const {
    for (const auto& ref : *controllers) {
        Controller* controller = ref.Get();
        // Empty references are skipped, and if two controllers share a type the first in the list
        // wins.
        if (controller != nullptr && controller->type == controllerType) {
            return controller;
        }
    }
    return nullptr;
}

void ApplicationGame::SetControllers(const std::vector<Controller*>& newControllers) {
    auto list = std::make_shared<ControllerList>();
    list->reserve(newControllers.size());
    for (Controller* c : newControllers) {
        list->emplace_back(c);
    }
    // The finished list replaces the old one in a single step, so anyone still holding the
    // previous pointer keeps an unchanged list.
    controllers = std::move(list);
}

void ApplicationGame::Notify(Notification notification, const NotificationParam* param) const {
    if (NotificationCenter* center = notificationCenter.Get(); center != nullptr) {
        center->Notify(notification, param);
    }
}

bool ApplicationGame::IsGamePaused() const {
    // The cast turns a missing controller into null, which counts as not paused.
    const auto* pause = dynamic_cast<const PauseResumeController*>(
        GetController(ControllerType::PauseResumeController));
    return pause != nullptr && pause->IsPaused();
}

void ApplicationGame::LockNotification() const {
    if (NotificationCenter* center = notificationCenter.Get(); center != nullptr) {
        center->LockNotification();
    }
}

void ApplicationGame::UnlockNotification() const {
    if (NotificationCenter* center = notificationCenter.Get(); center != nullptr) {
        center->UnlockNotificationStatus();
    }
}

}  // namespace Dovrak::Engine::Core

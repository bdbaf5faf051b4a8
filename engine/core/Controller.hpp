// Base of every controller on the bus: it receives every notification and
// answers the ones it handles with one dispatch on the number.
#pragma once

#include "engine/core/ControllerType.hpp"
#include "engine/core/GameElement.hpp"
#include "engine/core/Notification.hpp"

namespace Dovrak::Engine::Core {

class NotificationParam;

class Controller : public GameElement {
public:
    void Init() override {}

    // `param` may be null; it lives only as long as this call.
    virtual void OnNotificationReceived(Notification notification,
                                        const NotificationParam* param) = 0;

    // Set in the scene data; identifies the controller for lookups by type.
    ControllerType type = ControllerType::None;
};

}  // namespace Dovrak::Engine::Core

// Drives the boot chain (load, migrate, remote configuration, play) and keeps
// the rewarded-video protocol's memory of whether the network granted a reward.
#pragma once

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class MainController : public Dovrak::Engine::Core::Controller {
public:
    MainController() { type = Dovrak::Engine::Core::ControllerType::MainController; }

    void OnNotificationReceived(Dovrak::Engine::Core::Notification notification,
                                const Dovrak::Engine::Core::NotificationParam* param) override;

protected:
    // Starts the chain once every component exists; does not run Init.
    void Start() override;

private:
    // Changes, unlocks or chooses the client, then restarts play with LevelChanged.
    void ChooseClient(Dovrak::Engine::Core::Notification notification,
                      const Dovrak::Engine::Core::NotificationParam* param);
};

}  // namespace Brawnex::Scripts::ControllerRelated

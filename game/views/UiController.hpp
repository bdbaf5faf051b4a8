// Turns the game's notifications into view changes. Here: the set-up of the
// play screen on SetUi, which ends with UiSet. The views it drives join as
// the screens are built; without them the set-up still sends what the rest
// of the game waits for, so the game plays headless.
#pragma once

#include "engine/core/Controller.hpp"
#include "platform/core/Ref.hpp"

namespace Brawnex::Scripts::ViewRelated {

class ReadyMuscleBuildingView;

class UiController : public Dovrak::Engine::Core::Controller {
public:
    UiController() { type = Dovrak::Engine::Core::ControllerType::UiController; }

    // Scene data.
    Platform::Ref<ReadyMuscleBuildingView> readyMuscleBuildingView;

    void OnNotificationReceived(Dovrak::Engine::Core::Notification notification,
                                const Dovrak::Engine::Core::NotificationParam* param) override;

private:
    void SetUi();
};

}  // namespace Brawnex::Scripts::ViewRelated

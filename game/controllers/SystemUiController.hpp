// Shows the saved version on screen once migration has stamped it.
#pragma once

#include "engine/core/Controller.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/TextLabel.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class SystemUiController : public Dovrak::Engine::Core::Controller {
public:
    Platform::Ref<Platform::TextLabel> versionText;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

private:
    void OnGameLoaded(const Dovrak::Engine::Core::NotificationParam*);
    void OnVersionUpdated(const Dovrak::Engine::Core::NotificationParam*);

    // The version was written during the load's own delivery: the migration runs
    // inside GameLoaded, so the load may reach this controller after the version.
    bool isVersionShown_ = false;
};

}  // namespace Brawnex::Scripts::ControllerRelated

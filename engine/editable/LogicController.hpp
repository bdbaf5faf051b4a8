// Keeps the saved table of logic conditions: marks every entry unmet once per
// save, and changes the status of a condition on UpdateLogic.
#pragma once

#include "engine/core/Controller.hpp"
#include "engine/editable/LogicData.hpp"

namespace Dovrak::Engine::Editable {

class LogicController : public Dovrak::Engine::Core::Controller {
public:
    LogicController() { type = Dovrak::Engine::Core::ControllerType::LogicController; }

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // Sets every entry of `logicType` to `status`, then sends LogicUpdated,
    // also when no entry matched.
    void HandleLogicUpdate(LogicType logicType, LogicStatus status);

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnGameLoaded(Param);
    // intData holds (logic type, new status); anything else is refused with a log.
    void OnUpdateLogic(Param param);
};

}  // namespace Dovrak::Engine::Editable

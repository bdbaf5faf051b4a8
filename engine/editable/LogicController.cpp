/*
 * Turns two notifications into edits of the logic table held in the level data. GameLoaded resets
 * the table of a save not yet marked as populated, and UpdateLogic is checked and then passed to
 * HandleLogicUpdate, which ends by sending LogicUpdated. The controller keeps no copy of its own:
 * an edit takes the table into a local vector, changes it there and hands the whole vector back
 * through SetLogicData.
 */
#include "engine/editable/LogicController.hpp"

#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"

namespace Dovrak::Engine::Editable {

using Core::Notification;
using Dovrak::Utilities::D;

Core::HandlerTable LogicController::Handlers() const {
    using C = LogicController;
    using Core::Handle;
    static constexpr auto kRows = Core::HandlerRows<C>({
        {Notification::GameLoaded, Handle<&C::OnGameLoaded>},
        {Notification::UpdateLogic, Handle<&C::OnUpdateLogic>},
    });
    return kRows;
}

void LogicController::OnGameLoaded(Param) {
    LevelCommonData* level = App()->GetLevelData();
    // The populated flag protects progress: without it each load would set fulfilled conditions
    // back to Unfulfilled.
    if (level == nullptr || level->IsLogicPopulated()) {
        return;
    }
    // Once per save: whatever an older save held, every condition starts unmet.
    std::vector<LogicData> table = level->LogicData();
    for (LogicData& entry : table) {
        entry.fulfillmentStatus = LogicStatus::Unfulfilled;
    }
    level->SetLogicData(std::move(table));
    level->SetIsLogicPopulated(true);
}

void LogicController::OnUpdateLogic(Param param) {
    if (param == nullptr || param->intData.size() < 2) {
        D::LogError("UpdateLogic needs two integers (logic type, status); ignored", this);
        return;
    }
    const std::int32_t status = param->intData[1];
    // Compared as a plain number before the cast, so {3, 1} goes on while {3, 2} is logged and
    // dropped.
    if (status != static_cast<std::int32_t>(LogicStatus::Unfulfilled) &&
        status != static_cast<std::int32_t>(LogicStatus::Fulfilled)) {
        D::LogError("UpdateLogic with status " + std::to_string(status) +
                        ", which is neither 0 (Unfulfilled) nor 1 (Fulfilled); ignored",
                    this);
        return;
    }
    HandleLogicUpdate(static_cast<LogicType>(param->intData[0]), static_cast<LogicStatus>(status));
}

void LogicController::HandleLogicUpdate(LogicType logicType, LogicStatus status) {
    if (LevelCommonData* level = App()->GetLevelData(); level != nullptr) {
        std::vector<LogicData> table = level->LogicData();
        bool matched = false;
        for (LogicData& entry : table) {
            // The loop runs on after a match, so duplicate entries of one type all change
            // together.
            if (entry.type == logicType) {
                entry.fulfillmentStatus = status;
                matched = true;
            }
        }
        if (matched) {
            level->SetLogicData(std::move(table));
        }
    }
    App()->Notify(Notification::LogicUpdated);
}

}  // namespace Dovrak::Engine::Editable

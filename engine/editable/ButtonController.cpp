/*
 * Turns a press into notifications: ButtonPressed first, then whatever the button's row asks for.
 * Direct calls and the notifications in the handler table both end in OnButtonPressed, which hands
 * the row it finds to Perform. For rewarded videos the placement, the type and, for time travel,
 * the offer are left in the level data, because the notification that follows carries no param.
 * ButtonPressed also comes back here through the handler table and is answered with a haptic
 * notification.
 */
#include "engine/editable/ButtonController.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/ButtonActions.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Dovrak::Engine::Editable {

using Core::ApplicationGame;
using Core::Mode;
using Core::Notification;
using Core::NotificationParam;
using IdleGameEngine::IdleLevelType;
using Utilities::D;

// ButtonPressed goes out before the row is looked up, so a button with a Nothing row still gets
// its haptic.
void ButtonController::OnButtonPressed(ButtonType button) {
    ApplicationGame* app = App();
    if (app == nullptr) {
        return;
    }
    if (app->IsGamePaused()) {
        D::Log("App is paused");
        return;
    }
    app->Notify(Notification::ButtonPressed);
    Perform(FindButtonAction(button), *app);
}

// The param is a local, so its address is good only until this method returns; a handler that
// needs the integer later must copy it.
void ButtonController::OpenPopUp(std::int32_t popUpType) {
    NotificationParam param(Mode::intData);
    param.intData.Add(popUpType);
    App()->Notify(Notification::OpenPopUp, &param);
}

// Kinds that need no level data are finished first, so they also work in a scene without any. In
// the switch, a case that breaks goes on to the shared tail that sends the notification, and a
// case that returns ends the press there.
void ButtonController::Perform(const ButtonAction& action, ApplicationGame& app) {
    if (action.kind == ButtonActionKind::Nothing) {
        return;
    }
    if (action.kind == ButtonActionKind::Send) {
        app.Notify(action.notification);
        return;
    }
    if (action.kind == ButtonActionKind::TapperCoolDown) {
        NotificationParam param(Mode::intData);
        param.intData.Add(static_cast<std::int32_t>(action.tapper));
        app.Notify(action.notification, &param);
        return;
    }

    // The remaining kinds of action read or write the level data.
    LevelCommonData* level = app.GetLevelData();
    if (level == nullptr) {
        D::LogError("ButtonController: the scene has no level data for " +
                    std::string(ButtonTypeName(action.button)));
        return;
    }
    switch (action.kind) {
        case ButtonActionKind::SendIfTutorialOver:
            if (level->IsTutorialOver()) {
                app.Notify(action.notification);
            }
            return;
        case ButtonActionKind::RewardVideo:
            level->rvPlacementType = action.placement;
            break;
        // The current level is resolved before anything is written, so a press that fails here
        // leaves the earlier placement in place. In a muscle building level `musclePlacement` is
        // used, in any other mode `placement`.
        case ButtonActionKind::RewardVideoByMode: {
            const IdleGameEngine::IdleCommonData* idle = app.GetIdleData();
            const IdleGameEngine::IdleLevel* current =
                idle != nullptr ? idle->GetCurrentLevel() : nullptr;
            if (current == nullptr) {
                // The video would pay the refill of a client that does not exist.
                D::LogError("ButtonController: no current level for " +
                            std::string(ButtonTypeName(action.button)));
                return;
            }
            level->rvPlacementType = current->mode == IdleLevelType::MuscleBuilding
                                         ? action.musclePlacement
                                         : action.placement;
            break;
        }
        case ButtonActionKind::TimeTravelVideo:
            // The offer has to be in the level data before the notification is sent. If it can't
            // be priced, the press ends with placement and type unchanged.
            if (!SetTimeTravelOffer(app)) {
                return;
            }
            level->rvPlacementType = action.placement;
            break;
        // The kinds handled above never get this far. A new kind without a case of its own would
        // end here silently.
        default:
            return;
    }
    // The type is written before Notify so that a receiver finds type and placement of the same
    // press in the level data.
    level->rvType = action.rvType;
    app.Notify(action.notification);
}

// Needs level data to exist: Perform has checked for it, and it is dereferenced here without
// another test.
bool ButtonController::SetTimeTravelOffer(ApplicationGame& app) {
    LevelCommonData& level = *app.GetLevelData();
    const IdleGameEngine::IdleCommonData* idle = app.GetIdleData();
    const IdleGameEngine::IdleLevel* current = idle != nullptr ? idle->GetCurrentLevel() : nullptr;
    if (current == nullptr) {
        // An offer priced from no production would pay nothing for a watched video.
        D::LogError("ButtonController: no current level to price the time travel");
        return false;
    }
    // The offer is production per second times the length in seconds. With `videott` at 3600 and 5
    // units per second it is 18000; in muscle building the energy rate replaces that, so 2 energy
    // per second gives 7200.
    const IdleGameEngine::IdleCurrency seconds(level.videott);
    level.currentEarningFromTT = current->unitPerSecond * seconds;
    if (current->mode == IdleLevelType::MuscleBuilding) {
        level.currentEarningFromTT = current->energyUnitPerSecond * seconds;
    }
    // Stored next to the earnings so that the offer keeps the length it was priced with.
    level.currenttt = level.videott;
    return true;
}

Core::HandlerTable ButtonController::Handlers() const {
    using C = ButtonController;
    using B = ButtonType;
    using Core::Handle;
    // The rows are static so that they outlive the call. The tapper rows carry their button as a
    // template argument, so those handlers need no param.
    static constexpr auto kRows = Core::HandlerRows<C>({
        {Notification::ButtonPressed, Handle<&C::OnButtonPressedHaptic>},
        {Notification::PressedButton, Handle<&C::OnPressedButton>},
        {Notification::StaminaTapped, Handle<&C::OnTapped<B::StaminaTapperButton>>},
        {Notification::SpeedTapped, Handle<&C::OnTapped<B::SpeedTapperButton>>},
        {Notification::PowerTapped, Handle<&C::OnTapped<B::SpeedTapperButton>>},
        {Notification::EnergyTapped, Handle<&C::OnTapped<B::EnergyTapperButton>>},
    });
    return kRows;
}

void ButtonController::OnButtonPressedHaptic(const NotificationParam*) {
    App()->Notify(Notification::HapticImpactHeavy);
}

void ButtonController::OnPressedButton(const NotificationParam* param) {
    if (param == nullptr || param->intData.empty()) {
        D::LogError("PressedButton needs the ButtonType in its first integer");
        return;
    }
    // The integer is cast unchecked. A number outside the enumeration, such as 500, sends
    // ButtonPressed and then meets a Nothing row.
    OnButtonPressed(static_cast<ButtonType>(param->intData[0]));
}

}  // namespace Dovrak::Engine::Editable

/*
 * Carries settings both ways between the switches and the level data. On GameLoaded, SetToggles
 * pushes the saved values into the switches; ToggleOn and ToggleOff come back through OnToggle to
 * ToggleOnOff, which stores them. The first path sets off the second, so loading a save also
 * writes its settings.
 */
#include "engine/editable/ToggleHandler.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "ui_presets/ToggleSwitch.hpp"

namespace Dovrak::Engine::Editable {

using Core::Notification;
using Core::NotificationParam;
using Utilities::D;

void ToggleHandler::SetToggles() {
    const LevelCommonData* level = App()->GetLevelData();
    if (level == nullptr) {
        D::LogError("ToggleHandler: the scene has no level data");
        return;
    }
    // By index: a switch's notification runs nested handlers before the next one.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        UIPresets::ToggleSwitch* toggle = toggles[i].Get();
        // An empty reference in the scene's list is skipped, and the switches after it are still
        // set.
        if (toggle == nullptr) {
            continue;
        }
        switch (toggle->GetToggleType()) {
            case ToggleType::Vibration:
                toggle->SetToggle(level->IsVibrationOn());
                break;
            case ToggleType::SFX:
                toggle->SetToggle(level->IsSfxOn());
                break;
            case ToggleType::Music:
                toggle->SetToggle(level->IsMusicOn());
                break;
            default:
                break;
        }
    }
}

void ToggleHandler::ToggleOnOff(ToggleType toggleType, ToggleStatus status) {
    LevelCommonData* level = App()->GetLevelData();
    if (level == nullptr) {
        D::LogError("ToggleHandler: the scene has no level data");
        return;
    }
    // On is 0 and Off is 1, so the status has to be compared; a cast to bool would store every
    // setting reversed.
    const bool on = status == ToggleStatus::On;
    switch (toggleType) {
        case ToggleType::Vibration:
            level->SetIsVibrationOn(on);
            break;
        case ToggleType::SFX:
            level->SetIsSfxOn(on);
            break;
        case ToggleType::Music:
            level->SetIsMusicOn(on);
            break;
        default:
            break;
    }
}

// The position comes from which notification arrived, not from its data, so one body serves as two
// handlers, one for each row in Handlers.
template <ToggleStatus Status>
void ToggleHandler::OnToggle(const NotificationParam* param) {
    if (param == nullptr || param->intData.empty()) {
        D::LogError("a toggle notification needs the ToggleType in its first integer");
        return;
    }
    // Only the first integer is read: ToggleOff with 2 stores SFX as off, while 4 to 7 or an
    // unknown number reaches the default case and stores nothing.
    ToggleOnOff(static_cast<ToggleType>(param->intData[0]), Status);
}

Core::HandlerTable ToggleHandler::Handlers() const {
    using C = ToggleHandler;
    using Core::Handle;
    static constexpr auto kRows = Core::HandlerRows<C>({
        {Notification::GameLoaded, Handle<&C::OnGameLoaded>},
        {Notification::ToggleOn, Handle<&C::OnToggle<ToggleStatus::On>>},
        {Notification::ToggleOff, Handle<&C::OnToggle<ToggleStatus::Off>>},
    });
    return kRows;
}

}  // namespace Dovrak::Engine::Editable

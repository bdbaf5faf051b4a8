/*
 * Keeps a two-state switch, the scene objects that show its state and the listeners in step. The
 * public setters and the toggle call end in one private routine, which stores the new status,
 * hides the objects of the opposite state, shows those of the new one and then, unless told to be
 * silent, sends a notification. The stored status is what the next toggle call reads to pick its
 * direction.
 */
#include "ui_presets/ToggleSwitch.hpp"

#include <cstdint>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"

namespace Dovrak::UIPresets {

using Engine::Core::Mode;
using Engine::Core::Notification;
using Engine::Core::NotificationParam;

void ToggleSwitch::Toggle() {
    // Only Off leads to On; any other stored status goes to SetOff.
    if (status == ToggleStatus::Off) {
        SetOn(false);
    } else {
        SetOff(false);
    }
}

void ToggleSwitch::SetOn(bool isNotNotification) {
    Set(ToggleStatus::On, isNotNotification);
}

void ToggleSwitch::SetOff(bool isNotNotification) {
    Set(ToggleStatus::Off, isNotNotification);
}

void ToggleSwitch::SetToggle(bool on) {
    if (on) {
        SetOn(false);
    } else {
        SetOff(false);
    }
}

// The result points into togglesHolder, so it must not be kept across a change to that vector.
const ToggleSwitch::ToggleHolder* ToggleSwitch::GetCorrectToggle(ToggleStatus holderStatus) const {
    for (const ToggleHolder& holder : togglesHolder) {
        if (holder.status == holderStatus) {
            return &holder;
        }
    }
    return nullptr;
}

// Runs in full even when newStatus equals the current status, so a repeated SetOn(false) shows the
// objects again and sends ToggleOn again.
void ToggleSwitch::Set(ToggleStatus newStatus, bool isNotNotification) {
    status = newStatus;
    const ToggleStatus other = newStatus == ToggleStatus::On ? ToggleStatus::Off : ToggleStatus::On;
    // Hide first, so an object listed in both holders ends up shown.
    if (const ToggleHolder* hidden = GetCorrectToggle(other); hidden != nullptr) {
        for (const auto& object : hidden->objects) {
            Engine::Core::Hide(object.Get());
        }
    }
    if (const ToggleHolder* shown = GetCorrectToggle(newStatus); shown != nullptr) {
        for (const auto& object : shown->objects) {
            Engine::Core::Show(object.Get());
        }
    }
    // A silent call stops here, with the status and the objects already updated.
    if (isNotNotification) {
        return;
    }
    if (Engine::Core::ApplicationGame* app = App(); app != nullptr) {
        NotificationParam param(Mode::intData);
        param.intData.Add(static_cast<std::int32_t>(type));
        app->Notify(
            newStatus == ToggleStatus::On ? Notification::ToggleOn : Notification::ToggleOff,
            &param);
    }
}

}  // namespace Dovrak::UIPresets

// A two-position switch of the settings screen. It swaps the objects that
// show its position and announces the change as ToggleOn / ToggleOff with its
// type; the toggle handler turns that into the player's settings.
#pragma once

#include <vector>

#include "engine/core/GameElement.hpp"
#include "engine/editable/ToggleHolder.hpp"
#include "engine/editable/ToggleStatus.hpp"
#include "engine/editable/ToggleType.hpp"

namespace Dovrak::UIPresets {

class ToggleSwitch : public Engine::Core::GameElement {
public:
    using ToggleHolder = Engine::Editable::ToggleHolder;
    using ToggleStatus = Engine::Editable::ToggleStatus;
    using ToggleType = Engine::Editable::ToggleType;

    // Scene data.
    ToggleType type = ToggleType::None;
    std::vector<ToggleHolder> togglesHolder;
    ToggleStatus status = ToggleStatus::On;

    // For the switch's own button: SetOn when off, else SetOff (both notify).
    void Toggle();
    // Shows the On holder's objects and hides the Off holder's; sends ToggleOn
    // with `type` as the first integer unless `isNotNotification`. A missing
    // holder or object is skipped.
    void SetOn(bool isNotNotification);
    // The mirror image of SetOn, sending ToggleOff.
    void SetOff(bool isNotNotification);
    // SetOn(false) or SetOff(false): it always notifies.
    void SetToggle(bool on);

    ToggleType GetToggleType() const { return type; }
    // The first holder with that status, or null.
    const ToggleHolder* GetCorrectToggle(ToggleStatus holderStatus) const;

private:
    void Set(ToggleStatus newStatus, bool isNotNotification);
};

}  // namespace Dovrak::UIPresets

// What a press of each button does after ButtonPressed, as one table of rows
// with a row for every ButtonType. The button controller carries the rows out.
#pragma once

#include "engine/core/Notification.hpp"
#include "engine/editable/ButtonType.hpp"
#include "game/data/RewardEnums.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Dovrak::Engine::Editable {

enum class ButtonActionKind {
    Nothing,             // ButtonPressed only
    Send,                // `notification`, no param
    SendIfTutorialOver,  // `notification` once the tutorial is over, else nothing
    RewardVideo,         // `rvType` and `placement`, then ShowRewardVideo
    RewardVideoByMode,   // as RewardVideo, with `musclePlacement` in muscle building
    TimeTravelVideo,     // the time-travel offer, then as RewardVideo
    TapperCoolDown,      // TapperCoolDownPrepare with `tapper` in its integer list
};

struct ButtonAction {
    ButtonType button = ButtonType::None;
    ButtonActionKind kind = ButtonActionKind::Nothing;
    Core::Notification notification = Core::Notification::None;
    Brawnex::Scripts::Data::RVType rvType = Brawnex::Scripts::Data::RVType::None;
    Brawnex::Scripts::Data::RewardPlacementType placement =
        Brawnex::Scripts::Data::RewardPlacementType::None;
    Brawnex::Scripts::Data::RewardPlacementType musclePlacement =
        Brawnex::Scripts::Data::RewardPlacementType::None;
    IdleGameEngine::TapperType tapper = IdleGameEngine::TapperType::None;
};

// The row of that button; a value outside the enumeration gets a Nothing row.
ButtonAction FindButtonAction(ButtonType button);

}  // namespace Dovrak::Engine::Editable

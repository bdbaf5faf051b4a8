// Turns the game's notifications into view changes: the set-up of the play
// screen on SetUi (which ends with UiSet), the registry of open pop-ups, and
// one row of view calls per state change. Views it refers to come from the
// UiElementsHolder; without them (a headless game) every row still sends what
// the rest of the game waits for and keeps the registry.
#pragma once

#include "engine/core/Controller.hpp"
#include "engine/editable/PopUpType.hpp"
#include "platform/core/Ref.hpp"

namespace Brawnex::Scripts::ViewRelated {

class ReadyMuscleBuildingView;

enum class AddRemoveAction : std::int32_t { Add = 0, Remove = 1 };

class UiController : public Dovrak::Engine::Core::Controller {
public:
    using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;

    UiController() { type = Dovrak::Engine::Core::ControllerType::UiController; }

    // Scene data.
    Platform::Ref<ReadyMuscleBuildingView> readyMuscleBuildingView;

    void OnNotificationReceived(Dovrak::Engine::Core::Notification notification,
                                const Dovrak::Engine::Core::NotificationParam* param) override;

    // The registry: Add appends a type not yet open and raises its view; Remove
    // takes it out. Either way the hide-while-open group follows the list.
    void PopUpAction(PopUpType type, AddRemoveAction action);
    void ShowPopUpOnTop(PopUpType type);
    void HideHiddenObjects();
    void ShowHiddenObjects();

    // Real seconds from closing the offline pop-up to the daily rewards.
    static constexpr float kDailyRewardsWait = 2.5f;

private:
    void SetUi();
    // True when the notification was a pop-up row.
    bool HandlePopUp(Dovrak::Engine::Core::Notification notification,
                     const Dovrak::Engine::Core::NotificationParam* param);
    void HandleScreen(Dovrak::Engine::Core::Notification notification,
                      const Dovrak::Engine::Core::NotificationParam* param);
    void CloseAllPopUp();
    void StartDailyRewardsWait();
    void SpeedSelector(Dovrak::Engine::Core::Notification notification);
    void ShowHideSections(std::int32_t toggleType, bool show);
    void RestoreAfterCollapse();
    // 0 fat burning, 1 muscle building, -1 no level or another mode.
    int Mode() const;
};

}  // namespace Brawnex::Scripts::ViewRelated

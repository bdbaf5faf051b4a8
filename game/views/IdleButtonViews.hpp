// The four looks of an upgrade button (can buy, cannot afford, locked,
// complete) and the controller that refreshes every button from the
// activation flags the affordability logic keeps, showing only the current
// exercise's upgrade panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Controller.hpp"
#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Ref.hpp"

namespace Dovrak::Engine::Core {
class ApplicationGame;
}

namespace Brawnex::Scripts::ViewRelated {

class IdleButtonView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs enabledItems, disabledItems, completeItems, commonItems, lockedItems;
    bool isEnabled = false;

    void EnableButton();
    void DisableButton();
    void LockButton();
    void CompleteButton();
    // The looks below "<path>/": Enabled, Disabled, Locked, Complete; the rest of the
    // button's children are common and never touched.
    void Bind(const ViewBinder& binder, std::string_view path);

private:
    void SetLook(bool enabledLook, bool disabledLook, bool lockedLook, bool completeLook);
};

class IdleButtonViewHolder : public Dovrak::Engine::Core::GameElement {
public:
    struct IdleButton {
        Dovrak::IdleGameEngine::IdleUnitType type{};
        Platform::Ref<IdleButtonView> buttonView;
    };
    std::vector<IdleButton> idleButtons;

    IdleButtonView* GetIdleButton(Dovrak::IdleGameEngine::IdleUnitType type) const;
};

class IdleButtonViewHandler : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<IdleButtonViewHolder> buttonsHolder;

    void UpdateButton(Dovrak::IdleGameEngine::IdleUnitType type);
    void HideAllTrainingInfos();
    void ShowCurrentExerciseUpgradeButton();
};

class IdleButtonsViewController : public Dovrak::Engine::Core::Controller {
public:
    Platform::Ref<IdleButtonViewHandler> idleButtonsViewHandler;
    std::vector<Dovrak::IdleGameEngine::IdleUnitType> unitTypes;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void Refresh();

private:
    void OnGameLoaded(const Dovrak::Engine::Core::NotificationParam*);
    void OnButtonsMayChange(const Dovrak::Engine::Core::NotificationParam*);
};

// One upgrade card of a screen: its node's name under the cards' folder and its unit type.
struct UpgradeCard {
    std::string name;
    Dovrak::IdleGameEngine::IdleUnitType type;
};

// Binds the cards under `folder` (each an IdleButtonView on its node), their
// holder and handler, and the controller that keeps them, which joins the
// app's controllers.
void BindUpgradeCards(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b,
                      std::string_view folder, const std::vector<UpgradeCard>& cards);

}  // namespace Brawnex::Scripts::ViewRelated

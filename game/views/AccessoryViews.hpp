// The accessories pop-up: one card per accessory of the catalogue, in a cardio
// and a muscle tab. A card shows its accessory's status (locked with what earns
// it, to claim with its price, to wear, worn) and its buttons send the
// accessories controller's notifications. Worn accessories show on the gym's
// figure, and a badge on the opener says something waits to be claimed or worn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Controller.hpp"
#include "engine/core/GameElement.hpp"
#include "game/data/AccessoryEnums.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Subscription.hpp"

namespace Dovrak::Engine::Core {
class ApplicationGame;
}
namespace Brawnex::Scripts::Data {
class UiElementsHolder;
}

namespace Brawnex::Scripts::ViewRelated {

class AccessoryView;
class AccessoriesHolder;

enum class AccessoryButtonType : std::int32_t { None = 0, Claim = 1, Equip = 2, UnEquip = 3 };
enum class TabType : std::int32_t { Cardio = 0, Muscle = 1 };

// The objects a card shows in one status.
struct StatusHolder {
    Data::AccessoryMode status = Data::AccessoryMode::Locked;
    ObjRefs statusObjects;
};

// On a card's button: a press sends its type's notification for the card's accessory.
class AccessoriesButton : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<AccessoryView> view;
    AccessoryButtonType type = AccessoryButtonType::None;

    void OnClick();
    void Listen();  // once

protected:
    void Init() override { Listen(); }

private:
    Platform::Subscription click_;
};

class AccessoryView : public Dovrak::Engine::Core::GameElement {
public:
    Data::AccessoriesType type = Data::AccessoriesType::None;
    ObjRef header;
    ObjRef accessoryEmpty, accessoryFill;
    ObjRef costValue;
    ObjRef diamondImage, rvImage;
    ObjRef lockedText;
    std::vector<StatusHolder> statusHolders;
    Platform::Ref<AccessoriesButton> claimButton, equipButton, unequipButton;

    // Shows the accessory at `index` of the catalogue with the current client's save entry.
    void SetUp(std::size_t index);
};

// On a tab: a press opens its tab of the holder.
class TabButton : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<AccessoriesHolder> holder;
    TabType type = TabType::Cardio;

    void OnClick();
    void Listen();  // once

protected:
    void Init() override { Listen(); }

private:
    Platform::Subscription click_;
};

class AccessoriesHolder : public Dovrak::Engine::Core::Controller {
public:
    ObjRef cardioSection, muscleSection;
    std::vector<Platform::Ref<AccessoryView>> views;  // in catalogue order

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    // Every card from the catalogue, or nothing (logged) when the counts differ.
    void SetUpAccessories();
    // The tab of the current client's game.
    void PrepareAccessoriesTab();
    void OpenTab(TabType tab);

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnUpdated(Param) { SetUpAccessories(); }
    void OnOpen(Param) { PrepareAccessoriesTab(); }
};

// The accessories each client wears, drawn on the gym's figure.
struct AccessoryObject {
    Data::AccessoriesType type = Data::AccessoriesType::None;
    ObjRefs accessory;
};
struct AccessoryHolder {
    Dovrak::IdleGameEngine::IdleLevelClientType client{};
    std::vector<AccessoryObject> accessories;
};

class AccessoriesGameplayView : public Dovrak::Engine::Core::Controller {
public:
    std::vector<AccessoryHolder> holders;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void UpdateAccessory();

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnUpdated(Param) { UpdateAccessory(); }
};

// The badge on the opener: something of the current client waits to be claimed or worn.
class AccessoryNotificationView : public Dovrak::Engine::Core::Controller {
public:
    ObjRef notification;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void UpdateNotification();

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnUpdated(Param) { UpdateNotification(); }
};

class AccessoriesPopUpHandler
    : public PopUpFollower<Dovrak::Engine::Core::Notification::OpenAccessoriesPopUp,
                           Dovrak::Engine::Core::Notification::CloseAccessoriesPopUp> {};

// Binds the accessories pop-up ("PopUps/Accessories"), its opener's badge
// ("Gym/Accessories/Badge") and the worn accessories ("Gym/Client/Accessories").
void BindAccessories(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& binder);
// The opener's badge ("<gym>/Accessories/Badge") and the worn accessories
// ("<gym>/Client/Accessories/<name>") of one game's gym.
void BindAccessoriesInGym(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& binder,
                          const std::string& gym);

}  // namespace Brawnex::Scripts::ViewRelated

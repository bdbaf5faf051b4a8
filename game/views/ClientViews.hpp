// The client panel of the trainer pop-up: a card per client, locked ones
// with their price in popularity, in a strip that scrolls sideways with an
// arrow at each end; and the cards of the first choice of a client.
#pragma once

#include <vector>

#include "engine/core/Controller.hpp"
#include "engine/core/GameElement.hpp"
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
namespace Platform {
class ScrollView;
}

namespace Brawnex::Scripts::ViewRelated {

struct ClientView {
    Dovrak::IdleGameEngine::IdleLevelClientType clientType{};
    ObjRef clientObject;
    ObjRef clientUnlocked, clientLocked;
    ObjRefs clientPrice;
};

class ClientViewHandler : public Dovrak::Engine::Core::Controller {
public:
    std::vector<ClientView> clientView;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void UpdateClients();

private:
    void OnUpdated(const Dovrak::Engine::Core::NotificationParam*) { UpdateClients(); }
};

// A button that listens to its own object's button once; `OnClick` is the press.
class ClickListener : public Dovrak::Engine::Core::GameElement {
public:
    void Listen();
    virtual void OnClick() = 0;

protected:
    void Init() override { Listen(); }

private:
    Platform::Subscription click_;
};

// On a client card: selects that client, or asks to unlock it while it is locked.
class ClientClicker : public ClickListener {
public:
    Dovrak::IdleGameEngine::IdleLevelClientType type{};
    void OnClick() override;
};

// On a card of the first choice of a client.
class ClientChooseClicker : public ClickListener {
public:
    Dovrak::IdleGameEngine::IdleLevelClientType clientType{};
    void OnClick() override;
};

// An arrow of the strip: the left one goes to the far end, the right one back to the start.
class ScrollPress : public ClickListener {
public:
    enum class Side { Left, Right };
    Platform::Ref<Platform::ScrollView> scroller;
    Side side = Side::Left;
    void OnClick() override;
};

namespace Client {

// Shows each arrow where it leads somewhere, as the strip moves.
class ScrollView : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<Platform::ScrollView> scroller;
    ObjRef leftArrow, rightArrow;

    void OnDataChanged();
    void Listen();

protected:
    void Init() override { Listen(); }

private:
    Platform::Subscription changed_;
};

}  // namespace Client

// Shows and hides the trainer pop-up's client panel with the trainer's notifications.
class ClientPanelPopUpHandler
    : public PopUpFollower<Dovrak::Engine::Core::Notification::OpenTrainerPopUp,
                           Dovrak::Engine::Core::Notification::CloseTrainerPopUp> {};

// Binds the client panel ("PopUps/Clients") and the first-choice cards.
void BindClientPanel(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& binder,
                     Data::UiElementsHolder& ui);

}  // namespace Brawnex::Scripts::ViewRelated

/*
 * Builds the client panel and turns its presses into notifications. BindClientPanel creates the
 * cards, arrows and pop-up from the layout, registers two controllers with the application and
 * starts the listening; afterwards ClientViewHandler redraws the locked state of the cards when
 * ClientUpdated arrives. A press on a card does not change the level itself but sends the client
 * type as intData, and the arrows move a scroll view whose position in turn decides which arrow is
 * visible.
 */
#include "game/views/ClientViews.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ButtonListen.hpp"
#include "game/views/PopUpViews.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/view/ScrollView.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;
using Dovrak::Utilities::D;
using Idle::IdleLevelClientType;

namespace {

// param lives on the stack, so a handler must read it during Notify and not keep the pointer.
void SendClient(Notification notification, IdleLevelClientType client) {
    Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::intData);
    param.intData.Add(static_cast<std::int32_t>(client));
    if (auto* app = Dovrak::Engine::Core::GameElement::App()) {
        app->Notify(notification, &param);
    }
}

// The cards of the panel, in strip order, by their layout names.
struct Card {
    IdleLevelClientType client;
    const char* name;
};
// The names are path parts under "Content", so they must match the layout.
constexpr Card kCards[] = {{IdleLevelClientType::Male, "Male"},
                           {IdleLevelClientType::Female, "Female"},
                           {IdleLevelClientType::BlackMale, "BlackMale"},
                           {IdleLevelClientType::BlackFemale, "BlackFemale"}};

}  // namespace

// ---------- the cards ----------

Dovrak::Engine::Core::HandlerTable ClientViewHandler::Handlers() const {
    using C = ClientViewHandler;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::ClientUpdated, Handle<&C::OnUpdated>},
    });
    return kRows;
}

// Goes by levels, not cards: a level without a card is skipped, a card without a level keeps its
// state, and of two cards for one client the first is used.
void ClientViewHandler::UpdateClients() {
    auto* app = App();
    Idle::IdleCommonData* idle = app == nullptr ? nullptr : app->GetIdleData();
    if (idle == nullptr) {
        return;
    }
    for (Idle::IdleLevel& level : idle->idleLevels) {
        ClientView* view = nullptr;
        for (ClientView& v : clientView) {
            if (v.clientType == level.playerClientType) {
                view = &v;
                break;
            }
        }
        if (view == nullptr) {
            continue;
        }
        if (level.isLocked) {
            Idle::IdleCurrency cost = level.costToUnlock;
            SetTexts(view->clientPrice, "COST : " + cost.ToShortString("#.##"));
            SetActive(view->clientLocked, true);
            SetActive(view->clientUnlocked, false);
        } else {
            SetActive(view->clientLocked, false);
            SetActive(view->clientUnlocked, true);
        }
    }
}

// ---------- presses ----------

void ClickListener::Listen() {
    ListenToButton(*this, click_, "the client panel's press");
}

// The lock is read at the moment of the press, so a client unlocked since the panel was built is
// selected without rebinding. A client with no level goes out as ClientSelected too.
void ClientClicker::OnClick() {
    auto* app = App();
    Idle::IdleCommonData* idle = app == nullptr ? nullptr : app->GetIdleData();
    const Idle::IdleLevel* level = idle == nullptr ? nullptr : LevelOfClient(*idle, type);
    SendClient(level != nullptr && level->isLocked ? Notification::ClientLockedPressed
                                                   : Notification::ClientSelected,
               type);
}

void ClientChooseClicker::OnClick() {
    SendClient(Notification::ChooseClientInitially, clientType);
}

void ScrollPress::OnClick() {
    Platform::ScrollView* scroll = scroller.Get();
    if (scroll == nullptr) {
        D::LogError("the arrow has no strip to scroll", this);
        return;
    }
    // Only x jumps to an end; y is kept as it was.
    const float x = side == Side::Left ? 1.f : 0.f;
    scroll->SetNormalizedPosition({x, scroll->GetNormalizedPosition().y});
}

namespace Client {

// Without a scroller nothing is subscribed, so Listen can be called again once it is set, as
// BindClientPanel does.
void ScrollView::Listen() {
    Platform::ScrollView* scroll = scroller.Get();
    if (changed_.IsActive() || scroll == nullptr) {
        return;
    }
    const Platform::Ref<ScrollView> self(this);
    changed_ = scroll->AddListener([self](Platform::Vector2) {
        if (self) {
            self->OnDataChanged();
        }
    });
    // Sets the arrows for the starting position, before the strip has moved.
    OnDataChanged();
}

void ScrollView::OnDataChanged() {
    Platform::ScrollView* scroll = scroller.Get();
    if (scroll == nullptr) {
        return;
    }
    const float x = scroll->GetNormalizedPosition().x;
    // The two limits leave a gap: at 0.2 only the left arrow shows, at 0.6 only the right, and
    // from above 0.3 up to 0.5 neither. A left press goes to 1 and so leaves the right arrow.
    SetActive(leftArrow, !(x > 0.3f));
    SetActive(rightArrow, x > 0.5f);
}

}  // namespace Client

// ---------- the pop-up ----------

void BindClientPanel(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b,
                     Data::UiElementsHolder& ui) {
    constexpr std::string_view kRoot = "PopUps/Clients";
    const std::string strip = std::string(kRoot) + "/Panel/Strip";
    auto& popUp = AddView<MiscellaneousPopUpView>(b, kRoot);
    popUp.Bind(b, kRoot);
    ui.clientPanelPopUp = &popUp;
    auto& opener = AddView<ClientPanelPopUpHandler>(b, kRoot);
    opener.popUp = &popUp;
    app.controllers->emplace_back(&opener);

    auto& handler = AddView<ClientViewHandler>(b, strip);
    for (const Card& card : kCards) {
        const std::string path = strip + "/Content/" + card.name;
        ClientView view;
        view.clientType = card.client;
        view.clientObject = b.Object(path);
        view.clientUnlocked = b.Object(path + "/Unlocked");
        view.clientLocked = b.Object(path + "/Locked");
        view.clientPrice = b.Objects({path + "/Locked/Price"});
        // A card missing from the layout gets no clicker but still enters the list.
        if (Platform::SceneObject* object = view.clientObject.Get()) {
            auto& clicker = object->AddComponent<ClientClicker>();
            clicker.type = card.client;
            clicker.Listen();
        }
        handler.clientView.push_back(std::move(view));
    }
    ui.clientViewHandler = &handler;
    app.controllers->emplace_back(&handler);

    ui.trainerScroller = b.Object(strip);
    Platform::SceneObject* stripObject = b.Object(strip).Get();
    // A strip without a scroll view leaves scroll null: the panel is still built, the arrows'
    // visibility stays as it is, and an arrow press logs an error.
    Platform::ScrollView* scroll =
        stripObject == nullptr ? nullptr : stripObject->GetComponent<Platform::ScrollView>();
    auto& arrows = AddView<Client::ScrollView>(b, strip);
    arrows.scroller = scroll;
    arrows.leftArrow = b.Object(std::string(kRoot) + "/Panel/LeftArrow");
    arrows.rightArrow = b.Object(std::string(kRoot) + "/Panel/RightArrow");
    for (const auto& [path, side] : {std::pair{"/Panel/LeftArrow", ScrollPress::Side::Left},
                                     std::pair{"/Panel/RightArrow", ScrollPress::Side::Right}}) {
        if (Platform::SceneObject* arrow = b.Object(std::string(kRoot) + path).Get()) {
            auto& press = arrow->AddComponent<ScrollPress>();
            press.scroller = scroll;
            press.side = side;
            press.Listen();
        }
    }
    // Comes last because Listen updates both arrows at once, so the scroller and the arrow objects
    // must already be set.
    arrows.Listen();
}

}  // namespace Brawnex::Scripts::ViewRelated

/*
 * Fills the accessory cards from the catalogue and the current level's save list, turns presses
 * into notifications, and binds the panel, the badge and the worn objects to the layout. A press
 * changes nothing on its card: it sends the accessory's type to the application, and the status
 * notifications handled here make the views read the save list again. No view keeps a status of
 * its own, so each refresh starts from the save data. Cards and catalogue entries are paired by
 * position alone, so the order in which the cards are bound must be the catalogue's.
 */
#include "game/views/AccessoryViews.hpp"

#include <algorithm>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "game/data/AccessoriesData.hpp"
#include "game/views/ButtonListen.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/SceneObject.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Data::AccessoriesPaymentType;
using Data::AccessoriesType;
using Data::AccessoryMode;
using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;
using Dovrak::Utilities::D;
namespace Idle = Dovrak::IdleGameEngine;

namespace {

// Each accessory's name in the layout and its picture: a colour standing in
// for the image the view data names.
struct Look {
    AccessoriesType type;
    // Serves as the log text and as the last part of the worn object's path in
    // BindAccessoriesInGym, so it must be spelled as in the layout.
    const char* node;
    // SetUp swaps the lowest byte, FF in every row, for 0x50 when it colours the empty picture.
    std::uint32_t color;
};
// A type without a row here keeps whatever colours its card already has and gets no worn object on
// the figure.
constexpr Look kLooks[] = {
    {AccessoriesType::StarterShoes, "StarterShoes", 0xF4F7FBFFu},
    {AccessoriesType::Headband, "Headband", 0x3FA9F5FFu},
    {AccessoriesType::Earphone, "Earphone", 0xF4F7FBFFu},
    {AccessoriesType::HydroSleeve, "HydroSleeve", 0x4FD1E8FFu},
    {AccessoriesType::RunningShoes, "RunningShoes", 0x3DDC84FFu},
    {AccessoriesType::RunningBelt, "RunningBelt", 0xFFB020FFu},
    {AccessoriesType::GymCap, "GymCap", 0xE5484DFFu},
    {AccessoriesType::Gloves, "Gloves", 0x434B57FFu},
    {AccessoriesType::Headphone, "Headphone", 0x8B5CF6FFu},
    {AccessoriesType::Belt, "Belt", 0x8A5A2BFFu},
    {AccessoriesType::Watch, "Watch", 0xF6C343FFu},
    {AccessoriesType::TankTop, "TankTop", 0x22A45DFFu},
    {AccessoriesType::KneeCap, "KneeCap", 0x1C6FB8FFu},
};

// Gives null for a type without a row, so callers must check. A found pointer refers to the
// constant table and stays valid.
const Look* LookOf(AccessoriesType type) {
    const auto* it = std::find_if(std::begin(kLooks), std::end(kLooks),
                                  [type](const Look& l) { return l.type == type; });
    return it == std::end(kLooks) ? nullptr : it;
}

// Falls back to the type's number, so a type missing from the table can still be logged.
std::string NameOf(AccessoriesType type) {
    const Look* look = LookOf(type);
    return look != nullptr ? look->node : std::to_string(static_cast<int>(type));
}

// Asks the application again on each call, so a refresh after a change of client reads the new
// level. Null when the application, its idle data or the level is absent; every caller treats that
// as having no save list.
Idle::IdleLevel* CurrentLevel() {
    auto* app = Dovrak::Engine::Core::GameElement::App();
    auto* idle = app == nullptr ? nullptr : app->GetIdleData();
    return idle == nullptr ? nullptr : idle->GetCurrentLevel();
}

Data::AccessoriesData* Catalogue() {
    auto* app = Dovrak::Engine::Core::GameElement::App();
    return app == nullptr ? nullptr : app->GetAccessoriesData();
}

}  // namespace

// ---------- a press ----------

void AccessoriesButton::Listen() {
    ListenToButton(*this, click_, "the accessory button");
}

// Takes the accessory from the card at the moment of the press, so the button follows whatever
// SetUp last put there.
void AccessoriesButton::OnClick() {
    AccessoryView* card = view.Get();
    // The view is empty until the card's first SetUp; a press before that does nothing.
    if (card == nullptr) {
        return;
    }
    D::Log("Pressed on " + NameOf(card->type), this);
    Notification notification = Notification::None;
    switch (type) {
        case AccessoryButtonType::Claim:
            notification = Notification::ClaimAccessory;
            break;
        case AccessoryButtonType::Equip:
            notification = Notification::EquipAccessory;
            break;
        case AccessoryButtonType::UnEquip:
            notification = Notification::UnEquipAccessory;
            break;
        case AccessoryButtonType::None:
            // Leaves before the notification is sent, so a button without a kind stays silent.
            return;
    }
    // The parameter lives on the stack, so its address is good only for the duration of Notify.
    Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::intData);
    param.intData.Add(static_cast<std::int32_t>(card->type));
    if (auto* app = App()) {
        app->Notify(notification, &param);
    }
}

void TabButton::Listen() {
    ListenToButton(*this, click_, "the accessories tab");
}

// Goes straight to the holder without a notification. The choice lasts until the pop-up is next
// opened, when PrepareAccessoriesTab picks the tab again.
void TabButton::OnClick() {
    if (AccessoriesHolder* h = holder.Get()) {
        h->OpenTab(type);
    }
}

// ---------- a card ----------

void AccessoryView::SetUp(std::size_t index) {
    Data::AccessoriesData* catalogue = Catalogue();
    // Without a catalogue or with an index past its end, the card keeps what it showed before.
    if (catalogue == nullptr || index >= catalogue->accessories.size()) {
        return;
    }
    const Data::Accessory& accessory = catalogue->accessories[index];
    // Must be set before the save list is searched and the look is fetched, since both go by this
    // type.
    type = accessory.type;
    SetText(lockedText, accessory.unlockCondition);
    SetText(header, accessory.name);

    // The last entry of this type in the current client's save list rules the status;
    // the first its price.
    const Idle::AccessorySaveData* first = nullptr;
    const Idle::AccessorySaveData* last = nullptr;
    // For example, with the entries {Locked, 30} and then {Unclaimed, 10} of one type, the card
    // shows Unclaimed and "x30". The pointers reach into the level's own list and are not kept
    // after this call.
    if (Idle::IdleLevel* level = CurrentLevel()) {
        for (const auto& entry : level->accessoriesData) {
            if (entry.type == type) {
                first = first == nullptr ? &entry : first;
                last = &entry;
            }
        }
    }
    // An owned accessory keeps its diamond price in the save list; it is paid, so not shown.
    const AccessoryMode status = last == nullptr ? AccessoryMode::Locked : last->status;
    const bool owned = status == AccessoryMode::NotEquipped || status == AccessoryMode::Equipped;
    // The condition groups as (no entry or owned), and either gives 0, which hides the cost below.
    const std::int32_t remaining = first == nullptr || owned ? 0 : first->remainingPrice;
    SetActive(costValue, remaining != 0);
    if (remaining != 0) {
        SetText(costValue, "x" + std::to_string(remaining));
    }

    // Everything is hidden before the matching status is shown, so objects of the previous status
    // cannot linger. A status without a holder leaves all of them hidden.
    for (const StatusHolder& holder : statusHolders) {
        SetActiveAll(holder.statusObjects, false);
    }
    const auto shown = std::find_if(statusHolders.begin(), statusHolders.end(),
                                    [status](const StatusHolder& h) { return h.status == status; });
    if (shown != statusHolders.end()) {
        SetActiveAll(shown->statusObjects, true);
    }

    if (const Look* look = LookOf(type)) {
        // Keeps the colour and replaces the lowest byte: Headband's 0x3FA9F5FF becomes 0x3FA9F550.
        SetColor(accessoryEmpty, (look->color & 0xFFFFFF00u) | 0x50u);
        SetColor(accessoryFill, look->color);
    }
    // A price type that is neither of these two hides both icons.
    const bool video = accessory.priceType == AccessoriesPaymentType::RVs;
    const bool diamonds = accessory.priceType == AccessoriesPaymentType::Diamonds;
    SetActive(rvImage, video);
    SetActive(diamondImage, diamonds);
    // Only a locked accessory shows progress. The percentage is used as a fraction: 0.4 fills two
    // fifths, and anything above 1 is clamped to a full picture.
    SetFill(accessoryFill, status == AccessoryMode::Locked
                               ? std::clamp(accessory.currentPercentage, 0.0f, 1.0f)
                               : 1.0f);

    const Platform::Ref<AccessoryView> self(this);
    // Each button has a fixed kind whatever the status; BindCard takes each from under its own
    // status object. Buttons missing from the layout are skipped.
    for (auto [button, kind] : {std::pair{claimButton.Get(), AccessoryButtonType::Claim},
                                std::pair{equipButton.Get(), AccessoryButtonType::Equip},
                                std::pair{unequipButton.Get(), AccessoryButtonType::UnEquip}}) {
        if (button != nullptr) {
            button->view = self;
            button->type = kind;
        }
    }
}

// ---------- the panel ----------

Dovrak::Engine::Core::HandlerTable AccessoriesHolder::Handlers() const {
    using C = AccessoriesHolder;
    // Opening picks the tab but does not refill the cards; the two status notifications do that.
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::AccessoriesStatusUpdated, Handle<&C::OnUpdated>},
        {Notification::AccessoryEquipmentStatusUpdated, Handle<&C::OnUpdated>},
        {Notification::OpenAccessoriesPopUp, Handle<&C::OnOpen>},
    });
    return kRows;
}

void AccessoriesHolder::SetUpAccessories() {
    Data::AccessoriesData* catalogue = Catalogue();
    if (catalogue == nullptr) {
        return;
    }
    // Index i pairs a card with a catalogue entry, so one missing card would shift every later
    // card onto the wrong accessory. With 12 cards for 13 entries, no card is touched.
    if (views.size() != catalogue->accessories.size()) {
        D::LogError("Accessory: view count = " + std::to_string(views.size()) +
                        " != data count = " + std::to_string(catalogue->accessories.size()),
                    this);
        return;
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (AccessoryView* card = views[i].Get()) {
            card->SetUp(i);
        }
    }
}

void AccessoriesHolder::PrepareAccessoriesTab() {
    const Idle::IdleLevel* level = CurrentLevel();
    if (level == nullptr) {
        return;
    }
    // The tab follows the level's mode on each opening, so an earlier tab press is not remembered.
    switch (level->mode) {
        case Idle::IdleLevelType::FatBurning:
            OpenTab(TabType::Cardio);
            break;
        case Idle::IdleLevelType::MuscleBuilding:
            OpenTab(TabType::Muscle);
            break;
    }
}

// Both sections are set from the same value, so showing one hides the other.
void AccessoriesHolder::OpenTab(TabType tab) {
    D::Log("Tab clicked = " + std::to_string(static_cast<int>(tab)), this);
    SetActive(cardioSection, tab == TabType::Cardio);
    SetActive(muscleSection, tab == TabType::Muscle);
}

// ---------- on the figure, and the badge ----------

Dovrak::Engine::Core::HandlerTable AccessoriesGameplayView::Handlers() const {
    using C = AccessoriesGameplayView;
    // The figure draws Equipped entries only, so a change among the other statuses needs no
    // redraw.
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::AccessoryEquipmentStatusUpdated, Handle<&C::OnUpdated>},
    });
    return kRows;
}

void AccessoriesGameplayView::UpdateAccessory() {
    const Idle::IdleLevel* level = CurrentLevel();
    if (level == nullptr) {
        return;
    }
    const auto holder = std::find_if(holders.begin(), holders.end(), [level](const auto& h) {
        return h.client == level->playerClientType;
    });
    // A client without a holder leaves the figure as it was.
    if (holder == holders.end()) {
        return;
    }
    // Clears everything first, because the loop below only switches objects on; without this, an
    // accessory taken off or worn by the previous client would stay visible.
    for (const AccessoryObject& object : holder->accessories) {
        SetActiveAll(object.accessory, false);
    }
    for (const auto& entry : level->accessoriesData) {
        if (entry.status != AccessoryMode::Equipped) {
            continue;
        }
        for (const AccessoryObject& object : holder->accessories) {
            if (object.type == entry.type) {
                SetActiveAll(object.accessory, true);
            }
        }
    }
}

Dovrak::Engine::Core::HandlerTable AccessoryNotificationView::Handlers() const {
    using C = AccessoryNotificationView;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::AccessoriesStatusUpdated, Handle<&C::OnUpdated>},
        // A client change brings another save list.
        {Notification::AccessoryEquipmentStatusUpdated, Handle<&C::OnUpdated>},
    });
    return kRows;
}

void AccessoryNotificationView::UpdateNotification() {
    const Idle::IdleLevel* level = CurrentLevel();
    // Testing the level first guards the list access and hides the badge when there is no level.
    // Locked and Equipped entries do not count, so a list of just those keeps it off, while a
    // single NotEquipped entry turns it on.
    const bool waiting = level != nullptr &&
                         std::any_of(level->accessoriesData.begin(), level->accessoriesData.end(),
                                     [](const Idle::AccessorySaveData& entry) {
                                         return entry.status == AccessoryMode::Unclaimed ||
                                                entry.status == AccessoryMode::NotEquipped;
                                     });
    SetActive(notification, waiting);
}

// ---------- binding ----------

namespace {

// Gives an empty reference for a missing object, so a card or tab absent from the layout can be
// bound without a check beforehand.
template <class B>
Platform::Ref<B> AddButton(Platform::SceneObject* object) {
    if (object == nullptr) {
        return {};
    }
    // A button already on the object is kept; otherwise one is added before Listen is called.
    if (object->GetComponent<Platform::Button>() == nullptr) {
        object->AddComponent<Platform::Button>();
    }
    auto& element = object->AddComponent<B>();
    // Connects right away instead of waiting for Init, which calls Listen too.
    element.Listen();
    return Platform::Ref<B>(&element);
}

// Only gathers references below the card's path; texts, colours and the buttons' targets come
// later from SetUp.
AccessoryView& BindCard(const ViewBinder& b, const std::string& path) {
    auto& card = AddView<AccessoryView>(b, path);
    card.header = b.Object(path + "/Header");
    card.accessoryEmpty = b.Object(path + "/Picture/Empty");
    card.accessoryFill = b.Object(path + "/Picture/Fill");
    card.costValue = b.Object(path + "/Cost");
    card.diamondImage = b.Object(path + "/Cost/Diamond");
    card.rvImage = b.Object(path + "/Cost/Video");
    card.lockedText = b.Object(path + "/Locked/Condition");
    for (auto [status, node] : {std::pair{AccessoryMode::Locked, "/Locked"},
                                std::pair{AccessoryMode::Unclaimed, "/Unclaimed"},
                                std::pair{AccessoryMode::NotEquipped, "/NotEquipped"},
                                std::pair{AccessoryMode::Equipped, "/Equipped"}}) {
        // One root object per status, named after it. The condition text and the three buttons lie
        // below these roots.
        card.statusHolders.push_back({status, b.Objects({path + node})});
    }
    card.claimButton = AddButton<AccessoriesButton>(b.Object(path + "/Unclaimed/Claim").Get());
    card.equipButton = AddButton<AccessoriesButton>(b.Object(path + "/NotEquipped/Equip").Get());
    card.unequipButton = AddButton<AccessoriesButton>(b.Object(path + "/Equipped/UnEquip").Get());
    return card;
}

}  // namespace

// Needs the controllers list to exist already, and the catalogue to be loaded: without a catalogue
// the panel is bound with no cards.
void BindAccessories(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b) {
    const std::string pop = "PopUps/Accessories";
    auto& popUp = AddView<MiscellaneousPopUpView>(b, pop);
    popUp.Bind(b, pop);
    auto& opener = AddView<AccessoriesPopUpHandler>(b, pop);
    opener.popUp = &popUp;
    app.controllers->emplace_back(&opener);

    // The cards in catalogue order: each accessory takes the next card of its game's tab.
    auto& holder = AddView<AccessoriesHolder>(b, pop + "/Panel");
    holder.cardioSection = b.Object(pop + "/Panel/Cardio");
    holder.muscleSection = b.Object(pop + "/Panel/Muscle");
    // Each tab numbers its cards from 0. Entries for fat burning, muscle building and fat burning
    // again take Cardio/Card0, Muscle/Card0 and Cardio/Card1.
    int cardio = 0, muscle = 0;
    if (const Data::AccessoriesData* catalogue = app.GetAccessoriesData()) {
        for (const Data::Accessory& accessory : catalogue->accessories) {
            const bool isCardio = accessory.mode == Idle::IdleLevelType::FatBurning;
            const std::string path = pop +
                                     (isCardio ? "/Panel/Cardio/Card" : "/Panel/Muscle/Card") +
                                     std::to_string(isCardio ? cardio++ : muscle++);
            // The counter has already moved on, so later entries keep their own cards. The skipped
            // one leaves fewer views than entries, which SetUpAccessories detects.
            if (b.Root()->Find(path) != nullptr) {
                holder.views.emplace_back(&BindCard(b, path));
            }
        }
    }
    for (auto [node, tab] : {std::pair{"/Panel/CardioTab", TabType::Cardio},
                             std::pair{"/Panel/MuscleTab", TabType::Muscle}}) {
        if (TabButton* tabButton = AddButton<TabButton>(b.Object(pop + node).Get()).Get()) {
            tabButton->holder = &holder;
            tabButton->type = tab;
        }
    }
    app.controllers->emplace_back(&holder);

    BindAccessoriesInGym(app, b, "Gym");
}

void BindAccessoriesInGym(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b,
                          const std::string& gym) {
    auto& badge = AddView<AccessoryNotificationView>(b, gym + "/Accessories");
    badge.notification = b.Object(gym + "/Accessories/Badge");
    app.controllers->emplace_back(&badge);

    // The one gym figure draws every client, so each client's worn objects are the same.
    auto& worn = AddView<AccessoriesGameplayView>(b, gym + "/Client");
    AccessoryHolder figure;
    // Every row of the table gets an entry, so the layout names under Client/Accessories have to
    // follow the table's.
    for (const Look& look : kLooks) {
        figure.accessories.push_back(
            {look.type, b.Objects({gym + "/Client/Accessories/" + look.node})});
    }
    for (auto client :
         {Idle::IdleLevelClientType::Male, Idle::IdleLevelClientType::Female,
          Idle::IdleLevelClientType::BlackMale, Idle::IdleLevelClientType::BlackFemale}) {
        figure.client = client;
        // Stores a copy, so the client must be set before this line. The copies refer to the same
        // scene objects, which is why UpdateAccessory can clear just the current client's holder.
        worn.holders.push_back(figure);
    }
    app.controllers->emplace_back(&worn);
}

}  // namespace Brawnex::Scripts::ViewRelated

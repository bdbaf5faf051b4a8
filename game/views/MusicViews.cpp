/*
 * Builds the music pop-up's cards and turns presses on them into notifications. When the UI is set
 * up, the panel copies the templates, binds a card to each copy and gives it a track type; that
 * type is what later links a card to its track, for presses and for status updates. The cards
 * never change a track's status themselves: a press only sends a request, and the looks follow
 * when UpdateMusicView is announced. BindMusicPanel has to bind the holder and templates before
 * the panel's SetUp can build anything.
 */
#include "game/views/MusicViews.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "game/data/MusicData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ButtonListen.hpp"
#include "game/views/ObjectCopy.hpp"
#include "game/views/PopUpViews.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Scene.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Data::MusicStatus;
using Data::MusicType;
using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;
using Dovrak::Utilities::D;

namespace {

// The picture of each track: its record's colour, standing in for the image
// the image data would give it.
struct Picture {
    MusicType type;
    std::uint32_t color;
};
// A type without a row here keeps the colour its picture already has.
constexpr Picture kPictures[] = {{MusicType::Default, 0xFF8C42FFu},
                                 {MusicType::EDM, 0x8B5CF6FFu},
                                 {MusicType::PowerDrive, 0xE5484DFFu},
                                 {MusicType::Tropical, 0x3DDC84FFu}};

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Null when there is no application, so callers check the result before using it.
Data::MusicData* Tracks() {
    auto* app = Dovrak::Engine::Core::GameElement::App();
    return app == nullptr ? nullptr : app->GetMusicData();
}

}  // namespace

// ---------- a press ----------

void MusicClickable::Listen() {
    ListenToButton(*this, click_, "the music button");
}

// Needs viewHandler, which the card's SetUp fills in: until then a press does nothing, not even
// the scene's own reaction. With the function None, clickAction still runs but no notification
// follows.
void MusicClickable::OnClick() {
    MusicElementViewHandler* card = viewHandler.Get();
    if (card == nullptr) {
        return;
    }
    if (clickAction) {
        clickAction();
    }
    Notification notification = Notification::None;
    switch (clickerFunction) {
        case ClickerFunctionality::Try:
            notification = Notification::TryMusic;
            break;
        case ClickerFunctionality::Claim:
            notification = Notification::ClaimMusic;
            break;
        case ClickerFunctionality::Select:
            notification = Notification::SelectMusic;
            break;
        case ClickerFunctionality::None:
            return;
    }
    // The track's type travels as the integer data. The parameter lives on the stack, so the
    // pointer is good only until this method returns.
    Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::intData);
    param.intData.Add(static_cast<std::int32_t>(card->type));
    if (auto* app = App()) {
        app->Notify(notification, &param);
    }
}

// ---------- a card ----------

void MusicElementViewHandler::SetUp(MusicType musicType) {
    type = musicType;
    for (const Picture& p : kPictures) {
        if (p.type == musicType) {
            SetColor(musicImage, p.color);
        }
    }
    // Without a matching track the name and the status looks stay as they were, but the type is
    // still set and the buttons are still linked below.
    Data::MusicData* tracks = Tracks();
    if (const Data::Music* track = tracks == nullptr ? nullptr : tracks->GetCorrectMusic(type)) {
        SetText(nameText, Upper(track->name));
        SetStatus(track->status);
    }
    // Gives the buttons their way back to this card. The clickables must be listed before SetUp
    // runs, which is why MakeCard comes first.
    const Platform::Ref<MusicElementViewHandler> self(this);
    for (const auto& clickable : clickables) {
        if (MusicClickable* c = clickable.Get()) {
            c->viewHandler = self;
        }
    }
}

// Sets all four parts from one row, so nothing of the former status stays visible. An unknown
// status changes nothing and is logged.
void MusicElementViewHandler::SetStatus(MusicStatus status) {
    // Which of the card's parts each status shows: selected, select, try, try-and-claim.
    struct Looks {
        MusicStatus status;
        bool selected, select, tryIt, tryClaim;
    };
    // The Try button lies inside the try-and-claim panel. While a track is being tried the panel
    // therefore stays on and only Try is hidden, which leaves Claim.
    static constexpr Looks kLooks[] = {
        {MusicStatus::NotAcquired, false, false, true, true},
        {MusicStatus::Trying, false, false, false, true},
        {MusicStatus::Acquired, false, true, false, false},
        {MusicStatus::Selected, true, false, false, false},
    };
    for (const Looks& l : kLooks) {
        if (l.status == status) {
            SetActive(selectedPanel, l.selected);
            SetActive(selectPanel, l.select);
            SetActive(tryButton, l.tryIt);
            SetActive(tryClaimPanel, l.tryClaim);
            return;
        }
    }
    D::LogError("music card: no look for status " + std::to_string(static_cast<int>(status)), this);
}

// ---------- the panel ----------

Dovrak::Engine::Core::HandlerTable MusicViewHandler::Handlers() const {
    using C = MusicViewHandler;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::SetUi, Handle<&C::OnSetUi>},
        {Notification::UpdateMusicView, Handle<&C::OnUpdate>},
    });
    return kRows;
}

namespace {

// The card's objects by the names of the card template, and a button
// (copies are looks only) with its clickable on each of its three buttons.
MusicElementViewHandler& MakeCard(Platform::SceneObject& card) {
    auto& view = card.AddComponent<MusicElementViewHandler>();
    // A missing part gives an empty reference and does not stop the card from being built.
    auto find = [&card](const char* path) -> ObjRef { return card.Find(path); };
    view.nameText = find("Name");
    view.musicImage = find("Picture");
    view.tryClaimPanel = find("TryClaim");
    view.tryButton = find("TryClaim/Try");
    view.selectPanel = find("Select");
    view.selectedPanel = find("Selected");
    for (const auto& [path, function] :
         {std::pair{"TryClaim/Try", ClickerFunctionality::Try},
          std::pair{"TryClaim/Claim", ClickerFunctionality::Claim},
          std::pair{"Select/Button", ClickerFunctionality::Select}}) {
        if (Platform::SceneObject* object = card.Find(path)) {
            // The button has to be there before the clickable listens to it. One that the copy
            // already has is kept, so there are not two on the same object.
            if (object->GetComponent<Platform::Button>() == nullptr) {
                object->AddComponent<Platform::Button>();
            }
            auto& clickable = object->AddComponent<MusicClickable>();
            clickable.clickerFunction = function;
            clickable.Listen();
            view.clickables.emplace_back(&clickable);
        }
    }
    return view;
}

}  // namespace

// Builds the panel from scratch, so it can run again when the tracks have changed. The holder and
// templates are checked before anything is cleared, so a panel with a missing part keeps what it
// shows.
void MusicViewHandler::SetUp() {
    Platform::SceneObject* parent = holder.Get();
    Platform::SceneObject* cardTemplate = viewHandlerTemplate.Get();
    Platform::SceneObject* rowTemplate = rowViewHolder.Get();
    if (parent == nullptr || cardTemplate == nullptr || rowTemplate == nullptr) {
        D::LogError("the music panel misses its holder or a template", this);
        return;
    }
    for (const auto& child : parent->GetChildren()) {
        parent->GetScene().Destroy(*child);
    }
    // The old references go along with the old objects; rowList must also be empty because its
    // size gives the next row's number and position.
    musicViewHandlers.clear();
    rowList.clear();
    Data::MusicData* tracks = Tracks();
    if (tracks == nullptr) {
        return;
    }
    // At least one card a row, whatever the layout says, so the rows are finite.
    const std::size_t perRow = static_cast<std::size_t>(std::max<std::int32_t>(maxInRow, 1));
    const std::size_t n = tracks->musicData.size();
    for (std::size_t k = 0; k < n; ++k) {
        // With five tracks and three to a row, k = 0 and k = 3 open rows, so the track at k = 4
        // lands in the second place of Row1. As k = 0 always opens one, rowList.back() is there
        // for each card.
        if (k % perRow == 0) {
            Platform::SceneObject& row = CopyObject(*rowTemplate, *parent);
            // Copies are switched on here, so the templates themselves can stay hidden.
            row.SetActive(true);
            row.name = "Row" + std::to_string(rowList.size());
            row.rect.x = 0;
            // The size is read before the new row is added, so it is the row's number from 0. With
            // a height of 100 and a gap of 20, the second row starts at 120.
            row.rect.y = static_cast<float>(rowList.size()) * (rowTemplate->rect.height + gap);
            rowList.emplace_back(&row);
        }
        Platform::SceneObject& card = CopyObject(*cardTemplate, *rowList.back().Get());
        card.SetActive(true);
        card.name = "Card" + std::to_string(k);
        // The place within the row sets the offset: with a width of 150 and a gap of 20, the third
        // card starts at 340.
        card.rect.x = static_cast<float>(k % perRow) * (cardTemplate->rect.width + gap);
        card.rect.y = 0;
        MusicElementViewHandler& view = MakeCard(card);
        // Comes after MakeCard, as it writes to the objects and links the buttons bound there.
        view.SetUp(tracks->musicData[k].musicType);
        musicViewHandlers.emplace_back(&view);
    }
}

// Changes only the looks of cards already built. Cards are matched by type and not by position,
// the first match is taken, and a track without a card is passed over; a new track needs SetUp.
void MusicViewHandler::UpdateMusicView() {
    Data::MusicData* tracks = Tracks();
    if (tracks == nullptr) {
        return;
    }
    for (const Data::Music& track : tracks->musicData) {
        for (const auto& ref : musicViewHandlers) {
            if (MusicElementViewHandler* card = ref.Get(); card && card->type == track.musicType) {
                card->SetStatus(track.status);
                break;
            }
        }
    }
}

// ---------- the pop-up ----------

void BindMusicPanel(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b,
                    Data::UiElementsHolder& ui) {
    // The pop-up is made first because the opener on the same object points to it.
    auto& popUp = AddView<MiscellaneousPopUpView>(b, "PopUps/Music");
    popUp.Bind(b, "PopUps/Music");
    ui.musicPopUp = &popUp;
    auto& opener = AddView<MusicPopUpHandler>(b, "PopUps/Music");
    opener.popUp = &popUp;
    app.controllers->emplace_back(&opener);
    auto& panel = AddView<MusicViewHandler>(b, "PopUps/Music/Panel/Tracks");
    // The holder is the Tracks object itself, while the templates lie beside it. They must stay
    // outside, since SetUp destroys the holder's children before it copies the templates.
    panel.holder = b.Object("PopUps/Music/Panel/Tracks");
    panel.viewHandlerTemplate = b.Object("PopUps/Music/Panel/Templates/Card");
    panel.rowViewHolder = b.Object("PopUps/Music/Panel/Templates/Row");
    ui.musicViewHandler = &panel;
    app.controllers->emplace_back(&panel);
}

}  // namespace Brawnex::Scripts::ViewRelated

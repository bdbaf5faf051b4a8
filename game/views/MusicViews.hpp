// The music pop-up: one card per track, laid out in rows of `maxInRow`
// built from the card and row templates when the UI is set up. A card shows
// what the player can do with its track (try and claim, select, or that it
// plays); its buttons send the music controller's notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Controller.hpp"
#include "engine/core/GameElement.hpp"
#include "game/data/Music.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Subscription.hpp"

namespace Dovrak::Engine::Core {
class ApplicationGame;
}
namespace Brawnex::Scripts::Data {
class UiElementsHolder;
}

namespace Brawnex::Scripts::ViewRelated {

class MusicElementViewHandler;

enum class ClickerFunctionality : std::int32_t { None = 0, Try = 1, Claim = 2, Select = 3 };

// On a card's button: a press sends its function's notification for the card's track.
class MusicClickable : public Dovrak::Engine::Core::GameElement {
public:
    ClickerFunctionality clickerFunction = ClickerFunctionality::None;
    std::function<void()> clickAction;  // the scene's own reaction, before the notification
    Platform::Ref<MusicElementViewHandler> viewHandler;

    void OnClick();
    // Listens to the object's button (once).
    void Listen();

protected:
    void Init() override { Listen(); }

private:
    Platform::Subscription click_;
};

class MusicElementViewHandler : public Dovrak::Engine::Core::GameElement {
public:
    Data::MusicType type = Data::MusicType::None;
    ObjRef nameText;
    ObjRef tryClaimPanel, tryButton, selectedPanel, selectPanel;
    ObjRef musicImage;
    std::vector<Platform::Ref<MusicClickable>> clickables;

    void SetUp(Data::MusicType musicType);
    void SetStatus(Data::MusicStatus status);
};

class MusicViewHandler : public Dovrak::Engine::Core::Controller {
public:
    ObjRef viewHandlerTemplate;  // a card
    ObjRef rowViewHolder;        // a row of cards
    std::int32_t maxInRow = 3;
    ObjRef holder;
    std::vector<Platform::Ref<MusicElementViewHandler>> musicViewHandlers;
    ObjRefs rowList;
    float gap = 20;  // between cards and between rows

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void SetUp();
    void UpdateMusicView();

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnSetUi(Param) { SetUp(); }
    void OnUpdate(Param) { UpdateMusicView(); }
};

// Shows and hides the music pop-up with the notifications that open and close it.
class MusicPopUpHandler
    : public PopUpFollower<Dovrak::Engine::Core::Notification::OpenMusicPopUp,
                           Dovrak::Engine::Core::Notification::CloseMusicPopUp> {};

// Binds the music pop-up ("PopUps/Music") and its views.
void BindMusicPanel(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& binder,
                    Data::UiElementsHolder& ui);

}  // namespace Brawnex::Scripts::ViewRelated

// The game's pop-up views. All share one show (backdrop group on, then the
// panel's "out" entrance restarted) and one hide (backdrop off, panel scale 0
// so the next entrance grows it from nothing); each fills in its own texts.
// Only the UI controller calls them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Controller.hpp"
#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::ViewRelated {

// The entrance animation of every game pop-up panel.
inline constexpr std::string_view kEntrance = "out";

class MiscellaneousPopUpView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs bgs;
    ObjRef bg;

    virtual void ShowPopUp();
    virtual void HidePopUp();
    // Backdrop "<path>/Dim", panel "<path>/Panel".
    void Bind(const ViewBinder& binder, std::string_view path);
};

// Shows its pop-up on `Open` and hides it on `Close`, for a pop-up whose
// opening the UI controller only counts (or counts for another view).
template <Dovrak::Engine::Core::Notification Open, Dovrak::Engine::Core::Notification Close>
class PopUpFollower : public Dovrak::Engine::Core::Controller {
public:
    Platform::Ref<MiscellaneousPopUpView> popUp;

    Dovrak::Engine::Core::HandlerTable Handlers() const override {
        using C = PopUpFollower;
        using Dovrak::Engine::Core::Handle;
        static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
            {Open, Handle<&C::OnOpen>},
            {Close, Handle<&C::OnClose>},
        });
        return kRows;
    }

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnOpen(Param) {
        if (MiscellaneousPopUpView* view = popUp.Get()) {
            view->ShowPopUp();
        }
    }
    void OnClose(Param) {
        if (MiscellaneousPopUpView* view = popUp.Get()) {
            view->HidePopUp();
        }
    }
};

// The tapper cool-down offer: the picture of the tapper that cools down.
class CoolDownPopUpView : public MiscellaneousPopUpView {
public:
    ObjRef staminaCoolDown, speedCoolDown, energyCoolDown, powerCoolDown;

    void ShowPopUp() override;
    void Bind(const ViewBinder& binder, std::string_view path);
};

// What was added, in diamonds or popularity.
class DiamondsAddedPopUpView : public MiscellaneousPopUpView {
public:
    bool isPopularity = false;
    ObjRef diamondsAddedText;

    using MiscellaneousPopUpView::ShowPopUp;
    void ShowPopUp(std::string_view amount);
    void Bind(const ViewBinder& binder, std::string_view path);
};

// The not-enough pop-ups: the panel shrinks before the backdrop goes.
class NonEnoughView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs bgs;
    ObjRef bg;

    void ShowPopUp();
    void HidePopUp();
    void Bind(const ViewBinder& binder, std::string_view path);
};

// Two animated parts: the panel and its close button.
class DehydrationPopUpView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs bgs;
    ObjRef popUp;
    ObjRef closeButton;

    void ShowPopUp();
    void HidePopUp();
    void Bind(const ViewBinder& binder, std::string_view path);
};

class RehydrationPopUpView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs bgs;
    ObjRef rehydration;

    void ShowRehydration();
    void HideRehydration();
    void Bind(const ViewBinder& binder, std::string_view path);
};

// What a time travel earned.
class TimeTravelPopUpView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs bgs;
    ObjRef ttPopUp;
    ObjRef staminaEarned;

    void ShowPopUp(std::string_view staminaText);
    void HidePopUp();
    void Bind(const ViewBinder& binder, std::string_view path);
};

// The offer of a time travel: how many seconds and what they would earn.
class TimeTravelTutorialView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs bgs;
    ObjRef bg;
    ObjRef bodyText;
    ObjRef staminaText;
    std::string colorText = "FFD23F";  // hex colour of the seconds

    void ShowPopUp(std::int32_t seconds, std::string_view stamina);
    void HidePopUp();
    void Bind(const ViewBinder& binder, std::string_view path);
};

class SettingsView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs bgs;
    ObjRef settings;

    void ShowSettings();
    void HideSettings();
    void Bind(const ViewBinder& binder, std::string_view path);
};

}  // namespace Brawnex::Scripts::ViewRelated

namespace Brawnex::Scripts::ViewRelated {

// The common parent of the game's pop-up views; the last child draws on top.
class PopUpShowOnTopView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef mainPopUpHolder;

    // Moves `child` (a child of the holder) to the last place.
    void BringForth(Platform::SceneObject& child);
};

}  // namespace Brawnex::Scripts::ViewRelated

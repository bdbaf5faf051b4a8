// Staged screen transitions and the switching between screens.
#include "ui_presets/UiScreenHandler.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "platform/core/Scene.hpp"

namespace Dovrak::UIPresets {

using Engine::Core::Mode;
using Engine::Core::Notification;
using Engine::Core::NotificationParam;

void UiScreen::OpenScreen() {
    ShowHideElements(showOrderElements, ShowHideAction::Show);
}

void UiScreen::CloseScreen() {
    ShowHideElements(hideOrderElements, ShowHideAction::Hide);
}

// Takes the stages by value: the screen's own list is copied and moved on into the routine, so
// later changes to that list don't affect a running transition.
void UiScreen::ShowHideElements(std::vector<UiScreenElements> stages, ShowHideAction action) {
    StartRoutine(StartAction(std::move(stages), action));
}

Platform::Routine UiScreen::StartAction(std::vector<UiScreenElements> stages,
                                        ShowHideAction action) {
    for (const UiScreenElements& stage : stages) {
        for (const UiElement& element : stage.elements) {
            if (element.waitBefore > 0) {
                co_await Platform::WaitForSecondsRealtime{element.waitBefore};
            }
            for (const auto& ref : element.elements) {
                // Resolved only when the object's turn comes, after the earlier waits, so a
                // reference that has become null by then is seen as null.
                Platform::SceneObject* object = ref.Get();
                // An effect word takes precedence over the action: even in a hide transition the
                // object is activated if needed and its animation restarted, not hidden.
                // Activation comes before the restart.
                if (element.hasEffectWord) {
                    if (object != nullptr && !object->IsActiveSelf()) {
                        Engine::Core::Show(object);
                    }
                    if (object != nullptr) {
                        object->GetScene().GetAnimations().Restart(*object, element.effectWord);
                    }
                } else if (action == ShowHideAction::Hide) {
                    Engine::Core::Hide(object);
                } else {
                    Engine::Core::Show(object);
                }
                if (element.waitInBetween > 0) {
                    co_await Platform::WaitForSecondsRealtime{element.waitInBetween};
                }
            }
            if (element.waitAfter > 0) {
                co_await Platform::WaitForSecondsRealtime{element.waitAfter};
            }
        }
    }
    // Reached even when there are no stages, so an empty transition still reports its end. Show
    // and hide send the same payload, the screen type, and the receiver must tell them apart by
    // its own state.
    NotificationParam param(Mode::intData);
    param.intData.Add(static_cast<std::int32_t>(screenType));
    App()->Notify(Notification::TransitionComplete, &param);
}

UiScreen* UiScreenHandler::GetScreen(ScreenType wanted) const {
    for (const auto& ref : screens) {
        if (UiScreen* screen = ref.Get(); screen != nullptr && screen->screenType == wanted) {
            return screen;
        }
    }
    return nullptr;
}

namespace {

// A null parameter, absent data and an empty list all give 0, which is ScreenType::None after the
// cast.
std::int32_t FirstInteger(const NotificationParam* param) {
    return param != nullptr && param->intData.IsPresent() && !param->intData.empty()
               ? param->intData[0]
               : 0;
}

}  // namespace

Engine::Core::HandlerTable UiScreenHandler::Handlers() const {
    using C = UiScreenHandler;
    using Engine::Core::Handle;
    static constexpr auto kRows = Engine::Core::HandlerRows<C>({
        {Notification::ShowScreen, Handle<&C::OnShowScreen>},
        {Notification::HidePopUpScreen, Handle<&C::OnHidePopUpScreen>},
        {Notification::TransitionComplete, Handle<&C::OnTransitionComplete>},
    });
    return kRows;
}

void UiScreenHandler::OnShowScreen(const NotificationParam* param) {
    App()->Notify(Notification::PauseGame);
    screenToShow = static_cast<ScreenType>(FirstInteger(param));
    UiScreen* show = GetScreen(screenToShow);
    if (show == nullptr) {
        Utilities::D::LogError("no screen of the type to show");
        return;
    }
    // A pop-up opens over the current screens, which are neither closed nor hidden. Its type is
    // remembered because the hide notification's parameter is ignored.
    if (show->isPopUp) {
        Engine::Core::Show(popUpPanel.Get());
        currentOpenedPopUp = show->screenType;
        show->OpenScreen();
        return;
    }
    for (const auto& ref : screens) {
        UiScreen* screen = ref.Get();
        if (screen != nullptr && screen->screenType != screenToShow &&
            screen->GetSceneObject().IsActiveSelf()) {
            screenToClose = screen->screenType;
            screen->CloseScreen();
        }
    }
    // Nothing is being closed, so there is no hide transition to wait for and all screen objects
    // are switched off at once, the target's included. This must come before OpenScreen, or it
    // would undo what the show stages turn on.
    if (screenToClose == ScreenType::None && !screens.empty()) {
        for (const auto& ref : screens) {
            if (UiScreen* screen = ref.Get()) {
                Engine::Core::Hide(&screen->GetSceneObject());
            }
        }
    }
    show->OpenScreen();
}

void UiScreenHandler::OnHidePopUpScreen(const NotificationParam*) {
    App()->Notify(Notification::PauseGame);
    // Makes the next completion take the pop-up branch, which also hides the panel and resumes the
    // game; the ordinary close branch does neither.
    isPopUpScreen = true;
    screenToClose = currentOpenedPopUp;
    if (UiScreen* screen = GetScreen(screenToClose)) {
        screen->CloseScreen();
    }
}

void UiScreenHandler::OnTransitionComplete(const NotificationParam* param) {
    auto* app = App();
    const auto done = static_cast<ScreenType>(FirstInteger(param));
    if (isPopUpScreen) {
        if (UiScreen* screen = GetScreen(screenToClose)) {
            Engine::Core::Hide(&screen->GetSceneObject());
        }
        Engine::Core::Hide(popUpPanel.Get());
        screenToClose = ScreenType::None;
        isPopUpScreen = false;
        currentOpenedPopUp = ScreenType::None;
        app->Notify(Notification::ResumeGame);
    } else if (done == screenToShow) {
        screenToShow = ScreenType::None;
        app->Notify(Notification::ResumeGame);
    } else if (done == screenToClose) {
        screenToClose = ScreenType::None;
        if (screenToShow != ScreenType::None) {
            if (UiScreen* screen = GetScreen(screenToShow)) {
                screen->OpenScreen();
            }
        }
    }
}

}  // namespace Dovrak::UIPresets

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
                Platform::SceneObject* object = ref.Get();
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

void UiScreenHandler::OnNotificationReceived(Notification notification,
                                             const NotificationParam* param) {
    auto* app = App();
    auto first = [param]() -> std::int32_t {
        return param != nullptr && param->intData.IsPresent() && !param->intData.empty()
                   ? param->intData[0]
                   : 0;
    };
    switch (notification) {
        case Notification::ShowScreen: {
            app->Notify(Notification::PauseGame);
            screenToShow = static_cast<ScreenType>(first());
            UiScreen* show = GetScreen(screenToShow);
            if (show == nullptr) {
                Utilities::D::LogError("no screen of the type to show");
                return;
            }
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
            if (screenToClose == ScreenType::None && !screens.empty()) {
                for (const auto& ref : screens) {
                    if (UiScreen* screen = ref.Get()) {
                        Engine::Core::Hide(&screen->GetSceneObject());
                    }
                }
            }
            show->OpenScreen();
            break;
        }
        case Notification::HidePopUpScreen:
            app->Notify(Notification::PauseGame);
            isPopUpScreen = true;
            screenToClose = currentOpenedPopUp;
            if (UiScreen* screen = GetScreen(screenToClose)) {
                screen->CloseScreen();
            }
            break;
        case Notification::TransitionComplete: {
            const auto done = static_cast<ScreenType>(first());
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
            break;
        }
        default:
            break;
    }
}

}  // namespace Dovrak::UIPresets

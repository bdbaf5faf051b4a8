// Full screens switched by staged transitions: groups of objects appear or
// disappear one after another with real-time waits between, so a transition
// runs while the game is paused. The handler pauses the game from a
// ShowScreen or HidePopUpScreen until the matching transition completes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Controller.hpp"
#include "engine/core/GameElement.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::UIPresets {

enum class ScreenType : std::int32_t {
    None = 0,
    MainMenu = 1,
    GamePlay = 2,
    LevelFail = 3,
    LevelComplete = 4,
    Shop = 5,
    Settings = 6,
};

enum class ShowHideAction : std::int32_t { Show = 0, Hide = 1 };

struct UiElement {
    float waitBefore = 0;  // real seconds
    float waitInBetween = 0;
    float waitAfter = 0;
    std::vector<Platform::Ref<Platform::SceneObject>> elements;
    bool hasEffectWord = false;
    std::string effectWord;  // the named animation restarted on each object
};

struct UiScreenElements {
    std::vector<UiElement> elements;  // one stage
};

class UiScreen : public Engine::Core::GameElement {
public:
    ScreenType screenType = ScreenType::None;
    std::vector<UiScreenElements> showOrderElements;
    std::vector<UiScreenElements> hideOrderElements;
    bool isPopUp = false;

    void OpenScreen();
    void CloseScreen();
    // Starts one transition and returns at once; its end sends TransitionComplete.
    void ShowHideElements(std::vector<UiScreenElements> stages, ShowHideAction action);

private:
    Platform::Routine StartAction(std::vector<UiScreenElements> stages, ShowHideAction action);
};

class UiScreenHandler : public Engine::Core::Controller {
public:
    UiScreenHandler() { type = Engine::Core::ControllerType::UiScreenController; }

    std::vector<Platform::Ref<UiScreen>> screens;
    ScreenType screenToClose = ScreenType::None;
    ScreenType screenToShow = ScreenType::None;
    Platform::Ref<Platform::SceneObject> popUpPanel;
    bool isPopUpScreen = false;
    ScreenType currentOpenedPopUp = ScreenType::None;

    Engine::Core::HandlerTable Handlers() const override;
    // The first screen of the type, or null.
    UiScreen* GetScreen(ScreenType type) const;

private:
    // The screen type in the first integer (0 without one).
    void OnShowScreen(const Engine::Core::NotificationParam* param);
    void OnHidePopUpScreen(const Engine::Core::NotificationParam*);
    void OnTransitionComplete(const Engine::Core::NotificationParam* param);
};

}  // namespace Dovrak::UIPresets

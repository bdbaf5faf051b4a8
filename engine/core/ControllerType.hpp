// Labels of controllers in the hub's list. Only PauseResumeController and
// ButtonController are ever looked up; the rest document the scene data.
#pragma once

#include <cstdint>

namespace Dovrak::Engine::Core {

enum class ControllerType : std::int32_t {
    None = 0,
    PauseResumeController = 1,
    ButtonController = 2,
    LogicController = 3,
    MainController = 4,
    UiController = 5,
    UiScreenController = 6,
    CameraController = 7,
    SaveLoadController = 8,
    PositionRegistryController = 9,
    AudioController = 10,
    TutorialController = 11,
    PopUpController = 12,
    ToggleHandler = 13,
    AdNetworkController = 14,
    SocialNetworkController = 15,
    PurchaseController = 16,
    HapticFeedbackController = 17,
    AttributionController = 18,
    GameplayController = 19,
};

}  // namespace Dovrak::Engine::Core

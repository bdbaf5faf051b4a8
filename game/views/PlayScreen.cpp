// Until the game's layout and views exist, a plain backdrop with the game's
// name, so the window and screenshots show that the scene runs.
#include "game/views/PlayScreen.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/Image.hpp"

namespace Brawnex::Scripts::ViewRelated {

std::string BuildPlayScreen(Platform::Runtime& /*runtime*/, Platform::Scene& scene) {
    Platform::SceneObject& root = scene.CreateObject("PlayScreen");
    root.rect = {0, 0, Platform::kCanvasWidth, Platform::kCanvasHeight};
    auto& backdrop = root.AddComponent<Platform::Image>();
    backdrop.color = Platform::Color::FromRgba(0x1E2A44FF);
    backdrop.gradientBottom = Platform::Color::FromRgba(0x0B0F1AFF);
    Platform::SceneObject& title = root.CreateChild("Title");
    title.rect = {0, 760, Platform::kCanvasWidth, 200};
    auto& label = title.AddComponent<Platform::TextLabel>();
    label.text = "Brawnex";
    label.fontSize = 120;
    label.bold = true;
    return {};
}

}  // namespace Brawnex::Scripts::ViewRelated

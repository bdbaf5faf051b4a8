// Which view sits on which object of the play screen's layout, and the
// view references the UI elements holder gets. Paths are relative to the
// layout's root; each view's own Bind lists the paths below its object.
#pragma once

#include <filesystem>

namespace Dovrak::Engine::Core {
class ApplicationGame;
}
namespace Platform {
class SceneObject;
}

namespace Brawnex::Scripts::ViewRelated {

// The layout file of the play screen in `assetsFolder` (the build's assets when empty).
std::filesystem::path PlayScreenLayout(const std::filesystem::path& assetsFolder = {});

// Creates the views on the layout under `root`, fills the hub's UI elements
// holder and adds the upgrade buttons' controller to the hub's list. A
// missing object logs the null-object error; the rest is bound all the same.
void BindPlayScreen(Dovrak::Engine::Core::ApplicationGame& app, Platform::SceneObject& root);

// Keeps a layout switch's On / Off looks in step with a settings toggle of the scene.
void BindToggleMirror(Platform::SceneObject& layoutSwitch, Platform::SceneObject& toggle);

}  // namespace Brawnex::Scripts::ViewRelated

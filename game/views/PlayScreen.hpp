// The one place that puts the game's screens onto the main scene: the UI
// layout, its buttons and the views bound to it. The desktop window and the
// screenshot command call it after BuildMainScene and before the first frame.
#pragma once

#include <string>

namespace Platform {
class Runtime;
class Scene;
}  // namespace Platform

namespace Brawnex::Scripts::ViewRelated {

// Returns why the screens could not be built (the game then runs without
// them), or an empty text.
std::string BuildPlayScreen(Platform::Runtime& runtime, Platform::Scene& scene);

}  // namespace Brawnex::Scripts::ViewRelated

// The one place that puts the game's screens onto the main scene: the UI
// layout, its buttons and the views bound to it. The desktop window and the
// screenshot command call it after BuildMainScene and before the first frame.
#pragma once

#include <filesystem>

#include "platform/core/Result.hpp"

namespace Platform {
class Runtime;
class Scene;
}  // namespace Platform

namespace Brawnex::Scripts::ViewRelated {

// Fails, saying why, when the screens could not be built (the game then runs
// without them). The layout is read from `assetsFolder`/ui (the
// build's assets when empty), the folder the scene data came from.
Platform::Result<void> BuildPlayScreen(Platform::Runtime& runtime, Platform::Scene& scene,
                                       const std::filesystem::path& assetsFolder = {});

}  // namespace Brawnex::Scripts::ViewRelated

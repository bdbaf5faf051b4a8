// The muscle-building game's layout, built inside the play screen: its play
// screen (shown in the muscle-building mode), the offer of the muscle game on
// the fat-burning screen, its pop-ups and the last weight loss. Every object
// its views bind is listed in MuscleScreen.cpp.
#pragma once

#include <filesystem>
#include <string>

namespace Dovrak::Engine::Core {
class ApplicationGame;
}
namespace Platform {
class SceneObject;
struct UiLayoutHooks;
}  // namespace Platform

namespace Brawnex::Scripts::ViewRelated {

// The layout file in `assetsFolder` (the build's assets when empty).
std::filesystem::path MuscleScreenLayout(const std::filesystem::path& assetsFolder = {});

// Loads the layout under the play screen's root (its pop-ups, tutorial and
// notice stay drawn above it), gives its buttons their scripts through
// `hooks` and binds its views. Returns why it could not be built, or an empty
// text; the fat-burning screen works either way.
std::string BuildMuscleScreen(Dovrak::Engine::Core::ApplicationGame& app,
                              Platform::SceneObject& playRoot,
                              const std::filesystem::path& assetsFolder,
                              const Platform::UiLayoutHooks& hooks);

// Binds the views to a built muscle layout under `root`, beside the play
// screen under `playRoot`.
void BindMuscleScreen(Dovrak::Engine::Core::ApplicationGame& app, Platform::SceneObject& root,
                      Platform::SceneObject& playRoot);

}  // namespace Brawnex::Scripts::ViewRelated

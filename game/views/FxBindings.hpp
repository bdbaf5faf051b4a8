// Where the screens' effects and hidden gestures sit: the coin burst of a
// collected reward, the heart-rate monitor, the double tap that brings back
// a hidden screen, the cheat presses and the muscle game's repetition meter.
#pragma once

namespace Dovrak::Engine::Core {
class ApplicationGame;
}
namespace Brawnex::Scripts::Data {
class UiElementsHolder;
}

namespace Brawnex::Scripts::ViewRelated {

class ViewBinder;

void BindPlayScreenEffects(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& binder,
                           Data::UiElementsHolder& ui);
void BindMuscleScreenEffects(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& binder,
                             Data::UiElementsHolder& ui);

}  // namespace Brawnex::Scripts::ViewRelated

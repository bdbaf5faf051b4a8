// The badge on the coach's corner: it says a goal waits to be claimed, and
// the first time in a run it also points a hand at the corner.
#pragma once

#include <string>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"

namespace Dovrak::IdleGameEngine {
struct IdleLevel;
}
namespace Brawnex::Scripts::Data {
class UiElementsHolder;
}

namespace Brawnex::Scripts::ViewRelated {

class TrainerNotificationView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef notification;
    ObjRef hand;
    bool isHandShowing = false;
    bool isHandShown = false;

    // Shows the badge while any goal of `level` is complete and unclaimed,
    // hides it otherwise (none without a level).
    void EvaluateNotificationView(const Dovrak::IdleGameEngine::IdleLevel* level);
    void ShowNotification();
    void HideNotification();
    void ResetHandTrainer();
};

// The badge and hand on the coach's corner of the gym at `gym` ("Gym" or
// "Screen/Gym"), handed to the holder as the muscle game's when `muscle`.
void BindTrainerNotification(const ViewBinder& binder, Data::UiElementsHolder& ui,
                             const std::string& gym, bool muscle);

}  // namespace Brawnex::Scripts::ViewRelated

// The objectives pop-up and the tapper presses, bound on the play screen and
// the muscle-building screen.
#pragma once

#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::Data {
class UiElementsHolder;
}

namespace Brawnex::Scripts::ViewRelated {

// The objectives pop-up ("PopUps/Objectives") and the cardio tappers' presses.
void BindObjectivesAndTapperPresses(const ViewBinder& binder, Data::UiElementsHolder& ui);
// The muscle tappers' presses.
void BindMuscleTapperPresses(const ViewBinder& binder);

}  // namespace Brawnex::Scripts::ViewRelated

// Which objects of the play screen the trivia and quote views use.
#pragma once

namespace Brawnex::Scripts::Data {
class UiElementsHolder;
}

namespace Brawnex::Scripts::ViewRelated {

class ViewBinder;

// The trainer / trivia button, the question, prize and larger-prize pop-ups
// and the quotes, bound and handed to the UI elements holder.
void BindTrivia(const ViewBinder& binder, Data::UiElementsHolder& ui);
// The muscle screen's trainer / trivia button (the pop-ups serve both games).
void BindTriviaMuscle(const ViewBinder& binder, Data::UiElementsHolder& ui);

}  // namespace Brawnex::Scripts::ViewRelated

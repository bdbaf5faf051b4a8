// Where the figure's sweat sheen, the gender's exercise holders and the
// body-score panels' client faces sit in the layouts.
#pragma once

#include <string>

namespace Brawnex::Scripts::Data {
class UiElementsHolder;
}

namespace Brawnex::Scripts::ViewRelated {

class ViewBinder;
struct BodyScoreHeader;

void BindFigureLooks(const ViewBinder& binder, Data::UiElementsHolder& ui);
// `panel` ends with "/".
void BindClientIcons(const ViewBinder& binder, const std::string& panel, BodyScoreHeader& header);

}  // namespace Brawnex::Scripts::ViewRelated

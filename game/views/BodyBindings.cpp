#include "game/views/BodyBindings.hpp"

#include "game/data/UiElementsHolder.hpp"
#include "game/views/BodyScoreViews.hpp"
#include "game/views/FigureHandlers.hpp"
#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::ViewRelated {

void BindFigureLooks(const ViewBinder& b, Data::UiElementsHolder& ui) {
    // The clients share one figure, so they share its films too.
    auto& sweat = AddView<PlayerPerspirationHandler>(b, "Gym/Client");
    const ObjRefs films = b.Objects({"Gym/Client/Body/Torso/Sheen", "Gym/Client/Body/Belly/Sheen",
                                     "Gym/Client/Body/Head/Sheen"});
    sweat.malePerspirationMats = films;
    sweat.femalePerspirationMats = films;
    sweat.blackMalePerspirationMats = films;
    sweat.blackFemalePerspirationMats = films;
    ui.perspirationHandler = &sweat;

    // Both genders use the same machines on this screen: no holders to swap yet.
    ui.genderHandler = &AddView<GenderSpecificViewHandler>(b, "Gym");
}

void BindClientIcons(const ViewBinder& b, const std::string& panel, BodyScoreHeader& header) {
    header.maleIcon = b.Object(panel + "MaleIcon");
    header.femaleIcon = b.Object(panel + "FemaleIcon");
    header.blackMaleIcon = b.Object(panel + "BlackMaleIcon");
    header.blackFemaleIcon = b.Object(panel + "BlackFemaleIcon");
}

}  // namespace Brawnex::Scripts::ViewRelated

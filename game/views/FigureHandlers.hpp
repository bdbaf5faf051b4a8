// Looks of the figure that follow the client rather than its shape: the
// sweat sheen, which glistens with the level's perspiration, and the
// exercise holders kept for one player gender.
#pragma once

#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::ViewRelated {

// Each entry is a glossy film over the figure (an image whose alpha is the gloss).
class PlayerPerspirationHandler : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs malePerspirationMats, femalePerspirationMats, blackMalePerspirationMats,
        blackFemalePerspirationMats;

    // The gloss of the current client's films becomes the level's perspiration (0..1).
    void HandlePerspiration();
    // Every client's films dry off.
    void ResetPerspiration();
};

class GenderSpecificViewHandler : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs maleExerciseHolders, femaleExerciseHolders;

    // Shows the holders of the current level's player gender and hides the
    // other's; a level of neither gender changes nothing.
    void SetExerciseHolder();
};

}  // namespace Brawnex::Scripts::ViewRelated

// Copies of a graphic that fly to a target while they fade out, on real
// time (a sped-up game does not rush them). Each copy is destroyed when its
// fade ends.
#pragma once

#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/view/Easing.hpp"

namespace Brawnex::Scripts::ViewRelated {

struct FlyObject {
    ObjRef flyObject;  // the template, usually hidden
    ObjRef startPosition;
    ObjRef endPosition;
    float durationOfFlight = 0.6f;   // seconds
    float durationOfFade = 0.4f;     // seconds
    float delayBeforeFading = 0.2f;  // seconds after the take-off
    Platform::Ease flightEaseMovement = Platform::Ease::OutCubic;
    Platform::Ease flightEaseFade = Platform::Ease::InQuad;
};

class FlyEffectGraphic : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef holderTransform;  // the parent of the copies
    std::vector<FlyObject> objects;

    // One copy of each flier, flying from its start to its end. A flier with a
    // missing template or end is skipped with the null-object error.
    void StartObjectsToFly();
};

}  // namespace Brawnex::Scripts::ViewRelated

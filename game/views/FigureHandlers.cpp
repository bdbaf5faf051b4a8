/*
 * Sets how wet the figure looks and which exercise holders are on show, both read from the current
 * level at the moment of the call. Nothing is remembered between calls, so a caller has to call
 * again after the level's perspiration or player changes. The sheen is chosen by client type and
 * the holders by player type, two separate fields of the level. With no current level, both
 * updates leave the screen as it is.
 */
#include "game/views/FigureHandlers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ApplicationGame.hpp"
#include "game/views/ViewOps.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/view/Image.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;

namespace {

void SetGloss(const ObjRefs& films, float gloss) {
    // The finite test comes first because clamp passes NaN through. So 1.4 becomes 1, while NaN
    // and infinity both become 0.
    gloss = std::clamp(std::isfinite(gloss) ? gloss : 0.0f, 0.0f, 1.0f);
    for (const ObjRef& film : films) {
        Platform::SceneObject* o = film.Get();
        // A film whose object or image is missing is passed over, and the rest of the list still
        // gets the gloss.
        if (auto* image = o == nullptr ? nullptr : o->GetComponent<Platform::Image>()) {
            image->alpha = gloss;
        }
    }
}

}  // namespace

// Writes only the films of the current client type; the other lists keep the gloss they had until
// ResetPerspiration clears them.
void PlayerPerspirationHandler::HandlePerspiration() {
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    switch (level->playerClientType) {
        case Idle::IdleLevelClientType::Male:
            SetGloss(malePerspirationMats, level->playerPerspiration);
            break;
        case Idle::IdleLevelClientType::Female:
            SetGloss(femalePerspirationMats, level->playerPerspiration);
            break;
        case Idle::IdleLevelClientType::BlackMale:
            SetGloss(blackMalePerspirationMats, level->playerPerspiration);
            break;
        case Idle::IdleLevelClientType::BlackFemale:
            SetGloss(blackFemalePerspirationMats, level->playerPerspiration);
            break;
        default:
            break;
    }
}

void PlayerPerspirationHandler::ResetPerspiration() {
    for (const ObjRefs* films : {&malePerspirationMats, &femalePerspirationMats,
                                 &blackMalePerspirationMats, &blackFemalePerspirationMats}) {
        SetGloss(*films, 0);
    }
}

// The other gender's holders are hidden before the matching ones are shown, so the two sets are
// not left active together.
void GenderSpecificViewHandler::SetExerciseHolder() {
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    if (level->playerType == Idle::IdleLevelPlayerType::Male) {
        SetActiveAll(femaleExerciseHolders, false);
        SetActiveAll(maleExerciseHolders, true);
    } else if (level->playerType == Idle::IdleLevelPlayerType::Female) {
        SetActiveAll(maleExerciseHolders, false);
        SetActiveAll(femaleExerciseHolders, true);
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

/*
 * Turns the mass of one muscle group into a blend-shape weight for the client's figure. It looks
 * up the client first and the group within it, then runs the mass through that group's curve and
 * applies the result to its meshes.
 */
#include "game/views/PlayerMuscleView.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ViewRelated {

void PlayerMuscleView::ShowPlayerBody(Dovrak::IdleGameEngine::IdleLevelClientType type, float value,
                                      Dovrak::IdleGameEngine::IdleUnitType unitType) {
    const auto collected =
        std::find_if(playerBodyInfosCollected.begin(), playerBodyInfosCollected.end(),
                     [type](const PlayerMuscleInfoCollected& c) { return c.type == type; });
    if (collected == playerBodyInfosCollected.end()) {
        return;
    }
    const auto info =
        std::find_if(collected->exerciseInfo.begin(), collected->exerciseInfo.end(),
                     [unitType](const PlayerMuscleInfo& i) { return i.exerciseType == unitType; });
    if (info == collected->exerciseInfo.end()) {
        return;
    }
    const float cap = App()->GetIdleData()->maxMuscleIndividualWeight;
    // A cap of 0 would divide by zero: every mass is then at its cap.
    const float c = info->curve.Evaluate(cap > 0 ? value / cap : 1.0f);
    // With a curve that returns its input, a mass of 30 and a cap of 120 give 0.25 and a weight of
    // 25. The clamp holds curves that overshoot 0 or 1.
    const float w = std::clamp(100 * c, 0.0f, 100.0f);
    for (const PlayerMeshInfo& mesh : info->meshInfo) {
        mesh.Apply(w);
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

/*
 * Joins the two configured exercise orders, cardio first, and copies them by position into the
 * exercise slots of each client. The isMatching flag in the level data records the outcome, and
 * the notification follows only if no client had a different slot count.
 */
#include "game/controllers/ExerciseOrderElement.hpp"

#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;

void ExerciseOrderElement::OrderExerciseElements() {
    auto* app = App();
    auto* level = app->GetLevelData();
    auto* idle = app->GetIdleData();
    std::vector<Dovrak::IdleGameEngine::IdleUnitType> order = level->cardioExerciseOrder;
    order.insert(order.end(), level->muscleExerciseOrder.begin(), level->muscleExerciseOrder.end());
    level->isMatching = false;
    for (auto& client : idle->idleLevels) {
        if (order.size() != client.idleInfos.size()) {
            Dovrak::Utilities::D::LogError("Order types (" + std::to_string(order.size()) +
                                               ") is mismatching present info count (" +
                                               std::to_string(client.idleInfos.size()) + ")",
                                           this);
            level->isMatching = false;
            // Stops at the first mismatch without notifying. Clients handled before it keep their
            // newly written types, and later ones are untouched.
            return;
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            client.idleInfos[i].unitType = order[i];
        }
        level->isMatching = true;
    }
    // With no clients at all the loop never runs: isMatching stays false, yet the notification is
    // still sent.
    app->Notify(Notification::ExerciseOrderSet);
}

}  // namespace Brawnex::Scripts::ControllerRelated

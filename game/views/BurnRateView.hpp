// The pounds the client is burning, as measured over the last half minute of
// exercise, on the card of the exercise that runs ("-0.09 lb/min"). Measured,
// not worked out, so it shows what the player's client really loses.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Brawnex::Scripts::ViewRelated {

class BurnRateView : public Dovrak::Engine::Core::GameElement {
public:
    // Each cardio card's burn label, found once when the screen is bound.
    struct BurnLabel {
        Dovrak::IdleGameEngine::IdleUnitType exercise;
        ObjRef label;
    };
    std::vector<BurnLabel> labels;
    float windowSeconds = 30;  // the stretch of exercise measured
    float minimumSeconds = 5;  // measured less than this, it says nothing yet

    void Bind(const ViewBinder& binder);

protected:
    void Update() override;

private:
    void Show();
    std::deque<float> weights_;  // one a second of game time while exercising, oldest first
    float sinceSample_ = 0;
};

}  // namespace Brawnex::Scripts::ViewRelated

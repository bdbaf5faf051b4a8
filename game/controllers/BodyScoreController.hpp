// Derives the client's body figures (body fat, BMI, visceral fat, the muscle
// scores and the body scores) from weight and muscle, every second and at
// every start of a game.
#pragma once

#include "engine/core/Controller.hpp"

namespace Dovrak::IdleGameEngine {
struct BodyScoreDataInfo;
}

namespace Brawnex::Scripts::ControllerRelated {

class BodyScoreController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    void SetUpBodyScores();

    // The first band whose input interval holds x strictly inside; 0 when none does.
    static std::size_t Lookup(const Dovrak::IdleGameEngine::BodyScoreDataInfo& record, float x);

private:
    void OnBodyMayChange(const Dovrak::Engine::Core::NotificationParam*);
};

}  // namespace Brawnex::Scripts::ControllerRelated

// Turns frames into SecondTick: once per second of real time, whatever the
// game's time scale. The excess over a second is dropped, so ticks come every
// second plus up to one frame.
#pragma once

#include "engine/core/Controller.hpp"

namespace Dovrak::IdleGameEngine {

class Ticker : public Engine::Core::Controller {
public:
    Engine::Core::HandlerTable Handlers() const override;

    float currentSecondFraction = 0;

private:
    void OnUpdate(const Engine::Core::NotificationParam*);
};

}  // namespace Dovrak::IdleGameEngine

// Turns frames into SecondTick: once per second of real time, whatever the
// game's time scale. The excess over a second is dropped, so ticks come every
// second plus up to one frame.
#pragma once

#include "engine/core/Controller.hpp"

namespace Dovrak::IdleGameEngine {

class Ticker : public Engine::Core::Controller {
public:
    void OnNotificationReceived(Engine::Core::Notification notification,
                                const Engine::Core::NotificationParam* param) override;

    float currentSecondFraction = 0;
};

}  // namespace Dovrak::IdleGameEngine

/*
 * Adds up unscaled frame time on each Update and sends SecondTick once the sum exceeds one second;
 * a single frame of 3.5 seconds still sends only one tick.
 */
#include "idle_engine/Ticker.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "platform/core/Time.hpp"

namespace Dovrak::IdleGameEngine {

using Engine::Core::Notification;

void Ticker::OnNotificationReceived(Notification notification,
                                    const Engine::Core::NotificationParam* /*param*/) {
    if (notification != Notification::Update) {
        return;
    }
    currentSecondFraction += GetTime().unscaledDeltaTime;
    if (currentSecondFraction > 1.0f) {
        currentSecondFraction = 0;
        App()->Notify(Notification::SecondTick);
    }
}

}  // namespace Dovrak::IdleGameEngine

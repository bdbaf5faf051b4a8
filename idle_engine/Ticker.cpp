/*
 * Adds up unscaled frame times on each Update notification and sends SecondTick through the
 * application when the sum passes one second.
 */
#include "idle_engine/Ticker.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "platform/core/Time.hpp"

namespace Dovrak::IdleGameEngine {

using Engine::Core::Notification;

Engine::Core::HandlerTable Ticker::Handlers() const {
    using Engine::Core::Handle;
    static constexpr auto kRows = Engine::Core::HandlerRows<Ticker>({
        {Notification::Update, Handle<&Ticker::OnUpdate>},
    });
    return kRows;
}

void Ticker::OnUpdate(const Engine::Core::NotificationParam*) {
    currentSecondFraction += GetTime().unscaledDeltaTime;
    // Frames of 0.3 s tick at the fourth (1.2), and one 3 s frame still gives a single tick.
    if (currentSecondFraction > 1.0f) {
        currentSecondFraction = 0;
        App()->Notify(Notification::SecondTick);
    }
}

}  // namespace Dovrak::IdleGameEngine

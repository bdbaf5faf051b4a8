/*
 * Turns each pulse into an event for a listener, a list or both, and formats events as text.
 */
#include "platform/core/audio/Haptics.hpp"

#include <cstdio>

namespace Platform {

std::string Describe(const HapticEvent& event) {
    char text[96];
    std::snprintf(text, sizeof text, " strength=%.2f %dms", static_cast<double>(event.strength),
                  event.milliseconds);
    return "haptic " + event.kind + text;
}

void RecordingHaptics::Rumble(std::string_view kind, float strength, int milliseconds) {
    HapticEvent event{std::string(kind), strength, milliseconds};
    // The listener goes first, because keeping the event moves its contents away.
    if (listener_) {
        listener_(event);
    }
    if (keep_) {
        events_.push_back(std::move(event));
    }
}

}  // namespace Platform

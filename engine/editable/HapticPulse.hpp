// The vibration kinds of the haptic notifications and how each one feels:
// a strength and a duration, tuned by the designers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Dovrak::Engine::Editable {

enum class HapticKind : std::int32_t {
    Selection = 0,
    LightImpact = 1,
    MediumImpact = 2,
    HeavyImpact = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    SoftImpact = 7,
    RigidImpact = 8,
    // A plain vibration of the platform, outside the nine kinds.
    Vibration = 9
};
inline constexpr std::size_t kHapticKindCount = 10;

// The names of the kinds in the tuning file and in logs, by number.
inline constexpr std::array<std::string_view, kHapticKindCount> kHapticKindNames = {
    "selection", "light",   "medium", "heavy", "success",
    "warning",   "failure", "soft",   "rigid", "vibration"};

constexpr std::string_view HapticKindName(HapticKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < kHapticKindCount ? kHapticKindNames[index] : std::string_view("unknown");
}

struct HapticPulse {
    float strength = 0.5f;  // 0 to 1
    int milliseconds = 20;  // above 0
};

using HapticPulses = std::array<HapticPulse, kHapticKindCount>;

}  // namespace Dovrak::Engine::Editable

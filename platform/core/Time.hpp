// The runtime's view of time for one frame. Deltas are float seconds, as the
// game's timers count in float; totals are double so long runs keep precision.
#pragma once

#include <cstdint>

namespace Platform {

struct Time {
    // Game time of this frame: the real frame time, clamped to maximumDeltaTime,
    // times timeScale. Inside a fixed step it is fixedDeltaTime.
    float deltaTime = 0;
    // Real time of this frame, never scaled or clamped (only negative input is dropped).
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0;          // game seconds since the runtime started
    double unscaledTime = 0;  // real seconds since the runtime started
    double fixedTime = 0;     // game seconds covered by fixed steps
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace Platform

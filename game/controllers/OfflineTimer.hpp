// The clock of the time away: stamps the local time into the level every
// second of play and, when play resumes, measures how long the player was gone.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class OfflineTimer : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    // The return from the background measures the absence, unless it is the
    // return from a rewarded video.
    void OnApplicationPause(bool isPaused) override;

    // Measures the absence of the current level and sends OfflineSecondsSet.
    void SetOfflineTime();
    void SetOfflineTotalSeconds();
    // Stamps now into the current level's lastDateTime.
    void CheckAndStoreOfflineTime();
    // Whole seconds since `dateTime`; 0 when below the minimum, in the future
    // or not a date (logged).
    std::int32_t EvaluateOfflineTime(std::string_view dateTime) const;

private:
    void OnSecondTick(const Dovrak::Engine::Core::NotificationParam*);
    void OnEvaluateOfflineTimer(const Dovrak::Engine::Core::NotificationParam*);
};

}  // namespace Brawnex::Scripts::ControllerRelated

// The objective clocks of every client: they count down each second of play,
// take the time away off at the start of a run, and ask for a new set of
// objectives when one runs out.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class TimerController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // Once per run: subtracts the absence from every client's clock, drawing
    // a new set where it ran out, and starts the clocks not yet set.
    void HandleUpdateMissionForEachClient();
    // One second off every running clock.
    void HandleSecondPassedOnAllObjectives();
    // Whole seconds since `lastObjectiveTime`; 0, logged, for a clock moved
    // back or a text that is not a date.
    std::int32_t SecondsAway(const std::string& lastObjectiveTime) const;

private:
    void OnRemoteConfigSet(const Dovrak::Engine::Core::NotificationParam*);
    void OnSecondTick(const Dovrak::Engine::Core::NotificationParam*);

    void SendSetObjectives(std::int32_t levelIndex);
};

}  // namespace Brawnex::Scripts::ControllerRelated

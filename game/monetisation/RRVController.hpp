// The floating rewarded offer's cycle: the wait before it appears, its
// crossing, the tap that opens the offer, and the boost that runs once it is
// claimed. It keeps no state of its own: the cycle lives in the level data
// (none of it saved, so every run starts without an offer) and the table in
// RRVData.
#pragma once

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class RRVController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // The next wait: `rrvIntervalSecondsFixed` when above 0, else uniform in
    // [`rrvIntervalSeconds1`, `rrvIntervalSeconds2`]; kept in `rrvIntervalSeconds`.
    std::int32_t DrawWait();

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnSecondTick(Param);
    void OnRRVPrepare(Param);
    void OnRRVClicked(Param);
    void OnRRVMissed(Param);
    void OnRRVViewPrepared(Param);
    void OnRRVClosePopUp(Param);
    void OnRRVClaimed(Param);
    void OnCompleteRRV(Param);
    void OnResetRRV(Param);
    void OnDisableRRV(Param);
    void OnEnableRRV(Param);

    // The guided start of the current level is over: the sequential tutorials
    // on fat-burning levels, the muscle introduction on muscle-building ones.
    bool IsGuidedStartOver() const;
    // Ends any boost and starts the wait for the next appearance.
    void CompleteAndPrepare();
};

}  // namespace Brawnex::Scripts::ControllerRelated

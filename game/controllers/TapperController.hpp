// Keeps the supply of taps and the cool-down of every tapper of every client:
// taps use it up, it refills each second, an empty tapper cools down on real
// time, and the stored date texts carry both across the time the app was closed.
#pragma once

#include "engine/core/Controller.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Dovrak::IdleGameEngine {
struct TapperData;
}

namespace Brawnex::Scripts::ControllerRelated {

class TapperController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // Each acts on the current client's tapper of its type (nothing when the
    // client has none) and then sends UpdateTappersView.
    // Full: back to maxTaps, not cooling.
    void ResetSpeedTapper();
    void ResetStaminaTapper();
    void ResetEnergyTapper();
    void ResetPowerTapper();
    // Partial: back to partialTapStart × maxTaps, truncated, not cooling.
    void ResetSpeedTapperPartial();
    void ResetStaminaTapperPartial();
    void ResetEnergyTapperPartial();
    void ResetPowerTapperPartial();
    // Stamina, energy, power and speed, in this order.
    void ResetAllTappers();
    // A full reset of every tapper whose permanent purchase is owned.
    void HandlePerpetualActivation();

    // Every client's tappers: refill by one second (SecondTick), cool down by
    // the frame's real time (Update), catch up with the time since the stored
    // dates (start of a game). Each sends UpdateTappersView once at its end.
    void UpdateTapperPerSecond();
    void UpdateTappers();
    void OnLevelChanged();

private:
    using TapperType = Dovrak::IdleGameEngine::TapperType;
    using TapperData = Dovrak::IdleGameEngine::TapperData;
    using Param = const Dovrak::Engine::Core::NotificationParam*;

    void OnSecondTick(Param) { UpdateTapperPerSecond(); }
    void OnUpdate(Param) { UpdateTappers(); }
    void OnPlayOrLevelChanged(Param) { OnLevelChanged(); }
    void OnRestorePurchaseSuccessful(Param) { HandlePerpetualActivation(); }
    void OnStaminaTapperTapped(Param);
    void OnEnergyTapperTapped(Param);
    void OnSpeedTapperTapped(Param);
    // The tapper type in the first integer.
    void OnTapperCoolDownPrepare(Param param);
    void OnTapperCoolDownComplete(Param);

    TapperData* CurrentTapper(TapperType tapperType) const;
    bool IsPerpetual(TapperType tapperType) const;
    void FullReset(TapperData& tapper) const;
    void PartialReset(TapperData& tapper) const;
    void ResetCurrent(TapperType tapperType, bool full);
    // A tap on a tapper whose supply is held full resets it instead.
    void Tap(TapperType tapperType, bool heldFull);
    void ConsumeTap(TapperType tapperType);
    void CatchUp(TapperData& tapper) const;
};

}  // namespace Brawnex::Scripts::ControllerRelated

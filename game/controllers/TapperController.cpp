/*
 * Works on each client's TapperData records in place, inside the shared idle data, with the limits
 * and rates taken from the level data. A tap goes through Tap to ConsumeTap, which lowers the
 * supply and starts a cool-down once it is nearly empty. From then on two passes share the work by
 * `isCoolingDown`: the second tick refills tappers that are not cooling, the frame update advances
 * those that are. CatchUp makes up for the time between the stored dates and now when play starts
 * or the level changes, so every path that changes a supply or a cool-down also writes the date
 * that belongs to it.
 */
#include "game/controllers/TapperController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::DateTimeUtility;

namespace {

// Used for log text only. A value outside the listed types gives its number, so a bad saved type
// still shows up readably in the log.
std::string NameOf(Idle::TapperType type) {
    switch (type) {
        case Idle::TapperType::None:
            return "None";
        case Idle::TapperType::Speed:
            return "Speed";
        case Idle::TapperType::Stamina:
            return "Stamina";
        case Idle::TapperType::Energy:
            return "Energy";
        case Idle::TapperType::Power:
            return "Power";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// Seconds since a stored date. A clock set back counts as no time passed, as
// it does for the time away: a supply or a cool-down never runs backwards.
std::int32_t SecondsSince(const std::string& dateText, Idle::TapperType type) {
    const std::int32_t seconds = DateTimeUtility::EvaluateSeconds(dateText);
    if (seconds < 0) {
        // Widened to 64 bits before the sign is turned: the lowest 32-bit value has no positive
        // counterpart in 32 bits.
        Platform::Log::Warning("the clock is " + std::to_string(-std::int64_t{seconds}) +
                               " s behind the last change of the " + NameOf(type) +
                               " tapper; counting no time since it");
        return 0;
    }
    return seconds;
}

}  // namespace

Dovrak::Engine::Core::HandlerTable TapperController::Handlers() const {
    using C = TapperController;
    using N = Notification;
    using Dovrak::Engine::Core::Handle;
    // PlayGame and LevelChanged share one handler, so the catch-up may run twice in a row. That
    // does no harm, because CatchUp moves the dates forward and the second run finds almost no
    // time to count.
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {N::SecondTick, Handle<&C::OnSecondTick>},
        {N::Update, Handle<&C::OnUpdate>},
        {N::PlayGame, Handle<&C::OnPlayOrLevelChanged>},
        {N::LevelChanged, Handle<&C::OnPlayOrLevelChanged>},
        {N::RestorePurchaseSuccessful, Handle<&C::OnRestorePurchaseSuccessful>},
        {N::StaminaTapperTapped, Handle<&C::OnStaminaTapperTapped>},
        {N::EnergyTapperTapped, Handle<&C::OnEnergyTapperTapped>},
        {N::SpeedTapperTapped, Handle<&C::OnSpeedTapperTapped>},
        {N::TapperCoolDownPrepare, Handle<&C::OnTapperCoolDownPrepare>},
        {N::TapperCoolDownComplete, Handle<&C::OnTapperCoolDownComplete>},
    });
    return kRows;
}

void TapperController::OnStaminaTapperTapped(Param) {
    auto* data = App()->GetLevelData();
    // The permanent purchase and the unlimited bonus have the same effect here: the tap refills
    // the tapper instead of using it up.
    Tap(TapperType::Stamina, data->IsStaminaTapperPerpetual() || data->isUnlimitedTapper);
}

void TapperController::OnEnergyTapperTapped(Param) {
    auto* data = App()->GetLevelData();
    Tap(TapperType::Energy, data->IsEnergyTapperPerpetual() || data->isUnlimitedTapper);
}

void TapperController::OnSpeedTapperTapped(Param) {
    // The game speed only rises while the client exercises, so only then does
    // a tap cost anything. The daily unlimited bonus does not cover these two.
    auto* app = App();
    auto* data = app->GetLevelData();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    if (!app->GetIdleData()->isExercising || level == nullptr) {
        return;
    }
    // One button serves two tappers, and the mode of the current client decides which one pays. In
    // a mode other than these two the tap costs nothing.
    if (level->mode == Idle::IdleLevelType::FatBurning) {
        Tap(TapperType::Speed, data->IsSpeedTapperPerpetual());
    } else if (level->mode == Idle::IdleLevelType::MuscleBuilding) {
        Tap(TapperType::Power, data->IsPowerTapperPerpetual());
    }
}

void TapperController::OnTapperCoolDownPrepare(Param param) {
    if (param == nullptr || param->intData.empty()) {
        Dovrak::Utilities::D::LogError("TapperCoolDownPrepare without a tapper type", this);
        return;
    }
    // Remembered in the level data because TapperCoolDownComplete reads the type from there and
    // not from its own parameter. It has to be stored before the view is told to prepare.
    App()->GetLevelData()->coolDownTapper = static_cast<TapperType>(param->intData[0]);
    App()->Notify(Notification::PrepareCoolDownView);
}

void TapperController::OnTapperCoolDownComplete(Param) {
    // Ends the cool-down with a full supply, unlike one that runs out by itself in UpdateTappers
    // or CatchUp, which gives only the partial one.
    ResetCurrent(App()->GetLevelData()->coolDownTapper, true);
}

void TapperController::ResetSpeedTapper() {
    ResetCurrent(TapperType::Speed, true);
}
void TapperController::ResetStaminaTapper() {
    ResetCurrent(TapperType::Stamina, true);
}
void TapperController::ResetEnergyTapper() {
    ResetCurrent(TapperType::Energy, true);
}
void TapperController::ResetPowerTapper() {
    ResetCurrent(TapperType::Power, true);
}
void TapperController::ResetSpeedTapperPartial() {
    ResetCurrent(TapperType::Speed, false);
}
void TapperController::ResetStaminaTapperPartial() {
    ResetCurrent(TapperType::Stamina, false);
}
void TapperController::ResetEnergyTapperPartial() {
    ResetCurrent(TapperType::Energy, false);
}
void TapperController::ResetPowerTapperPartial() {
    ResetCurrent(TapperType::Power, false);
}

// Each call sends its own UpdateTappersView, so listeners hear four of them, the first while the
// other tappers still hold their old values.
void TapperController::ResetAllTappers() {
    ResetStaminaTapper();
    ResetEnergyTapper();
    ResetPowerTapper();
    ResetSpeedTapper();
}

// Reaches the current client's tappers only. Those of the other clients are filled by the next
// second tick or frame, as both passes test IsPerpetual for every tapper.
void TapperController::HandlePerpetualActivation() {
    auto* data = App()->GetLevelData();
    if (data->IsStaminaTapperPerpetual()) {
        ResetStaminaTapper();
    }
    if (data->IsSpeedTapperPerpetual()) {
        ResetSpeedTapper();
    }
    if (data->IsEnergyTapperPerpetual()) {
        ResetEnergyTapper();
    }
    if (data->IsPowerTapperPerpetual()) {
        ResetPowerTapper();
    }
}

void TapperController::UpdateTapperPerSecond() {
    auto* app = App();
    auto* data = app->GetLevelData();
    const std::string now = DateTimeUtility::NowText();
    const auto maxTaps = static_cast<float>(data->maxTaps);
    for (Idle::IdleLevel& level : app->GetIdleData()->idleLevels) {
        for (TapperData& tapper : level.tapperData) {
            // Tested before the cooling check, so a tapper bought while it cools down leaves the
            // cool-down here.
            if (IsPerpetual(tapper.tapperType)) {
                FullReset(tapper);
                continue;
            }
            // A cooling tapper gains no taps by the second. UpdateTappers alone brings it back
            // during play.
            if (tapper.isCoolingDown) {
                continue;
            }
            // The last step stops at a full supply.
            if (tapper.tapperValue < maxTaps) {
                // The rate is chosen by the supply before the step. With a limit of 50, a maximum
                // of 100 and rates of 1 and 0.5, a supply of 49.5 goes to 50.5, then to 51; 99.8
                // goes to 100.
                tapper.tapperValue = std::min(
                    tapper.tapperValue + (tapper.tapperValue < static_cast<float>(data->midTapLimit)
                                              ? data->incrementOfTapPerSecond
                                              : data->incrementOfTapPerSecondMid),
                    maxTaps);
            }
            // Stamped at a full supply too. Otherwise the date would stay at the moment the tapper
            // became full, and the next catch-up would count seconds that were already played.
            tapper.lastTapperUpdateDT = now;
        }
    }
    app->Notify(Notification::UpdateTappersView);
}

void TapperController::UpdateTappers() {
    auto* app = App();
    auto* data = app->GetLevelData();
    // Real seconds: the raised game speed must not shorten a cool-down.
    const float realSeconds = GetTime().unscaledDeltaTime;
    // Kept between frames, so stamping the tappers every frame allocates nothing.
    thread_local std::string now;
    // The text outlives the call, so it must be emptied first, or this frame would stamp the date
    // of an earlier one.
    now.clear();
    for (Idle::IdleLevel& level : app->GetIdleData()->idleLevels) {
        for (TapperData& tapper : level.tapperData) {
            if (IsPerpetual(tapper.tapperType)) {
                FullReset(tapper);
                continue;
            }
            if (!tapper.isCoolingDown) {
                continue;
            }
            // The date is made for the first cooling tapper and shared by the rest, so a frame in
            // which none cools down builds no text here.
            if (now.empty()) {
                now = DateTimeUtility::NowText();
            }
            tapper.tapperCoolDownValue += realSeconds;
            // Ends only past the limit, while CatchUp ends at the limit itself. With 60 seconds to
            // refill, a value of exactly 60 waits one more frame here.
            if (tapper.tapperCoolDownValue > data->secondsToRefill) {
                PartialReset(tapper);
            }
            // Also written when the cool-down has just ended. That is harmless, since this date is
            // read only while the tapper cools down and ConsumeTap writes it anew when the next
            // one starts.
            tapper.lastCoolDownUpdateDT = now;
        }
    }
    app->Notify(Notification::UpdateTappersView);
}

void TapperController::OnLevelChanged() {
    auto* app = App();
    for (Idle::IdleLevel& level : app->GetIdleData()->idleLevels) {
        for (TapperData& tapper : level.tapperData) {
            if (IsPerpetual(tapper.tapperType)) {
                FullReset(tapper);
                continue;
            }
            CatchUp(tapper);
        }
    }
    app->Notify(Notification::UpdateTappersView);
}

// Three cases: a tapper never stamped starts full, a cooling one gets the absence added to its
// cool-down, and any other gets it as refill. The caller handles perpetual tappers beforehand.
void TapperController::CatchUp(TapperData& tapper) const {
    auto* data = App()->GetLevelData();
    const auto maxTaps = static_cast<float>(data->maxTaps);
    const std::string now = DateTimeUtility::NowText();
    if (tapper.lastTapperUpdateDT.empty()) {
        Dovrak::Utilities::D::Log(
            "Tapper value of " + NameOf(tapper.tapperType) + " is " + std::to_string(data->maxTaps),
            this);
        tapper.tapperValue = maxTaps;
        tapper.tapperCoolDownValue = 0;
        tapper.isCoolingDown = false;
    } else if (tapper.isCoolingDown) {
        tapper.tapperCoolDownValue +=
            static_cast<float>(SecondsSince(tapper.lastCoolDownUpdateDT, tapper.tapperType));
        if (tapper.tapperCoolDownValue < data->secondsToRefill) {
            // The time up to now is counted: stamp it, so a second start of a
            // game before the next frame does not count the absence again.
            tapper.lastCoolDownUpdateDT = now;
            // Leaves before the lines at the end: the supply has not changed, and its date is not
            // needed until the cool-down is over.
            return;
        }
        // Time left over after the cool-down is not turned into taps. With 60 seconds to refill,
        // 50 already counted and 3600 away, the sum of 3650 gives the partial supply and no more.
        PartialReset(tapper);
    } else {
        // The base rate for the whole absence, also above midTapLimit.
        tapper.tapperValue +=
            data->incrementOfTapPerSecond *
            static_cast<float>(SecondsSince(tapper.lastTapperUpdateDT, tapper.tapperType));
    }
    // Needed even without an absence: a saved supply may lie above `maxTaps` when that value has
    // since been lowered.
    tapper.tapperValue = std::min(tapper.tapperValue, maxTaps);
    tapper.lastTapperUpdateDT = now;
}

// The result points at the stored record, so changes through it are changes to the game data. It
// is null when the client has no tapper of this type, and callers must test for that.
Idle::TapperData* TapperController::CurrentTapper(TapperType tapperType) const {
    auto* app = App();
    return app->GetIdleData()->GetTapperData(app->GetLevelData()->CurrentLevel(), tapperType);
}

bool TapperController::IsPerpetual(TapperType tapperType) const {
    auto* data = App()->GetLevelData();
    switch (tapperType) {
        case TapperType::Speed:
            return data->IsSpeedTapperPerpetual();
        case TapperType::Stamina:
            return data->IsStaminaTapperPerpetual();
        case TapperType::Energy:
            return data->IsEnergyTapperPerpetual();
        case TapperType::Power:
            return data->IsPowerTapperPerpetual();
        case TapperType::None:
            break;
    }
    return false;
}

// Leaves `lastCoolDownUpdateDT` alone, because it means nothing once `isCoolingDown` is false.
void TapperController::FullReset(TapperData& tapper) const {
    tapper.isCoolingDown = false;
    tapper.tapperCoolDownValue = 0;
    tapper.tapperValue = static_cast<float>(App()->GetLevelData()->maxTaps);
    tapper.lastTapperUpdateDT = DateTimeUtility::NowText();
}

void TapperController::PartialReset(TapperData& tapper) const {
    auto* data = App()->GetLevelData();
    tapper.isCoolingDown = false;
    tapper.tapperCoolDownValue = 0;
    // In float, as authored: 0.7 of 100 gives 70, not 69.
    tapper.tapperValue = std::trunc(data->partialTapStart * static_cast<float>(data->maxTaps));
    tapper.lastTapperUpdateDT = DateTimeUtility::NowText();
}

void TapperController::ResetCurrent(TapperType tapperType, bool full) {
    if (TapperData* tapper = CurrentTapper(tapperType)) {
        if (full) {
            FullReset(*tapper);
        } else {
            PartialReset(*tapper);
        }
    }
    // Sent even when no tapper was found, so a caller can count on one view update per call.
    App()->Notify(Notification::UpdateTappersView);
}

void TapperController::Tap(TapperType tapperType, bool heldFull) {
    if (heldFull) {
        // Going through the full reset also ends a cool-down that was running when the purchase or
        // bonus took effect.
        ResetCurrent(tapperType, true);
    } else {
        ConsumeTap(tapperType);
    }
}

void TapperController::ConsumeTap(TapperType tapperType) {
    // Taps are never refused: the view hides a cooling tapper and the boost
    // does not depend on the supply.
    if (TapperData* tapper = CurrentTapper(tapperType)) {
        const std::string now = DateTimeUtility::NowText();
        tapper->tapperValue -= 1;
        tapper->lastTapperUpdateDT = now;
        // Refilling leaves fractions, so the test is for less than half a tap and not for zero. A
        // supply of 1.4 drops to 0.4 and starts the cool-down; 1.5 drops to 0.5 and does not. A
        // tap on a tapper already cooling passes this test again and starts its cool-down over.
        if (tapper->tapperValue < 0.5f) {
            tapper->isCoolingDown = true;
            tapper->lastCoolDownUpdateDT = now;
            tapper->tapperCoolDownValue = 0;
        }
    }
    App()->Notify(Notification::UpdateTappersView);
}

}  // namespace Brawnex::Scripts::ControllerRelated

/*
 * Moves an offer from wait to tap to boost through flags and countdowns in the shared level data,
 * advanced by SecondTick. OnRRVPrepare draws the coming offer into `nextRRV` and starts the wait;
 * when that runs out, the tick makes it `currentRRV` and announces the crossing. A tap loads
 * `currentRRVTimer`, and a claim sets `isRRVOn`, which lets the tick count that timer down. The
 * handlers reach each other through notifications rather than direct calls.
 */
#include "game/monetisation/RRVController.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GuidedStart.hpp"
#include "game/monetisation/RRVData.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;
using Dovrak::Utilities::D;
namespace Data = Brawnex::Scripts::Data;
namespace Idle = Dovrak::IdleGameEngine;

Dovrak::Engine::Core::HandlerTable RRVController::Handlers() const {
    using C = RRVController;
    using N = Notification;
    // Some of these notifications are sent by this class itself, such as CompleteRRV and
    // RRVPrepare. Without its row, that step of the cycle would not come back here.
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {N::SecondTick, Handle<&C::OnSecondTick>},
        {N::RRVPrepare, Handle<&C::OnRRVPrepare>},
        {N::RRVClicked, Handle<&C::OnRRVClicked>},
        {N::RRVMissed, Handle<&C::OnRRVMissed>},
        {N::RRVClosePopUp, Handle<&C::OnRRVClosePopUp>},
        {N::RRVClaimed, Handle<&C::OnRRVClaimed>},
        {N::RRVViewPrepared, Handle<&C::OnRRVViewPrepared>},
        {N::CompleteRRV, Handle<&C::OnCompleteRRV>},
        {N::ResetRRV, Handle<&C::OnResetRRV>},
        {N::DisableRRV, Handle<&C::OnDisableRRV>},
        {N::EnableRRV, Handle<&C::OnEnableRRV>},
    });
    return kRows;
}

std::int32_t RRVController::DrawWait() {
    auto* data = App()->GetLevelData();
    if (data->rrvIntervalSecondsFixed > 0) {
        data->rrvIntervalSeconds = data->rrvIntervalSecondsFixed;
    } else {
        const std::int32_t low = data->rrvIntervalSeconds1;
        // Bounds in the wrong order collapse to the first: 60 and 40 give Range(60, 61), hence 60.
        // With 60 and 90 the call is Range(60, 91), and the check on the maximum keeps the added 1
        // from overflowing.
        const std::int32_t high = std::max(low, data->rrvIntervalSeconds2);
        // Both bounds may be drawn.
        const std::int32_t end = high < std::numeric_limits<std::int32_t>::max() ? high + 1 : high;
        data->rrvIntervalSeconds = GetRuntime().GetRandom().Range(low, end);
    }
    return data->rrvIntervalSeconds;
}

bool RRVController::IsGuidedStartOver() const {
    // The namespace has to be written out, as the bare name would find this member instead of the
    // free function.
    return ControllerRelated::IsGuidedStartOver(*App());
}

void RRVController::CompleteAndPrepare() {
    App()->Notify(Notification::CompleteRRV);
    App()->Notify(Notification::RRVPrepare);
}

void RRVController::OnSecondTick(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    if (data->disableRRV) {
        return;
    }
    if (data->isWaitRRVTimeRunning) {
        data->currentRRVWaitTimer -= 1;
        // The wait ends below 0, not at 0, so a wait of 3 goes 2, 1, 0, -1 and ends on the fourth
        // tick.
        if (data->currentRRVWaitTimer < 0) {
            data->currentRRV = data->nextRRV;
            data->currentRRVWaitTimer = DrawWait();
            // Cleared before any RRVPrepare is sent, because OnRRVPrepare returns at once while a
            // wait is marked as running.
            data->isWaitRRVTimeRunning = false;
            if (data->currentRRV == Data::RRVType::None) {
                // Nothing was drawn (logged then): this appearance is skipped.
                CompleteAndPrepare();
            } else if (IsGuidedStartOver()) {
                app->Notify(Notification::RRVStartMoving);
            } else {
                CompleteAndPrepare();
            }
        }
    }
    if (data->isRRVOn) {
        // The same extra tick as for the wait: a boost of 2 seconds goes 1, 0 and ends on the
        // third tick. The timer stands still until the claim, so time spent in the pop-up is not
        // taken from the boost.
        if (data->currentRRVTimer <= 0) {
            data->isRRVOn = false;
            CompleteAndPrepare();
        } else {
            data->currentRRVTimer -= 1;
        }
    }
    // The first appearance of a run, and the next after an untapped crossing.
    if (data->IsSequentialTutorialsOver() && data->currentRRVTimer <= 0 &&
        !data->isWaitRRVTimeRunning && !data->isRRVClicked) {
        CompleteAndPrepare();
    }
    app->Notify(Notification::UpdateRRVView);
}

void RRVController::OnRRVPrepare(Param) {
    auto* data = App()->GetLevelData();
    if (data->isWaitRRVTimeRunning) {
        return;
    }
    // `currentRRV` keeps the previous type during the wait, which is how the draw below knows what
    // not to repeat.
    data->currentRRVWaitTimer = DrawWait();
    data->isWaitRRVTimeRunning = true;
    data->isRRVClicked = false;
    Data::RRVData* rrvData = App()->GetRRVData();
    data->nextRRV = rrvData != nullptr ? rrvData->GetNextRRV() : Data::RRVType::None;
    // Looked up after GetNextRRV, which writes the drawn amount and duration into this entry.
    // Without a table or an entry the level data gets a default record.
    const Data::RRV* entry = rrvData != nullptr ? rrvData->GetCorrectRRV(data->nextRRV) : nullptr;
    data->currentRRVValues = entry != nullptr ? *entry : Data::RRV{};
    data->currentRRVValue = data->currentRRVValues.value;
}

void RRVController::OnRRVClicked(Param) {
    auto* data = App()->GetLevelData();
    Data::RRVData* rrvData = App()->GetRRVData();
    const Data::RRV* entry =
        rrvData != nullptr ? rrvData->GetCorrectRRV(data->currentRRV) : nullptr;
    if (entry == nullptr) {
        D::LogWarning("a tap on the floating offer, but no offer of type " +
                          std::to_string(static_cast<std::int32_t>(data->currentRRV)) +
                          " is authored; ignored",
                      this);
        return;
    }
    // Set again from `currentRRV`, since a wait started during the crossing has already put the
    // next offer's values here.
    data->currentRRVValues = *entry;
    // With a value of 5 and 120 seconds, a Stamina offer shows 120 and a TimeTravel offer shows 5.
    data->currentRRVValue = Data::IsTimedRRV(entry->type) ? entry->seconds : entry->value;
    data->currentRRVTimer = entry->seconds;
    // Stops a wait that began while the offer was still crossing, so no other offer appears over
    // the opened one.
    data->isWaitRRVTimeRunning = false;
    data->isRRVClicked = true;
    App()->Notify(Notification::RRVPrepareView);
}

void RRVController::OnRRVMissed(Param) {
    if (App()->GetLevelData()->isRRVClicked) {
        return;
    }
    D::Log("RRV MISSED", this);
    App()->Notify(Notification::RRVPrepare);
}

void RRVController::OnRRVViewPrepared(Param) {
    App()->Notify(Notification::RRVOpenPopUp);
}

void RRVController::OnRRVClosePopUp(Param) {
    // Closed without a claim: the offer was declined.
    if (!App()->GetLevelData()->isRRVOn) {
        App()->Notify(Notification::RRVPrepare);
    }
}

void RRVController::OnRRVClaimed(Param) {
    // Must come before RRVClosePopUp, whose handler would otherwise take the claim for a refusal
    // and prepare the next offer.
    App()->GetLevelData()->isRRVOn = true;
    App()->Notify(Notification::RRVClosePopUp);
    App()->Notify(Notification::UpdateRRVView);
}

void RRVController::OnCompleteRRV(Param) {
    App()->GetLevelData()->isRRVOn = false;
    App()->Notify(Notification::UpdateRRVView);
}

void RRVController::OnResetRRV(Param) {
    auto* data = App()->GetLevelData();
    App()->Notify(Notification::CompleteRRV);
    // With None as the current type, the next draw leaves no type out.
    data->currentRRV = Data::RRVType::None;
    data->nextRRV = Data::RRVType::None;
    // A wait still running would make OnRRVPrepare return early and keep the old countdown.
    data->isWaitRRVTimeRunning = false;
    data->currentRRVValues = Data::RRV{};
    App()->Notify(Notification::RRVPrepare);
}

void RRVController::OnDisableRRV(Param) {
    // The tick returns early while this is set, so the wait and a running boost both freeze and
    // later go on from the same count. The other handlers still respond.
    App()->GetLevelData()->disableRRV = true;
}

void RRVController::OnEnableRRV(Param) {
    App()->GetLevelData()->disableRRV = false;
}

}  // namespace Brawnex::Scripts::ControllerRelated

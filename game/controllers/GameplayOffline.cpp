// The time away: a share of the missed production, the weight put back on and
// the gauge that recovered, and the two options that raise the credit.
#include <algorithm>
#include <cmath>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GameplayController.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleLevelType;

namespace {

// A fixed ceiling of the scale, not the client's own heaviest weight.
constexpr float kHeaviestWeight = 500;
constexpr float kFullGauge = Idle::IdleLevel::kFullGauge;

}  // namespace

// OfflineTimer::SetOfflineTotalSeconds writes lastDateTimeSeconds before it sends the notification
// handled here, so the value is fresh. The comparison is strict: with a minimum of 60, an absence
// of 60 seconds brings nothing and one of 61 is paid.
void GameplayController::OnOfflineSecondsSet(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    const auto away = static_cast<float>(level->lastDateTimeSeconds);
    if (away > static_cast<float>(data->minimumOfflineSeconds)) {
        // Read before any gain is applied, because the analytics payload reports this weight next
        // to the new one.
        const float weight = level->weightOfPlayer;
        GainOfflineStamina(away);
        GainOfflineWeight(weight, away);
        GainOfflineHydration(away);
        // Sent last, when the three calls above have filled the level data with the credit, the
        // weight and the gauge of this absence.
        app->Notify(Notification::ShowOfflineTimer);
    }
}

void GameplayController::OnOfflineRVComplete(Param) {
    // The plain share was already credited on return, so only the missing half is added here.
    RaiseOfflineCredit(App()->GetLevelData()->stamina150);
}

void GameplayController::OnOfflineDiamondsPressed(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    // The cost is compared before anything changes, so a refusal leaves diamonds and credit as
    // they were and the subtraction below cannot go under zero.
    if (data->Diamonds() < data->offlineDiamondCost) {
        app->Notify(Notification::NotEnoughDiamondsShow);
        return;
    }
    data->SetDiamonds(data->Diamonds() - data->offlineDiamondCost);
    IdleCurrency price = data->offlineDiamondCost;
    NotificationParam spend(Mode::stringData);
    spend.stringData.Add(price.ToShortString("#.##"));
    spend.stringData.Add("Offline 200% earning");
    app->Notify(Notification::HardCurrencyAnalytics, &spend);
    app->Notify(Notification::DiamondsChanged);
    RaiseOfflineCredit(data->stamina200);
}

// Adds `extra` on top of what GainOfflineStamina paid, so it must be the difference to the raised
// total and not the total itself. Without a currency nothing is added, yet the pop-ups still
// close.
void GameplayController::RaiseOfflineCredit(const IdleCurrency& extra) {
    auto* app = App();
    if (IdleCurrency* currency = Currency()) {
        *currency = *currency + extra;
    }
    app->Notify(Notification::OfflineClosed);
    app->Notify(Notification::CloseAllPopUp);
    app->Notify(Notification::ShowStaminaAnimation);
}

void GameplayController::GainOfflineStamina(float timeElapsedOffline) {
    auto* data = App()->GetLevelData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    // The rate of the currency credited: energy is paid from the energy rate.
    const IdleCurrency* rate = Rate();
    // Time beyond the maximum earns nothing: with a maximum of 7200, an absence of 10000 seconds
    // counts as 7200.
    const float credited = std::min(timeElapsedOffline, data->maximumOfflineSeconds);
    // The percentage becomes a factor: a rate of 2 per second over 7200 seconds at 50 percent
    // gives 7200. With no rate the credit is zero, and so are the two extras derived from it.
    const IdleCurrency credit =
        rate != nullptr ? *rate * credited * (data->maximumOfflineStaminaPercentage * 0.01f)
                        : IdleCurrency();
    data->staminaOffline = credit;
    if (IdleCurrency* currency = Currency()) {
        *currency = *currency + credit;
    }
    // Both fields hold differences, since the credit itself is already paid. For a credit of 1000
    // they are 500 and 1000, which bring the totals to 1500 and 2000.
    data->stamina150 = credit * 150 * 0.01f - credit;
    data->stamina200 = credit * 200 * 0.01f - credit;
}

// The band and the new weight come from the level's own weight; the parameter serves only as the
// "before" value in the payload.
void GameplayController::GainOfflineWeight(float weightOfPlayer, float timeElapsedOffline) {
    auto* app = App();
    auto* data = app->GetLevelData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    // These levels gain no weight while away. The flag is cleared so that a true left by an
    // earlier absence does not stay.
    if (level->mode == IdleLevelType::MuscleBuilding || data->IsWeightLossPerpetual()) {
        data->isWeightAffectedOffline = false;
        return;
    }
    float gain = 0;
    const auto& rows = data->offlineWeightInfo;
    // The lower limit belongs to the band and the upper one does not, so with bands 100 to 150 and
    // 150 to 200 a weight of 150 falls in the second. The first match wins, and a weight outside
    // the table gains nothing.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
        return r.limitIntervalL <= level->weightOfPlayer &&
               level->weightOfPlayer < r.limitIntervalU;
    });
    // A band with no length of time would divide by zero; it adds nothing.
    if (row != rows.end() && row->timeInSeconds > 0) {
        // The gain grows in proportion to time, parts of a period included: at 2 per 3600 seconds,
        // 7200 seconds add 4 and 1800 add 1.
        gain = timeElapsedOffline / row->timeInSeconds * row->weightGainValue;
    }
    data->actualWeightGained = gain;
    data->isWeightAffectedOffline = gain >= app->GetIdleData()->weightLossQuantum;
    NotificationParam payload(Mode::floatData);
    payload.floatData.Add(weightOfPlayer);
    // Stops at the ceiling: 498 plus a gain of 5 becomes 500. The payload order is weight before,
    // weight after, gain.
    level->weightOfPlayer = std::min(level->weightOfPlayer + gain, kHeaviestWeight);
    payload.floatData.Add(level->weightOfPlayer);
    payload.floatData.Add(gain);
    WaitAndSendOfflineAnalytics(payload);
}

void GameplayController::GainOfflineHydration(float timeElapsedOffline) {
    auto* data = App()->GetLevelData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    float* gauge = level->Gauge();
    if (gauge == nullptr) {
        return;
    }
    // A gauge saved out of its range is read back within it.
    data->lastDehydration = static_cast<std::int32_t>(Idle::IdleLevel::WithinGauge(*gauge));
    // Whole points, and a long absence cannot overflow the integer on its way to the cap.
    const double recovered = std::trunc(static_cast<double>(timeElapsedOffline) / 60.0 *
                                        static_cast<double>(data->dehydrationGainPerMinuteOffline));
    // Example: a gauge of 40 and 0.5 points per minute over 150 seconds recover 1.25, cut to 1, so
    // the gauge becomes 41. A negative rate counts as zero and cannot drain the gauge.
    data->currentDehydration = static_cast<std::int32_t>(
        std::min(static_cast<double>(data->lastDehydration) + std::max(recovered, 0.0),
                 static_cast<double>(kFullGauge)));
    *gauge = static_cast<float>(data->currentDehydration);
}

void GameplayController::WaitAndSendOfflineAnalytics(
    const NotificationParam& weightGainedOfflineParam) {
    StartRoutine(SendOfflineAnalyticsAfterWait(weightGainedOfflineParam));
}

// The payload is taken by value on purpose: the caller's local is gone by the time the wait ends,
// while a parameter held in the coroutine lives on. The controller itself is not copied and must
// still exist on resumption.
Platform::Routine GameplayController::SendOfflineAnalyticsAfterWait(NotificationParam payload) {
    co_await Platform::WaitForSeconds{1.0f};
    App()->Notify(Notification::OfflineWeightAnalytics, &payload);
}

}  // namespace Brawnex::Scripts::ControllerRelated

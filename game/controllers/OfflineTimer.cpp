/*
 * Keeps a time stamp in the current level fresh while play runs, and turns the gap since that
 * stamp into lastDateTimeSeconds on resume or on EvaluateOfflineTimer. The level data's
 * canEvaluateOfflineTimer gates both the tick and the measurement. The order matters: the gap has
 * to be read before CheckAndStoreOfflineTime overwrites the stamp it is measured from.
 */
#include "game/controllers/OfflineTimer.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::IdleGameEngine::DateTimeUtility;
using Dovrak::Utilities::D;

Dovrak::Engine::Core::HandlerTable OfflineTimer::Handlers() const {
    using C = OfflineTimer;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::SecondTick, Handle<&C::OnSecondTick>},
        {Notification::EvaluateOfflineTimer, Handle<&C::OnEvaluateOfflineTimer>},
    });
    return kRows;
}

void OfflineTimer::OnSecondTick(const NotificationParam*) {
    if (App()->GetLevelData()->canEvaluateOfflineTimer) {
        CheckAndStoreOfflineTime();
    }
}

void OfflineTimer::OnEvaluateOfflineTimer(const NotificationParam*) {
    D::Log("Evaluate offline timer", this);
    SetOfflineTime();
}

void OfflineTimer::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        return;
    }
    auto* data = App()->GetLevelData();
    // The flag covers one resume only: it is cleared here, so the next return to the foreground is
    // measured again.
    if (data->isAppBackFromRewardAd) {
        data->isAppBackFromRewardAd = false;
        return;
    }
    SetOfflineTime();
}

void OfflineTimer::SetOfflineTime() {
    auto* data = App()->GetLevelData();
    D::Log("Set offline time", this);
    D::Log(std::string(" Can evaluate? ") + (data->canEvaluateOfflineTimer ? "True" : "False"),
           this);
    // While this is off the tick does not stamp either, so the old lastDateTime stays and a later
    // measurement counts from it.
    if (!data->canEvaluateOfflineTimer) {
        return;
    }
    const auto* level = App()->GetIdleData()->GetCurrentLevel();
    // A level without a stamp has nothing to measure from; it gets its first one below and no
    // OfflineSecondsSet goes out.
    if (level != nullptr && level->hasOfflineTimerValue) {
        D::Log("Setting offline time", this);
        SetOfflineTotalSeconds();
    } else {
        D::Log("No Offline time. Setting now.", this);
    }
    // Measured once: the stamp now starts the next absence, so a second trip to
    // the background before the next tick cannot credit the same time again.
    CheckAndStoreOfflineTime();
}

void OfflineTimer::SetOfflineTotalSeconds() {
    auto* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    // Stored before the notification so that its handlers can read it; a result of 0 is stored and
    // announced too.
    level->lastDateTimeSeconds = EvaluateOfflineTime(level->lastDateTime);
    App()->Notify(Notification::OfflineSecondsSet);
}

std::int32_t OfflineTimer::EvaluateOfflineTime(std::string_view dateTime) const {
    const std::int32_t seconds = DateTimeUtility::EvaluateSeconds(dateTime);
    // Also a clock moved back: time in the future is no absence.
    return seconds < App()->GetLevelData()->minimumOfflineSeconds ? 0 : seconds;
}

void OfflineTimer::CheckAndStoreOfflineTime() {
    auto* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    // Set together with the stamp, since SetOfflineTime takes it as proof that lastDateTime holds
    // one.
    level->hasOfflineTimerValue = true;
    level->lastDateTime = DateTimeUtility::NowText();
    App()->Notify(Notification::CoinsCollected);
}

}  // namespace Brawnex::Scripts::ControllerRelated

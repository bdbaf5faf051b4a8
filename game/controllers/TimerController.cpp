/*
 * Runs one objective countdown per client, kept in the client's own level record as the seconds
 * remaining, a date stamp and a flag that the clock has started. RemoteConfigSet settles the time
 * since the stamps, and from then on each SecondTick takes one second off and renews the stamp. A
 * clock that runs out is not refilled here: SetObjectives goes out with the client's index, and
 * its receivers do the rest. Both passes end with a single ObjectiveClockUpdated for all clients.
 */
#include "game/controllers/TimerController.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::IdleGameEngine::DateTimeUtility;
using Dovrak::Utilities::D;

Dovrak::Engine::Core::HandlerTable TimerController::Handlers() const {
    using C = TimerController;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::RemoteConfigSet, Handle<&C::OnRemoteConfigSet>},
        {Notification::SecondTick, Handle<&C::OnSecondTick>},
    });
    return kRows;
}

// The remote configuration sends this after it has written its values into the level data, so
// objectives drawn from here on meet the tuned values.
void TimerController::OnRemoteConfigSet(const NotificationParam*) {
    HandleUpdateMissionForEachClient();
}

void TimerController::OnSecondTick(const NotificationParam*) {
    App()->GetLevelData()->DataChanged();
    HandleSecondPassedOnAllObjectives();
}

void TimerController::SendSetObjectives(std::int32_t levelIndex) {
    NotificationParam param(Mode::intData);
    // The parameter lives on this stack frame, so a receiver must copy the index and not keep the
    // pointer.
    param.intData.Add(levelIndex);
    App()->Notify(Notification::SetObjectives, &param);
}

std::int32_t TimerController::SecondsAway(const std::string& lastObjectiveTime) const {
    // Tested before any arithmetic, so a damaged or empty stamp costs the player nothing and
    // leaves a trace in the log.
    if (!DateTimeUtility::ParseDateText(lastObjectiveTime)) {
        D::LogError("objective clock stamped \"" + lastObjectiveTime +
                        "\", which is not a date; counting no time away",
                    this);
        return 0;
    }
    const std::int32_t seconds = DateTimeUtility::EvaluateSeconds(lastObjectiveTime);
    if (seconds < 0) {
        // Adding a negative absence would lengthen the clock past its total.
        D::LogWarning("objective clock stamped " + std::to_string(-seconds) +
                          " s in the future (the clock was moved back); counting no time away",
                      this);
        return 0;
    }
    return seconds;
}

void TimerController::HandleUpdateMissionForEachClient() {
    auto* idle = App()->GetIdleData();
    // By index, looking the level up again: a draw sends notifications.
    for (std::size_t i = 0; i < idle->idleLevels.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (idle->idleLevels[i].isObjectiveTimerSet) {
            const std::int32_t elapsed = SecondsAway(idle->idleLevels[i].lastObjectiveTime);
            // With 600 seconds left, an absence of 200 leaves 400. An absence of exactly 600
            // counts as run out and draws a new set.
            if (elapsed < idle->idleLevels[i].secondsRemainingForObjectives) {
                idle->idleLevels[i].secondsRemainingForObjectives -= elapsed;
                // Measured once: a save before the next tick would otherwise
                // keep the old stamp, and the next run take the same absence off again.
                idle->idleLevels[i].lastObjectiveTime = DateTimeUtility::NowText();
            } else {
                SendSetObjectives(index);
            }
        } else {
            SendSetObjectives(index);
            // The size is tested again because the handlers of the notification just sent may have
            // changed the list. The flag is set after the draw, and from then on the second tick
            // counts this clock.
            if (i < idle->idleLevels.size()) {
                idle->idleLevels[i].isObjectiveTimerSet = true;
            }
        }
    }
    App()->Notify(Notification::ObjectiveClockUpdated);
}

void TimerController::HandleSecondPassedOnAllObjectives() {
    auto* idle = App()->GetIdleData();
    for (std::size_t i = 0; i < idle->idleLevels.size(); ++i) {
        auto& level = idle->idleLevels[i];
        // A clock not started yet is left to HandleUpdateMissionForEachClient, which draws its
        // first set.
        if (!level.isObjectiveTimerSet) {
            continue;
        }
        // Stamped every second, so whenever the game is saved the next run measures its absence
        // from the last second played.
        level.lastObjectiveTime = DateTimeUtility::NowText();
        level.secondsRemainingForObjectives -= 1;
        // At or below 0: a clock saved at 0 or below (or shortened by the
        // tuning) must still run out rather than count down for ever.
        if (level.secondsRemainingForObjectives <= 0) {
            // `level` must not be used after this call: the handlers may change the list and leave
            // the reference dangling. The next round looks its level up by index.
            SendSetObjectives(static_cast<std::int32_t>(i));
        }
    }
    App()->Notify(Notification::ObjectiveClockUpdated);
}

}  // namespace Brawnex::Scripts::ControllerRelated

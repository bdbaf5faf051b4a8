/*
 * Draws a set of missions for a client, watches them once a second and pays those that are
 * claimed. A draw filters the catalogue by the client's mode and unlocked units, shuffles what is
 * left and gives each objective a reward kind and amount. An objective then moves from Incomplete
 * to Complete on a tick and to Claimed on payment, and the payment code relies on that order to
 * pay once. A claim passes its mission id and amount through the level data, because a rewarded
 * video may play between the press and the payment.
 */
#include "game/controllers/ObjectiveController.hpp"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/ObjectiveData.hpp"
#include "game/data/RewardEnums.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Runtime.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Data::MissionActionType;
using Data::MissionType;
using Data::ObjectiveRewardType;
using Data::ObjectiveStatus;
using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::Utilities::D;
namespace Idle = Dovrak::IdleGameEngine;

namespace {

// The sign is tested before the cast, since -1 as an unsigned value would be a huge position. The
// result points into idleLevels, so it must not be kept once that list may have changed size.
Idle::IdleLevel* LevelAt(std::int32_t index) {
    auto& levels = Dovrak::Engine::Core::GameElement::App()->GetIdleData()->idleLevels;
    return index >= 0 && static_cast<std::size_t>(index) < levels.size()
               ? &levels[static_cast<std::size_t>(index)]
               : nullptr;
}

// The first integers of a param, when it carries at least `count`.
bool HasIntegers(const NotificationParam* param, std::size_t count) {
    return param != nullptr && param->intData.IsPresent() && param->intData.size() >= count;
}

// The body score missions are judged only for these two player types; for the rest,
// IsMissionComplete reports them as not done.
bool IsClientBody(const Idle::IdleLevel& level) {
    return level.playerType == Idle::IdleLevelPlayerType::Male ||
           level.playerType == Idle::IdleLevelPlayerType::Female;
}

}  // namespace

Dovrak::Engine::Core::HandlerTable ObjectiveController::Handlers() const {
    using C = ObjectiveController;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::SecondTick, Handle<&C::OnSecondTick>},
        {Notification::ModeChanged, Handle<&C::OnModeChanged>},
        {Notification::LevelChanged, Handle<&C::OnLevelChanged>},
        {Notification::SetObjectives, Handle<&C::OnSetObjectives>},
        {Notification::RefreshObjectives, Handle<&C::OnRefreshObjectives>},
        {Notification::ObjectiveClaimClicked, Handle<&C::OnObjectiveClaimClicked>},
        {Notification::ObjectiveClaimed, Handle<&C::OnObjectiveClaimed>},
        {Notification::PopulateRewardAmounts, Handle<&C::OnPopulateRewardAmounts>},
    });
    return kRows;
}

// Completion is found by polling, so an objective reached between two ticks is marked on the next
// one.
void ObjectiveController::OnSecondTick(const NotificationParam*) {
    TrackAndEvaluateObjectives();
}

void ObjectiveController::OnModeChanged(const NotificationParam*) {
    SetObjectivesForClient(App()->GetLevelData()->CurrentLevel());
}

// A change of client keeps that client's existing set and only announces it. ModeChanged, by
// contrast, draws a new set and restarts its clock.
void ObjectiveController::OnLevelChanged(const NotificationParam*) {
    App()->Notify(Notification::ObjectivesRefreshed);
}

void ObjectiveController::OnSetObjectives(const NotificationParam* param) {
    if (!HasIntegers(param, 1)) {
        D::LogError("SetObjectives without a level index; ignored", this);
        return;
    }
    SetObjectivesForClient(param->intData[0]);
}

// Draws a new set but leaves the objective clock as it is; only SetObjectivesForClient restarts
// the time. This is also the notification sent when a video watched for RefreshObjectives closes.
void ObjectiveController::OnRefreshObjectives(const NotificationParam*) {
    RefreshObjectivesForClient(App()->GetLevelData()->CurrentLevel());
}

void ObjectiveController::OnObjectiveClaimClicked(const NotificationParam* param) {
    D::Log("Notification.ObjectiveClaimedCLicked", this);
    if (!HasIntegers(param, 2)) {
        D::LogError("ObjectiveClaimClicked without a position and a mission id; ignored", this);
        return;
    }
    // The first integer is the position in the list and the second the mission id. Both are needed
    // so that a press made on an older set can be told from one on the present set.
    HandleObjectiveClemency(param->intData[0], param->intData[1]);
}

// Arrives either directly from HandleObjectiveClemency for a free reward, or from the video
// completion when one had to be watched. Either way the claim's details are in the level data, not
// in the param.
void ObjectiveController::OnObjectiveClaimed(const NotificationParam*) {
    D::Log("Notification.ObjectivesClaimed", this);
    HandleObjectiveClaimed();
}

void ObjectiveController::OnPopulateRewardAmounts(const NotificationParam*) {
    SetRewardAmount();
}

void ObjectiveController::SetObjectivesForClient(std::int32_t index) {
    Idle::IdleLevel* level = LevelAt(index);
    if (level == nullptr) {
        D::LogError("no client " + std::to_string(index) + " to set objectives for", this);
        return;
    }
    // The start time and the remaining seconds are stored before the draw, because the draw
    // already sends ObjectivesRefreshed and its receivers may look at the clock.
    level->lastObjectiveTime = Idle::DateTimeUtility::NowText();
    level->secondsRemainingForObjectives = App()->GetLevelData()->objectiveTotalSeconds;
    RefreshObjectivesForClient(index);
    App()->Notify(Notification::ObjectiveClockUpdated);
}

// Works in stages: unlocked units, eligible missions, shuffle, reward kinds, amounts. An empty
// pool leaves the client with no objectives, and ObjectivesRefreshed is still sent so that the old
// set does not stay on display.
void ObjectiveController::RefreshObjectivesForClient(std::int32_t index) {
    auto* app = App();
    const Data::ObjectiveData* catalogue = app->GetObjectiveData();
    D::Log("Objectives Refreshed for " + std::to_string(index), this);
    Idle::IdleLevel* level = LevelAt(index);
    if (level == nullptr || catalogue == nullptr) {
        D::LogError("no client " + std::to_string(index) + " or no catalogue to draw from", this);
        return;
    }
    const Idle::IdleLevelType mode = level->mode;

    // These lists are members reused from one call to the next. Without clearing, units of the
    // client drawn before would make missions eligible for this one.
    availableTypes.clear();
    for (const Idle::IdleInfo& info : level->idleInfos) {
        const auto unit = std::to_string(static_cast<std::int32_t>(info.unitType));
        D::Log(unit + " isUnlocked = " + (info.isUnlocked ? "True" : "False"), this);
        D::Log(unit + " mode = " + std::to_string(static_cast<std::int32_t>(info.mode)), this);
        // A unit counts only if it is unlocked and belongs to the level's present mode, so no
        // mission is drawn for an exercise the client cannot use yet.
        if (info.isUnlocked && info.mode == mode) {
            availableTypes.push_back(info.unitType);
        }
    }
    catalogue->GetEligibleMissions(mode, availableTypes, eligibleObjectives);

    // One-time missions first, those not yet claimed by this client; a
    // tutorial mission comes only as the first objective while the tutorials run.
    finalEligibleMissions.clear();
    const Idle::IdleCommonData* idle = app->GetIdleData();
    for (std::int32_t id : eligibleObjectives.oneTimeExercises) {
        const MissionType missionType = catalogue->GetMissionType(id);
        // The one-time check takes the client's index as well, so a mission finished by one client
        // can still be drawn for another.
        if (!idle->IsOneTimeOver(id, index) && missionType != MissionType::Tutorial &&
            missionType != MissionType::None) {
            finalEligibleMissions.push_back(id);
        }
    }
    // Repetitive missions are added without a claimed check, so they can come back in later sets.
    finalEligibleMissions.insert(finalEligibleMissions.end(),
                                 eligibleObjectives.repetitiveExercises.begin(),
                                 eligibleObjectives.repetitiveExercises.end());

    // The old set goes whatever its state: an objective completed but not yet claimed is lost with
    // it.
    level->objectives.clear();
    const std::size_t n = finalEligibleMissions.size();
    if (n > 0) {
        Platform::Random& random = GetRuntime().GetRandom();
        shuffled_.resize(n);
        // The shuffle works on positions in finalEligibleMissions, not on mission ids. Each
        // position occurs once, so one draw cannot take the same entry twice.
        std::iota(shuffled_.begin(), shuffled_.end(), 0);
        // A Fisher-Yates shuffle from the back; the upper bound of Range is excluded. With n = 4
        // it picks from 0..3 and swaps with slot 3, then from 0..2 with slot 2, then from 0..1
        // with slot 1. With n = 1 it does nothing.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const auto pick =
                static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(n - i)));
            std::swap(shuffled_[pick], shuffled_[n - i - 1]);
        }

        // Progress measured since the refresh starts at zero with the new set. Otherwise 5 lost
        // under the old set would at once complete a new mission that asks for a loss of 5.
        level->weightLostSinceObjectiveRefresh = 0;
        level->muscleGainedSinceObjectiveRefresh = 0;
        level->armsMuscleGainedSinceObjectiveRefresh = 0;
        level->legsMuscleGainedSinceObjectiveRefresh = 0;
        level->chestMuscleGainedSinceObjectiveRefresh = 0;
        level->absMuscleGainedSinceObjectiveRefresh = 0;
        level->backMuscleGainedSinceObjectiveRefresh = 0;
        level->shouldersMuscleGainedSinceObjectiveRefresh = 0;

        // A pool smaller than a set gives what it has: a draw never reads
        // past the missions it found.
        const std::size_t count = std::min(kObjectivesPerClient, n);
        const bool tutorialsRun = !app->GetLevelData()->IsSequentialTutorialsOver();
        for (std::size_t k = 0; k < count; ++k) {
            Idle::IdleLevelObjective objective;
            // While the tutorials run, slot 0 is kept for the tutorial mission and the first
            // shuffled entry goes unused; slots from 1 on take their own shuffled entry as usual.
            if (!tutorialsRun || k > 0) {
                objective.index = finalEligibleMissions[static_cast<std::size_t>(shuffled_[k])];
            } else {
                const std::vector<std::int32_t> tutorial =
                    catalogue->GetObjectiveId(Idle::IdleUnitType::Treadmill, MissionType::Tutorial);
                if (!tutorial.empty()) {
                    objective.index = tutorial.front();
                }
            }
            // The range holds just 0 and 1, so both kinds are equally likely. A set may come out
            // uniform, which the step after the loop corrects.
            objective.rewardType = random.Range(0, 2) == 0 ? ObjectiveRewardType::Popularity
                                                           : ObjectiveRewardType::Diamonds;
            objective.status = ObjectiveStatus::Incomplete;
            level->objectives.push_back(objective);
        }
        // Every set offers both kinds of reward.
        auto& drawn = level->objectives;
        // A set of one cannot offer both kinds and is left alone. For three Diamonds and a random
        // pick of 1, the result is Diamonds, Popularity, Diamonds.
        if (drawn.size() > 1 && std::all_of(drawn.begin(), drawn.end(), [&](const auto& o) {
                return o.rewardType == drawn.front().rewardType;
            })) {
            auto& changed = drawn[static_cast<std::size_t>(
                random.Range(0, static_cast<std::int32_t>(drawn.size())))];
            changed.rewardType = changed.rewardType == ObjectiveRewardType::Popularity
                                     ? ObjectiveRewardType::Diamonds
                                     : ObjectiveRewardType::Popularity;
        }
    }
    // The amounts come after the kinds are final, because the kind decides which range is drawn
    // from.
    SetRewardAmount();
    app->Notify(Notification::ObjectivesRefreshed);
}

// Walks the objectives of every level, so a refresh of one client also redraws the amounts of the
// others. For that reason a claim copies its amount into the level data at the press.
void ObjectiveController::SetRewardAmount() {
    auto* app = App();
    const auto* data = app->GetLevelData();
    const Data::ObjectiveData* catalogue = app->GetObjectiveData();
    Platform::Random& random = GetRuntime().GetRandom();
    const auto draw = [&random](const Platform::Vector2Int& range) {
        // Both bounds included; the tuning check keeps the minimum at or below the maximum.
        return random.Range(range.x, range.y + 1);
    };
    for (Idle::IdleLevel& level : app->GetIdleData()->idleLevels) {
        bool hasTutorial = false;
        for (Idle::IdleLevelObjective& objective : level.objectives) {
            objective.rewardAmount = draw(objective.rewardType == ObjectiveRewardType::Diamonds
                                              ? data->diamondRewardMinMax
                                              : data->popularityRewardMinMax);
            // A video is the default price of a reward; the tutorial check and the search for the
            // cheapest below lift it for a free one.
            objective.isRVReward = true;
            if (catalogue != nullptr &&
                catalogue->GetMissionType(objective.index) == MissionType::Tutorial) {
                objective.isRVReward = false;
                hasTutorial = true;
            }
        }
        // A tutorial mission already gives the set its free reward. The empty test is needed
        // because min_element returns the end of an empty list, which must not be dereferenced.
        // Amounts are compared as plain numbers whatever their kind: of 30, 12 and 12, the second
        // is free.
        if (!hasTutorial && !level.objectives.empty()) {
            // The cheapest (the first of equals) is the free one.
            std::min_element(
                level.objectives.begin(), level.objectives.end(),
                [](const auto& a, const auto& b) { return a.rewardAmount < b.rewardAmount; })
                ->isRVReward = false;
        }
    }
}

// Only reads state, so it can be called on every tick. The mission's float target serves the body
// values and counts, its IdleCurrency target the amounts that can grow very large.
bool ObjectiveController::IsMissionComplete(const Data::ObjectiveMission& mission,
                                            const Idle::IdleLevel& level) const {
    auto* app = App();
    const auto* data = app->GetLevelData();
    const float f = mission.fValue;
    const IdleCurrency& c = mission.icvalue;
    // Null when the level has no record of the exercise, which is normal for missions that track
    // none. Each case that uses it tests it first.
    const Idle::IdleInfo* record = level.GetCorrectInfo(mission.exerciseToTrack);
    const auto* cardio = app->GetBodyScoreData();
    switch (mission.missionType) {
        case MissionType::Speed:
        case MissionType::Power: {
            if (mission.actionType != MissionActionType::Reach || record == nullptr) {
                return false;
            }
            const Idle::IdleInfoData* table =
                app->GetIdleHolderData()->GetCorrectInfoData(mission.exerciseToTrack);
            if (table == nullptr || table->idleInfoDataList.empty()) {
                return false;
            }
            // Holds the step inside the table: with 10 entries, an index of 12 reads entry 9 and
            // an index of -1 reads entry 0. The empty table was ruled out above, as size() - 1
            // would wrap around.
            const auto step =
                std::min<std::size_t>(static_cast<std::size_t>(std::max(record->currentIndex, 0)),
                                      table->idleInfoDataList.size() - 1);
            return table->idleInfoDataList[step].speed >= f;
        }
        // Reach is met from above: with a target of 70, a weight of 72 fails and 70 passes. Lose
        // looks at the loss since the last refresh instead, so it is met when that has grown to
        // the target.
        case MissionType::Weight:
            switch (mission.actionType) {
                case MissionActionType::Reach:
                    return level.weightOfPlayer <= f;
                case MissionActionType::Lose:
                    return level.weightLostSinceObjectiveRefresh >= f;
                default:
                    return false;
            }
        case MissionType::Unlock:
            return record != nullptr && record->isUnlocked;
        // Fat and BMI goals are met by falling to the target, the body score goal by rising to it,
        // hence the opposite comparisons.
        case MissionType::BodyFat:
            return cardio != nullptr && IsClientBody(level) &&
                   cardio->maleBodyFat.currentValue <= f;
        case MissionType::VisceralFat:
            return cardio != nullptr && IsClientBody(level) &&
                   cardio->maleVisceralFat.currentValue <= f;
        case MissionType::BMI:
            return cardio != nullptr && IsClientBody(level) && cardio->maleBmi.currentValue <= f;
        case MissionType::BodyScore:
            return cardio != nullptr && IsClientBody(level) &&
                   cardio->maleBodyScoreData.currentValue >= f;
        // The draw does not zero this count, so a target the client has already passed is complete
        // on the next tick. The stamina, energy and muscle totals below behave the same way.
        case MissionType::TimeTravel:
            return static_cast<float>(level.numberOfTimeTravels) >= f;
        case MissionType::Stamina:
            return level.unit >= c;
        case MissionType::Energy:
            return level.energyUnit >= c;
        case MissionType::StaminaPerSecond:
            return level.unitPerSecond >= c;
        case MissionType::EnergyPerSecond:
            return level.energyUnitPerSecond >= c;
        case MissionType::ExerciseSteps:
            return record != nullptr && record->currentLifeTimeValue >= c;
        case MissionType::MuscleWeight:
            return level.muscleOfPlayer >= f;
        case MissionType::DiamondsFromVideos:
            return data->DiamondsEarnedFromVideo() >= c;
        case MissionType::Tutorial:
            return data->IsSequentialTutorialsOver();
        // These types have no test, so their objectives stay Incomplete. They are listed instead
        // of covered by a default label, which lets a compiler warn when a new type is added
        // without a case.
        case MissionType::Camera:
        case MissionType::Diamonds:
        case MissionType::ExerciseGoal:
        case MissionType::Upgrade:
        case MissionType::None:
            return false;
    }
    return false;
}

void ObjectiveController::TrackAndEvaluateObjectives() {
    auto* app = App();
    const Data::ObjectiveData* catalogue = app->GetObjectiveData();
    const std::int32_t current = app->GetLevelData()->CurrentLevel();
    // Without a catalogue or a current client there is nothing to judge, and ObjectivesUpdated is
    // not sent either.
    if (catalogue == nullptr || LevelAt(current) == nullptr) {
        return;
    }
    // By position, looking the level up again after each completion: a
    // receiver of ObjectiveCompleted may change the list.
    for (std::size_t i = 0;; ++i) {
        Idle::IdleLevel* level = LevelAt(current);
        if (level == nullptr || i >= level->objectives.size()) {
            break;
        }
        Idle::IdleLevelObjective& objective = level->objectives[i];
        // Complete and Claimed objectives are skipped, so a value that later drops below its
        // target does not undo a completion, and nothing is announced twice.
        if (objective.status != ObjectiveStatus::Incomplete) {
            continue;
        }
        const Data::ObjectiveMission* mission = catalogue->GetCorrectObjective(objective.index);
        if (mission == nullptr || !IsMissionComplete(*mission, *level)) {
            continue;
        }
        // The status changes before the notification, so a receiver that starts another evaluation
        // does not announce this objective again. After Notify, neither `objective` nor `level`
        // may be used, as the list may have changed.
        objective.status = ObjectiveStatus::Complete;
        NotificationParam completed(Mode::stringData);
        completed.stringData.Add(mission->missionName);
        app->Notify(Notification::ObjectiveCompleted, &completed);
    }
    // Sent on every tick, even when nothing was completed, so receivers can follow progress
    // towards the open objectives.
    app->Notify(Notification::ObjectivesUpdated);
}

// Checks the press, notes the claim in the level data and then starts the payment or the video.
// Nothing is paid in this method.
void ObjectiveController::HandleObjectiveClemency(std::int32_t position, std::int32_t id) {
    auto* app = App();
    auto* data = app->GetLevelData();
    Idle::IdleLevel* level = LevelAt(data->CurrentLevel());
    if (level == nullptr || position < 0 ||
        static_cast<std::size_t>(position) >= level->objectives.size()) {
        D::LogError("claim of objective " + std::to_string(position) +
                        ", which the current client does not have; ignored",
                    this);
        return;
    }
    const Idle::IdleLevelObjective& objective =
        level->objectives[static_cast<std::size_t>(position)];
    // The set may have been redrawn since the press was offered: if position 1 held mission 7 and
    // now holds 12, the claim of 7 is dropped instead of paying for 12.
    if (objective.index != id) {
        D::LogError("claim of mission " + std::to_string(id) + " at position " +
                        std::to_string(position) + ", which holds mission " +
                        std::to_string(objective.index) + "; ignored",
                    this);
        return;
    }
    // Only a completed objective is paid: a claim of one not yet complete, or
    // a second press on one already paid, neither shows a video nor pays.
    if (objective.status != ObjectiveStatus::Complete) {
        D::Log("claim of mission " + std::to_string(id) + ", which is not complete; ignored", this);
        return;
    }
    // Despite its name the field holds the mission id, not the position, and
    // HandleObjectiveClaimed searches by that id. The amount is copied too, so a redraw while the
    // video plays does not change what is paid.
    data->objectiveClaimIndex = id;
    data->rewardAmount = objective.rewardAmount;
    if (!objective.isRVReward) {
        app->Notify(Notification::ObjectiveClaimed);
        return;
    }
    // Purpose and placement must be written before the video is requested. When it closes
    // rewarded, the main controller maps ClaimObjective to ObjectiveClaimed, so the paid and the
    // free path end in the same handler.
    data->rvType = Data::RVType::ClaimObjective;
    data->rvPlacementType = Data::RewardPlacementType::ClaimObjective;
    app->Notify(Notification::ShowRewardVideo);
}

void ObjectiveController::HandleObjectiveClaimed() {
    auto* app = App();
    auto* data = app->GetLevelData();
    D::Log("HandleObjectiveClaimed", this);
    const std::int32_t current = data->CurrentLevel();
    Idle::IdleLevel* level = LevelAt(current);
    Idle::IdleLevelObjective* objective = nullptr;
    if (level != nullptr) {
        // The objective is searched for in the current client's list only, and the first one with
        // the claimed id is taken.
        for (Idle::IdleLevelObjective& candidate : level->objectives) {
            if (candidate.index == data->objectiveClaimIndex) {
                objective = &candidate;
                break;
            }
        }
    }
    if (objective != nullptr) {
        D::Log(" ----- claim index = " + std::to_string(data->objectiveClaimIndex), this);
        if (objective->status != ObjectiveStatus::Complete) {
            // A second claim of a paid objective (a double press, a second
            // video reward) or one not yet complete would pay again.
            D::Log("objective " + std::to_string(objective->index) +
                       " is not complete; nothing paid or counted",
                   this);
            return;
        }
        const Data::ObjectiveData* catalogue = app->GetObjectiveData();
        const Data::ObjectiveMission* mission =
            catalogue == nullptr ? nullptr : catalogue->GetCorrectObjective(objective->index);
        // One-time missions are remembered per client, which keeps them out of that client's later
        // draws. The IsOneTimeOver test prevents a second entry for the same id.
        if (mission != nullptr && mission->isOneTimeMission &&
            !app->GetIdleData()->IsOneTimeOver(objective->index, current)) {
            level->indicesOfOneTimeCompletedObjectives.push_back(objective->index);
        }
        // Marked before anything is added or announced, so a claim triggered by one of the
        // notifications below is stopped by the status check above.
        objective->status = ObjectiveStatus::Claimed;
        // The amount comes from the level data, as noted at the press, and not from the objective,
        // which may have been redrawn since.
        const IdleCurrency amount(data->rewardAmount);
        if (objective->rewardType == ObjectiveRewardType::Diamonds) {
            data->SetDiamonds(data->Diamonds() + amount);
            // This running total is separate from the balance, so spending does not lower it;
            // DiamondsFromVideos missions are measured against it.
            data->SetDiamondsEarnedFromVideo(data->DiamondsEarnedFromVideo() + amount);
            data->diamondsToBeAdded = amount;
            // Open pop-ups are closed first, so that this cannot also close something opened in
            // answer to DiamondsAddedShow. The amount to display is already stored by then.
            app->Notify(Notification::CloseAllPopUp);
            app->Notify(Notification::DiamondsChanged);
            app->Notify(Notification::DiamondsAddedShow);
        } else {
            // Mirrors the diamond branch: the spendable balance and the earned total grow
            // together, but only the balance is reduced when a client is unlocked.
            data->SetPopularity(data->Popularity() + amount);
            data->SetPopularityEarned(data->PopularityEarned() + amount);
            data->popularityToBeAdded = amount;
            app->Notify(Notification::CloseAllPopUp);
            app->Notify(Notification::PopularityChanged);
            app->Notify(Notification::PopularityAddedShow);
        }
    }
    data->SetObjectivesCompleted(data->ObjectivesCompleted() + 1);
    app->Notify(Notification::ObjectivesUpdated);
}

}  // namespace Brawnex::Scripts::ControllerRelated

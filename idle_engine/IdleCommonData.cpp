/*
 * Searches the list of idle levels and changes it in two places, the milestone reports and the
 * reset. Lookups by position go through LevelAt, which turns a bad index into null, and the
 * callers pass that on as null, 0, false or a default id. Lookups by type scan the levels in list
 * order and stop at the first match. The current position comes from the level data on the hub, or
 * from the override when there is none. The hub also delivers the milestone notifications and
 * supplies the starting values for a reset.
 */
#include "idle_engine/IdleCommonData.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace Dovrak::IdleGameEngine {

using Engine::Core::ApplicationGame;
using Engine::Core::Mode;
using Engine::Core::Notification;
using Engine::Core::NotificationParam;
using Utilities::D;

namespace {

constexpr float kMilestoneTolerance = 0.01f;

}  // namespace

// The level data wins over currentLevelOverride whenever it exists. The result is not
// range-checked here; LevelAt does that for the callers.
std::int32_t IdleCommonData::CurrentLevelIndex() const {
    const ApplicationGame* app = App();
    const Engine::Editable::LevelCommonData* level = app != nullptr ? app->GetLevelData() : nullptr;
    return level != nullptr ? level->CurrentLevel() : currentLevelOverride;
}

IdleLevel* IdleCommonData::LevelAt(std::int32_t levelIndex) {
    // With three levels, 0 to 2 pass, while -1 and 3 give null; an empty list gives null for every
    // index.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= idleLevels.size()) {
        return nullptr;
    }
    return &idleLevels[static_cast<std::size_t>(levelIndex)];
}

const IdleLevel* IdleCommonData::LevelAt(std::int32_t levelIndex) const {
    // Casting const away is sound because the other overload only reads the list, and the result
    // becomes const again on return.
    return const_cast<IdleCommonData*>(this)->LevelAt(levelIndex);
}

IdleLevel* IdleCommonData::GetCurrentLevel() {
    return LevelAt(CurrentLevelIndex());
}

const IdleLevel* IdleCommonData::GetCurrentLevel() const {
    return LevelAt(CurrentLevelIndex());
}

// When several levels hold the same unit type, the earliest one hides the others; GetInfoForLevel
// reaches a particular level's entry.
IdleInfo* IdleCommonData::GetInfo(IdleUnitType unitType) {
    for (IdleLevel& level : idleLevels) {
        if (IdleInfo* info = level.GetCorrectInfo(unitType); info != nullptr) {
            return info;
        }
    }
    return nullptr;
}

IdleInfo* IdleCommonData::GetInfoForLevel(IdleUnitType unitType) {
    return GetInfoForLevel(CurrentLevelIndex(), unitType);
}

IdleInfo* IdleCommonData::GetInfoForLevel(std::int32_t levelIndex, IdleUnitType unitType) {
    IdleLevel* level = LevelAt(levelIndex);
    return level != nullptr ? level->GetCorrectInfo(unitType) : nullptr;
}

std::string IdleCommonData::GetPlayerId() const {
    const IdleLevel* level = GetCurrentLevel();
    switch (level != nullptr ? level->playerClientType : IdleLevelClientType::None) {
        case IdleLevelClientType::Male:
            return "M1";
        case IdleLevelClientType::BlackMale:
            return "M2";
        case IdleLevelClientType::Female:
            return "F1";
        default:
            return "F2";
    }
}

// MarkAppropriateWeight passes this result to LevelAt as a list position, so a level's index field
// has to equal its place in idleLevels.
std::int32_t IdleCommonData::GetLevel(IdleLevelClientType clientType) const {
    for (const IdleLevel& level : idleLevels) {
        if (level.playerClientType == clientType) {
            return level.index;
        }
    }
    return -1;
}

IdleLevel* IdleCommonData::GetLevel(IdleLevelPlayerType playerType) {
    for (IdleLevel& level : idleLevels) {
        if (level.playerType == playerType) {
            return &level;
        }
    }
    return nullptr;
}

IdleInfo* IdleCommonData::GetCorrectInfo() {
    IdleLevel* level = GetCurrentLevel();
    if (level == nullptr || level->currentExercise == IdleUnitType::None ||
        level->currentExercise == IdleUnitType::StaminaIncrement) {
        return nullptr;
    }
    return level->GetCorrectInfo(level->currentExercise);
}

// The level searched is the first with the current client type, which may stand before the current
// level in the list. A match at i = 2 gives 3.
std::int32_t IdleCommonData::GetExerciseNumber(IdleUnitType exerciseType) const {
    const IdleLevel* current = GetCurrentLevel();
    if (current == nullptr) {
        return 0;
    }
    for (const IdleLevel& level : idleLevels) {
        if (level.playerClientType != current->playerClientType) {
            continue;
        }
        for (std::size_t i = 0; i < level.idleInfos.size(); ++i) {
            if (level.idleInfos[i].unitType == exerciseType) {
                return static_cast<std::int32_t>(i + 1);
            }
        }
        // The search ends with the first level of that client type, even if a later one of the
        // same type has the exercise.
        return 0;
    }
    return 0;
}

void IdleCommonData::MarkAppropriateWeight(IdleLevelClientType clientType, float weight) {
    const std::int32_t levelIndex = GetLevel(clientType);
    if (levelIndex == -1) {
        return;
    }
    // For a milestone of 180, weights of 179 and 180.005 are due but 180.02 is not. A NaN weight
    // fails both comparisons, so nothing is due.
    const auto due = [weight](const WeightMilestone& milestone) {
        return !milestone.isReported &&
               (weight < milestone.weight ||
                std::fabs(weight - milestone.weight) < kMilestoneTolerance);
    };
    // The weight changes every frame and a milestone is reached rarely: a plain
    // look for the first one due skips the rest when none is.
    std::size_t first = 0;
    {
        const IdleLevel* level = LevelAt(levelIndex);
        if (level == nullptr) {
            return;
        }
        const auto& milestones = level->milestones;
        first = static_cast<std::size_t>(std::find_if(milestones.begin(), milestones.end(), due) -
                                         milestones.begin());
        if (first == milestones.size()) {
            return;
        }
    }
    // A receiver of the analytics notification may change the lists, so the
    // level and its milestone are found afresh for every milestone.
    for (std::size_t i = first;; ++i) {
        IdleLevel* level = LevelAt(levelIndex);
        if (level == nullptr || i >= level->milestones.size()) {
            return;
        }
        WeightMilestone& milestone = level->milestones[i];
        if (!due(milestone)) {
            continue;
        }
        // Marked before the notification, so a receiver that calls back into this method does not
        // report the same milestone again. The mark is set even without a hub, and the milestone
        // is then not announced later.
        milestone.isReported = true;
        const float reportedWeight = milestone.weight;
        if (const ApplicationGame* app = App(); app != nullptr) {
            // The parameter lives only until the end of this block, so a receiver has to copy
            // whatever it wants to keep.
            NotificationParam param(Mode::floatData);
            param.floatData.Add(reportedWeight);
            app->Notify(Notification::WeightMilestoneAnalytics, &param);
        }
    }
}

void IdleCommonData::Reset() {
    const ApplicationGame* app = App();
    const IdleHolderData* holder = app != nullptr ? app->GetIdleHolderData() : nullptr;
    if (holder == nullptr) {
        D::LogError("IdleCommonData.Reset: no IdleHolderData on the hub", this);
        return;
    }
    Reset(*holder);
}

// The starting values are chosen by player type, not client type, so all male levels get the same
// ones. Levels of any other player type are left untouched.
void IdleCommonData::Reset(const IdleHolderData& holder) {
    for (IdleLevel& level : idleLevels) {
        const IdleLevelData* start = nullptr;
        if (level.playerType == IdleLevelPlayerType::Male) {
            start = &holder.maleData;
        } else if (level.playerType == IdleLevelPlayerType::Female) {
            start = &holder.femaleData;
        } else {
            continue;
        }
        level.weightOfPlayer = start->defaultWeight;
        level.muscleOfPlayer = start->defaultMuscle;
        level.caloriesOfPlayerBurnt = start->defaultCalories;
        level.unit = start->defaultUnit;
        level.unitPerSecond = start->defaultUnitPerSecond;
        // The holder stores the flag as unlocked and the level as locked, hence the negation.
        level.isLocked = !start->defaultIsUnlocked;
        level.currentIndexOfUnit = 0;
        level.currentIndexOfflineProduction = 0;
        level.currentIndexOfflineStamina = 0;
        for (IdleInfo& info : level.idleInfos) {
            info.Reset();
        }
        level.isStarted = false;
        level.lastDateTime.clear();
        level.hasOfflineTimerValue = false;
        level.hydrationValue = IdleLevel::kFullGauge;
        level.hasReachedMuscleTraining = false;
    }
}

// The objective is matched by its index field, whereas the level is given by position. False can
// mean a missing level as well as a missing objective.
bool IdleCommonData::IsObjectivePresent(std::int32_t objectiveIndex,
                                        std::int32_t levelIndex) const {
    const IdleLevel* level = LevelAt(levelIndex);
    if (level == nullptr) {
        return false;
    }
    for (const IdleLevelObjective& objective : level->objectives) {
        if (objective.index == objectiveIndex) {
            return true;
        }
    }
    return false;
}

// Looks only at the list of completed indices and does not check that the level still has such an
// objective.
bool IdleCommonData::IsOneTimeOver(std::int32_t objectiveIndex, std::int32_t levelIndex) const {
    const IdleLevel* level = LevelAt(levelIndex);
    if (level == nullptr) {
        return false;
    }
    for (std::int32_t done : level->indicesOfOneTimeCompletedObjectives) {
        if (done == objectiveIndex) {
            return true;
        }
    }
    return false;
}

// Takes the level first and the objective second, the reverse of IsObjectivePresent; both are
// plain integers, so the compiler accepts swapped arguments.
IdleLevelObjective* IdleCommonData::GetObjective(std::int32_t level, std::int32_t index) {
    IdleLevel* found = LevelAt(level);
    if (found == nullptr) {
        return nullptr;
    }
    for (IdleLevelObjective& objective : found->objectives) {
        if (objective.index == index) {
            return &objective;
        }
    }
    return nullptr;
}

// The first tapper of the type wins; null means either no such level or no such tapper in it.
TapperData* IdleCommonData::GetTapperData(std::int32_t currentLevel, TapperType tapperType) {
    IdleLevel* level = LevelAt(currentLevel);
    if (level == nullptr) {
        return nullptr;
    }
    for (TapperData& tapper : level->tapperData) {
        if (tapper.tapperType == tapperType) {
            return &tapper;
        }
    }
    return nullptr;
}

}  // namespace Dovrak::IdleGameEngine

// The exercising loop of the gameplay controller: buying rates and speed
// steps, unlocking exercises, starting and stopping, the raised game speed
// and the tap-driven repetitions of muscle building.
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/ButtonType.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "engine/editable/TimerData.hpp"
#include "game/controllers/GameplayController.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Engine::Editable::ButtonType;
namespace Idle = Dovrak::IdleGameEngine;
namespace Data = Brawnex::Scripts::Data;
using Idle::IdleCurrency;
using Idle::IdleLevelType;
using Idle::IdleUnitType;

namespace {

constexpr const char* kUpdaterForTapper = "updaterForTapper";
constexpr const char* kDecreaseRepBar = "decreaseRepBar";
// Below this much water (fat burning) or energy (muscle building) an exercise
// does not start; the player is sent to drink instead.
constexpr float kLeastGaugeToStart = 5;

}  // namespace

void GameplayController::OnStaminaIncrementButtonTapped(Param) {
    BuyRate(false);
}

void GameplayController::OnEnergyIncrementButtonTapped(Param) {
    BuyRate(true);
}

void GameplayController::OnStaminaTapperTapped(Param) {
    TapperTapped(false);
}

void GameplayController::OnEnergyTapperTapped(Param) {
    TapperTapped(true);
}

// The gain is the per-second rate times xStaminaEnergy, added to the balance of the chosen side: a
// rate of 12 with a factor of 2 adds 24 per tap. The notification at the end goes out even without
// a level.
void GameplayController::TapperTapped(bool energy) {
    auto* app = App();
    auto* data = app->GetLevelData();
    // One tap is worth a second of production, whatever the mode.
    if (Idle::IdleLevel* level = Level()) {
        if (!energy) {
            level->unit = level->unit + level->unitPerSecond * data->xStaminaEnergy;
        } else {
            level->energyUnit =
                level->energyUnit + level->energyUnitPerSecond * data->xStaminaEnergy;
        }
    }
    app->Notify(Notification::TapperPressed);
}

void GameplayController::OnExerciseStarted(Param) {
    StartExercise();
}

void GameplayController::OnStopExercise(Param) {
    if (Idle::IdleLevel* level = Level()) {
        level->playerHeartBeat = App()->GetIdleData()->minHeartBeat;
    }
}

// Muscle building runs through updater actions, so it needs the full ResetExerciseTap; fat burning
// has only the flag to lower. The drain clock goes back to zero in both modes, which gives the
// next exercise a whole interval before its first loss.
void GameplayController::OnExerciseStopped(Param) {
    auto* idle = App()->GetIdleData();
    if (const Idle::IdleLevel* level = Level(); level != nullptr) {
        if (level->mode == IdleLevelType::MuscleBuilding) {
            ResetExerciseTap();
        } else if (level->mode == IdleLevelType::FatBurning) {
            idle->isExercising = false;
        }
    }
    idle->currentSecondFraction = 0;
}

void GameplayController::OnExpandExercise(Param) {
    ExpandExercise();
}

void GameplayController::OnCollapseExercise(Param) {
    CollapseExercisePanel();
}

void GameplayController::OnSpeedTapperTapped(Param) {
    SpeedUp();
}

void GameplayController::OnExerciseTapperTapped(Param) {
    // While the exercise list is open a tap must not reach TapExercise: in muscle building
    // ExpandExercise has cleared isTapped, so the tap would count as a first one and start the
    // exercise again behind the list.
    if (!App()->GetIdleData()->isExerciseExpansionOn) {
        TapExercise();
    }
}

// Sells the row the index stands on, then moves the index. With three rows the presses buy rows 0,
// 1 and 2; the index ends on 2 with the completed flag set, and a fourth press only repeats
// CompleteButton without a charge.
void GameplayController::BuyRate(bool energy) {
    auto* app = App();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    const auto& table = energy ? app->GetIdleHolderData()->muscleUnitData.idleUnitDataList
                               : app->GetIdleHolderData()->unitData.idleUnitDataList;
    std::int32_t& index = energy ? level->currentIndexOfEnergyUnit : level->currentIndexOfUnit;
    IdleCurrency& currency = energy ? level->energyUnit : level->unit;
    IdleCurrency& rate = energy ? level->energyUnitPerSecond : level->unitPerSecond;
    IdleCurrency& copy = energy ? level->currentEnergyTapValue : level->currentTapValue;
    const bool completed = energy ? level->isEnergyBoostCompleted : level->isUnitBoostCompleted;
    const auto rows = static_cast<std::int32_t>(table.size());
    if (rows == 0 || index < 0 || index >= rows) {
        Dovrak::Utilities::D::LogError("rate index outside its table", this);
        return;
    }
    // Every row is bought once, the last one too; the index stops on the last
    // row and the completed flag says it has been bought.
    const bool last = index == rows - 1;
    if (last && completed) {
        app->Notify(Notification::CompleteButton);
        return;
    }
    const auto& row = table[static_cast<std::size_t>(index)];
    if (!CanPay(currency, row.cost, energy ? "the energy rate" : "the stamina rate",
                Notification::NotEnoughStaminaShow)) {
        return;
    }
    currency = currency - row.cost;
    // The row holds the whole new rate, not an addition to the old one: going from a row of 5 to a
    // row of 8 gives 8 per second, not 13.
    rate = row.staminaIncrement;
    copy = row.staminaIncrement;
    if (last) {
        (energy ? level->isEnergyBoostCompleted : level->isUnitBoostCompleted) = true;
        (energy ? level->isEnergyBoostAffordable : level->isUnitBoostAffordable) = false;
        app->Notify(Notification::CompleteButton);
    } else {
        index += 1;
    }
    // Must follow the index and balance changes: the drink price is derived from the row the index
    // now stands on, and whether the drink is affordable depends on what this purchase has left.
    UpdateHydrationPrice();
    app->Notify(energy ? Notification::EnergyBoosted : Notification::StaminaBoosted);
}

// currentIndex is the row whose speed is in force, and that row's cost pays for the move to the
// next. With costs of 10, 20 and 30, two presses charge 10 and 20 and reach the last row; a third
// charges nothing and marks the exercise complete.
void GameplayController::BuyStep(IdleUnitType unitType) {
    auto* app = App();
    Idle::IdleLevel* level = Level();
    Idle::IdleInfo* record = level != nullptr ? level->GetCorrectInfo(unitType) : nullptr;
    const Idle::IdleInfoData* table = app->GetIdleHolderData()->GetCorrectInfoData(unitType);
    if (record == nullptr || table == nullptr || table->idleInfoDataList.empty()) {
        Dovrak::Utilities::D::LogError("no exercise record or table for a speed step", this);
        return;
    }
    IdleCurrency& currency = Idle::IsMuscleExercise(unitType) ? level->energyUnit : level->unit;
    const auto rows = static_cast<std::int32_t>(table->idleInfoDataList.size());
    const std::int32_t i = std::clamp(record->currentIndex, 0, rows - 1);
    const IdleCurrency& cost = table->idleInfoDataList[static_cast<std::size_t>(i)].cost;
    if (record->currentIndex < rows - 1) {
        if (!CanPay(currency, cost,
                    "the next step of exercise " + std::to_string(static_cast<int>(unitType)),
                    Notification::NotEnoughStaminaShow)) {
            return;
        }
        currency = currency - cost;
        record->currentIndex += 1;
        app->Notify(Notification::UpdateInfoButton);
    } else {
        // The last row is reached by the step before it: there is nothing left
        // to sell, so a press on a complete exercise charges nothing.
        if (Idle::IsMuscleExercise(unitType)) {
            app->GetIdleData()->isMuscleExerciseSpeedUpdated = true;
        }
        record->idleActivation.isComplete = true;
        app->Notify(Notification::CompleteButton);
    }
    app->Notify(Notification::UpdateExerciseSpeed);
}

void GameplayController::Unlock(IdleUnitType unitType) {
    auto* app = App();
    auto* data = app->GetLevelData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    const IdleCurrency* price = data->UnlockCost(unitType);
    if (price == nullptr) {
        return;
    }
    Idle::IdleInfo* record = level->GetCorrectInfo(unitType);
    if (record == nullptr) {
        Dovrak::Utilities::D::LogError("no exercise record to unlock", this);
        return;
    }
    if (record->isUnlocked) {
        return;  // bought already: a second press charges nothing
    }
    IdleCurrency& currency = Idle::IsMuscleExercise(unitType) ? level->energyUnit : level->unit;
    if (!CanPay(currency, *price,
                "the unlock of exercise " + std::to_string(static_cast<int>(unitType)),
                Notification::NotEnoughStaminaShow)) {
        return;
    }
    currency = currency - *price;
    // The record carries the unlocked mark twice, in its own field and in idleActivation; a change
    // that sets one has to set the other.
    record->isUnlocked = true;
    record->idleActivation.isUnlocked = true;
    // A client who was training goes on, on the new machine, once the list
    // has closed: the player bought it to use it.
    const bool wasRunning = app->GetIdleData()->isExercising || wasExercising;
    app->Notify(Notification::ExerciseUnlocked);
    app->Notify(Notification::CloseAllPopUp);
    SetCurrentExercise(unitType);
    wasExercising = wasRunning;
    // CollapseExercisePanel resumes only if this equals the level's current exercise. The value
    // stored by ExpandExercise is the exercise in use when the list opened, which the new machine
    // would not match.
    currentExercise = static_cast<std::int32_t>(unitType);
    app->Notify(Notification::HideExpansionObjects);
    WaitAndCollapseExercise();
    NotificationParam analytics(Mode::floatData);
    analytics.floatData.Add(static_cast<float>(app->GetIdleData()->GetExerciseNumber(unitType)));
    app->Notify(Notification::ExerciseUnlockedAnalytics, &analytics);
}

// The modes start differently: fat burning raises isExercising itself, while muscle building
// leaves that to TapExercise, which also registers the repetition. In both, a gauge at 4.9 ends in
// HandleDehydration and one at exactly 5 starts.
void GameplayController::StartExercise() {
    auto* app = App();
    auto* idle = app->GetIdleData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    if (level->mode == IdleLevelType::FatBurning) {
        if (level->hydrationValue < kLeastGaugeToStart) {
            HandleDehydration();
            return;
        }
        if (!level->isDefaultWeightExerciseUnlocked) {
            NotificationParam analytics(Mode::floatData);
            analytics.floatData.Add(
                static_cast<float>(idle->GetExerciseNumber(IdleUnitType::Treadmill)));
            app->Notify(Notification::ExerciseUnlockedAnalytics, &analytics);
            level->isDefaultWeightExerciseUnlocked = true;
        }
        idle->isExercising = true;
        app->Notify(Notification::ShowExercise);
        if (!app->GetTutorialData()->IsTutorialComplete(Data::TutorialType::TapStamina)) {
            // Pauses the spinner while the first tap is taught.
            NotificationParam press(Mode::intData);
            press.intData.Add(static_cast<std::int32_t>(ButtonType::SpinPause));
            app->Notify(Notification::PressedButton, &press);
        }
    } else if (level->mode == IdleLevelType::MuscleBuilding) {
        if (level->energyValue < kLeastGaugeToStart) {
            HandleDehydration();
            return;
        }
        Dovrak::Utilities::D::Log("ExerciseStarted in GPC", this);
        TapExercise();
        app->Notify(Notification::ShowExercise);
    }
}

// Opening the list stops the exercise but remembers which one it was and whether it ran;
// CollapseExercisePanel uses both to decide on a resume. StopExercise is sent even if nothing was
// running.
void GameplayController::ExpandExercise() {
    auto* app = App();
    auto* idle = app->GetIdleData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    currentExercise = static_cast<std::int32_t>(level->currentExercise);
    idle->isExerciseExpansionOn = true;
    // Only what runs now may resume on the collapse, never a choice of an earlier opening.
    wasExercising = false;
    if (idle->isExercising) {
        wasExercising = true;
        // Lowering the flag alone would leave the repetition action registered and
        // UpdateRepetition growing muscles behind the list, so muscle building goes through the
        // full reset.
        if (level->mode == IdleLevelType::MuscleBuilding) {
            ResetExerciseTap();
        } else {
            idle->isExercising = false;
        }
    }
    app->Notify(Notification::StopExercise);
}

void GameplayController::CollapseExercisePanel() {
    auto* app = App();
    app->GetIdleData()->isExerciseExpansionOn = false;
    const Idle::IdleLevel* level = Level();
    const bool resume = wasExercising && level != nullptr &&
                        static_cast<std::int32_t>(level->currentExercise) == currentExercise;
    // The opening is over either way: a later collapse must not resume it.
    wasExercising = false;
    currentExercise = 0;
    if (resume) {
        app->Notify(Notification::ExerciseStarted);
    }
}

// Each call during an exercise adds the speed of the current row once to its lifetime total: with
// a speed of 1.5, ten calls add 15. How fast the total grows thus depends on how often this is
// called.
void GameplayController::HandleLifetimeProgressionData() {
    auto* app = App();
    if (!app->GetIdleData()->isExercising) {
        return;
    }
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    if (level->currentExercise != IdleUnitType::None) {
        Idle::IdleInfo* record = level->GetCorrectInfo(level->currentExercise);
        const Idle::IdleInfoData* table =
            app->GetIdleHolderData()->GetCorrectInfoData(level->currentExercise);
        if (record != nullptr && table != nullptr && !table->idleInfoDataList.empty()) {
            // The index is raised to 0 before the cast, because a negative number cast to size_t
            // becomes huge and the clamp would then pick the last row instead of the first.
            const auto i =
                std::clamp<std::size_t>(static_cast<std::size_t>(std::max(record->currentIndex, 0)),
                                        0, table->idleInfoDataList.size() - 1);
            record->currentLifeTimeValue =
                record->currentLifeTimeValue + IdleCurrency(table->idleInfoDataList[i].speed);
        }
    }
    NotificationParam exercise(Mode::intData);
    exercise.intData.Add(static_cast<std::int32_t>(level->currentExercise));
    app->Notify(Notification::LifetimeValueUpdated, &exercise);
}

// speedUp counts the frames of raised speed still to come. The first tap sets it to
// numberOfFramesForSpeedUp, and further taps lengthen the same run: with 30 frames, a factor of 2
// and 20 frames left, a tap gives 20 + 60 = 80.
void GameplayController::SpeedUp() {
    auto* app = App();
    auto* data = app->GetLevelData();
    if (!app->GetIdleData()->isExercising) {
        return;
    }
    if (isRoutineRunning) {
        speedUp += static_cast<float>(data->numberOfFramesForSpeedUp * data->xSpeedPower);
    } else {
        speedUp = static_cast<float>(data->numberOfFramesForSpeedUp);
        StartRoutine(TimeIncreaseRoutine());
    }
    HandlePlayerPerspirationOnSpeedIncrease();
    app->Notify(Notification::SetPerspiration);
    app->Notify(Notification::SetHeartBeatSpeed);
}

// Holds the raised time scale until the frames in speedUp are used up. It counts frames and not
// seconds, so the raised scale does not shorten its own run.
Platform::Routine GameplayController::TimeIncreaseRoutine() {
    auto* data = App()->GetLevelData();
    isRoutineRunning = true;
    // Read once at the start: a boost that begins or ends during the run changes nothing until the
    // next start. A multiplier of 3 gives a scale of 3, or 6 with a speed or power boost.
    const bool boosted = data->isRRVOn && (data->currentRRV == Data::RRVType::Speed ||
                                           data->currentRRV == Data::RRVType::Power);
    GetRuntime().SetTimeScale(boosted ? 2 * data->tapToSpeedMultiplier
                                      : data->tapToSpeedMultiplier);
    while (speedUp > 0) {
        co_await Platform::NextFrame{};
        speedUp -= 1;
    }
    GetRuntime().SetTimeScale(1);
    isRoutineRunning = false;
}

void GameplayController::HandlePlayerPerspirationOnSpeedIncrease() {
    if (Idle::IdleLevel* level = Level()) {
        level->playerPerspiration = std::min(level->playerPerspiration + 0.005f, 1.0f);
    }
}

// The value serves as the length of a repetition in seconds and as the divisor of the fill rate.
// Zero stands for no usable muscle exercise, and the callers test for it before dividing. An index
// outside the table gives the nearest row.
float GameplayController::GetCurrentTapSpeed() const {
    const Idle::IdleLevel* level = Level();
    if (level == nullptr || !Idle::IsMuscleExercise(level->currentExercise)) {
        return 0;
    }
    const Idle::IdleInfo* record = level->GetCorrectInfo(level->currentExercise);
    const Idle::IdleInfoData* table =
        App()->GetIdleHolderData()->GetCorrectInfoData(level->currentExercise);
    if (record == nullptr || table == nullptr || table->idleInfoDataList.empty()) {
        return 0;
    }
    const auto& rows = table->idleInfoDataList;
    if (record->currentIndex < 0) {
        return rows.front().speed;
    }
    return static_cast<std::size_t>(record->currentIndex) >= rows.size()
               ? rows.back().speed
               : rows[static_cast<std::size_t>(record->currentIndex)].speed;
}

// Needs a level: TapExercise and UpdateRepetition return before this call when there is none. Six
// parts of 2 make a muscle total of 12, and with a starting weight of 60 the player weighs 72.
void GameplayController::SumMuscles() {
    Idle::IdleLevel* level = Level();
    muscle_ = level->armsMuscle + level->legsMuscle + level->chestMuscle + level->absMuscle +
              level->backMuscle + level->shoulderMuscle;
    level->muscleOfPlayer = muscle_;
    level->weightOfPlayer = muscle_ + App()->GetIdleData()->weightToStartMuscleTraining;
}

// Each tap grows the muscle parts; only the first after a reset also starts the repetition, which
// then runs on its own through UpdateRepetition until ResetExerciseTap.
void GameplayController::TapExercise() {
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* idle = app->GetIdleData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    // Every part grows by the same step, so the order of the parts does not matter.
    for (const Idle::ExerciseEntry& part : Idle::kExerciseCatalogue) {
        if (part.mode == IdleLevelType::MuscleBuilding) {
            IncreaseMuscle(part.type, data->addMuscleWeightPerTap);
        }
    }
    // isTapped separates the first tap from the later ones. Without the test, later taps would set
    // the clock and the bar back to zero, so fast tapping could keep a repetition from finishing.
    if (!idle->isTapped) {
        idle->isExercising = true;
        numberOfTapsFloat_ = GetCurrentTapSpeed();
        // A speed of 4 gives 0.25 per second, a bar that is full after 4 seconds. A speed of zero
        // gives a rate of zero instead of a division by zero.
        data->fillAmountPerTap = numberOfTapsFloat_ > 0 ? 1.0f / numberOfTapsFloat_ : 0.0f;
        idle->isTapped = true;
        isDecresing_ = false;
        updateClock_ = 0;
        data->currentFillAmount = 0;
        const Platform::Ref<GameplayController> self(this);
        if (auto added = app->GetUpdater()->AddAction(
                [self] {
                    if (self) {
                        self->UpdateRepetition();
                    }
                },
                kUpdaterForTapper, Idle::UpdateType::Update)) {
            repetition_ = std::move(added);
        }
    }
    SumMuscles();
    app->Notify(Notification::PlayerWeightChanged);
    UpdateMuscleWeight();
    app->Notify(Notification::PlayerMuscleUpdated);
    app->Notify(Notification::UpdateExerciseTapperView);
    data->currentTapValue += 1;
    level->muscleOfPlayer += data->addMuscleWeightPerTap;
    level->weightOfPlayer += data->addMuscleWeightPerTap;
}

// Runs in two phases. While isDecresing_ is false the muscles and the bar grow; when the clock
// passes the repetition length the flag turns true, and growth waits until DecreaseRepBar lowers
// it. The notifications at the end go out in both phases.
void GameplayController::UpdateRepetition() {
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* idle = app->GetIdleData();
    if (Level() == nullptr) {
        return;
    }
    const Platform::Time& time = GetTime();
    if (!isDecresing_) {
        // The game's frame time already carries the time scale: a raised
        // speed shortens a repetition by that factor, not by its square.
        updateClock_ += time.deltaTime;
        SumMuscles();
        IncreaseMuscleAsPerBodyPart(data->addMuscleWeightPerTap);
        data->currentFillAmount += data->fillAmountPerTap * time.deltaTime;
        if (updateClock_ > numberOfTapsFloat_) {
            if (idle->isMuscleExerciseSpeedUpdated) {
                numberOfTapsFloat_ = GetCurrentTapSpeed();
                data->fillAmountPerTap = numberOfTapsFloat_ > 0 ? 1.0f / numberOfTapsFloat_ : 0.0f;
                idle->isMuscleExerciseSpeedUpdated = false;
            }
            IncreaseMuscleAsPerBodyPart(data->addMuscleWeightPerRep);
            app->Notify(Notification::RepFinished);
            updateClock_ = 0;
            data->currentFillAmount = 0;
            app->Notify(Notification::UpdateExerciseTapperView);
            isDecresing_ = true;
            pauseTimer_ = 0;
            const Platform::Ref<GameplayController> self(this);
            if (auto added = app->GetUpdater()->AddAction(
                    [self] {
                        if (self) {
                            self->DecreaseRepBar();
                        }
                    },
                    kDecreaseRepBar, Idle::UpdateType::Update)) {
                repBarDrain_ = std::move(added);
            }
        }
    }
    data->currentFillAmount = std::min(data->currentFillAmount, 1.0f);
    app->Notify(Notification::PlayerWeightChanged);
    UpdateMuscleWeight();
    app->Notify(Notification::PlayerMuscleUpdated);
    app->Notify(Notification::UpdateExerciseTapperView);
}

// Waits rather than draining step by step: the bar is set to zero in one go when the summed frame
// time exceeds waitBeforeDecreasingRepBar. With a wait of 0.5 and frames of 0.25, that is the
// third frame.
void GameplayController::DecreaseRepBar() {
    auto* app = App();
    auto* data = app->GetLevelData();
    pauseTimer_ += GetTime().deltaTime;
    if (pauseTimer_ > app->GetTimerData()->waitBeforeDecreasingRepBar) {
        data->currentFillAmount = 0;
        data->isRepComplete = false;
        repBarDrain_.Reset();
        isDecresing_ = false;
    }
}

// Ends muscle building completely: both handles go, so neither the growth nor a pause in progress
// outlives the exercise, and with isTapped cleared the next tap starts afresh. isDecresing_ and
// the clock are left as they are, because TapExercise resets them on that tap.
void GameplayController::ResetExerciseTap() {
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* idle = app->GetIdleData();
    idle->isExercising = false;
    idle->isTapped = false;
    repetition_.Reset();
    repBarDrain_.Reset();
    data->currentTapValue = 0;
    data->currentFillAmount = 0;
    data->fillAmountPerTap = 0;
    data->isRepComplete = false;
    app->Notify(Notification::PlayerWeightChanged);
    UpdateMuscleWeight();
    app->Notify(Notification::UpdateExerciseTapperView);
}

// Without a level the exercise is sent as 0, and the notification still goes out.
void GameplayController::UpdateMuscleWeight() {
    NotificationParam exercise(Mode::intData);
    const Idle::IdleLevel* level = Level();
    exercise.intData.Add(level != nullptr ? static_cast<std::int32_t>(level->currentExercise) : 0);
    App()->Notify(Notification::MuscleWeightUpdated, &exercise);
}

}  // namespace Brawnex::Scripts::ControllerRelated

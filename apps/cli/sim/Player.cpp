// The simulated player's eyes (the state a screen shows) and hands (taps).
#include "apps/cli/sim/Player.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace Brawnex::Cli::Sim {
namespace {

namespace Idle = Dovrak::IdleGameEngine;
using B = ButtonType;
using U = IdleUnitType;

// A type with no catalogue entry is neither muscle nor cardio, so Offers and BestExercise pass it
// over in both modes.
bool IsMuscle(U type) {
    const Idle::ExerciseEntry* exercise = Idle::ExerciseOf(type);
    return exercise != nullptr && exercise->mode == Idle::IdleLevelType::MuscleBuilding;
}
bool IsCardio(U type) {
    const Idle::ExerciseEntry* exercise = Idle::ExerciseOf(type);
    return exercise != nullptr && exercise->mode == Idle::IdleLevelType::FatBurning;
}

// What one step of an exercise is worth: calories a second (cardio), or
// repetitions a second (muscle: the step's speed is the length of one).
double Output(U type, const Idle::InfoData& step) {
    // A step with speed 0.5 gives 1 / 0.5 = 2 repetitions a second, so a smaller speed is the
    // better one. Zero or less counts as no output, which avoids a division by zero.
    if (IsMuscle(type)) {
        return step.speed > 0 ? 1.0 / step.speed : 0.0;
    }
    return step.caloriesBurnt;
}

// The mass of a body part as the body-score panel shows it (0 for cardio).
float MassOf(const Idle::IdleLevel& level, U type) {
    const Idle::ExerciseEntry* exercise = Idle::ExerciseOf(type);
    // The catalogue entry holds a pointer to a member, which picks this body part's field out of
    // the level.
    return exercise == nullptr || exercise->muscle == nullptr ? 0 : level.*exercise->muscle;
}

// A body part at its cap grows no more, however fast its repetitions.
bool AtCap(const Dovrak::Engine::Core::ApplicationGame& app, const Idle::IdleLevel& level, U type) {
    return IsMuscle(type) && app.GetIdleData() != nullptr &&
           MassOf(level, type) >= app.GetIdleData()->maxMuscleIndividualWeight;
}

// An exercise that is not locked by default counts as open even while isUnlocked is false.
bool Unlocked(const Idle::IdleInfo& info) {
    return !info.isLockedByDefault || info.isUnlocked;
}

}  // namespace

// The fields are filled by position: the catalogue's step button lands in upgrade, so the order in
// ExerciseButtons matters. An unknown exercise gives None for all three.
ExerciseButtons ButtonsOf(IdleUnitType exercise) {
    const Idle::ExerciseEntry* row = Idle::ExerciseOf(exercise);
    return row != nullptr
               ? ExerciseButtons{row->buttons.select, row->buttons.step, row->buttons.unlock}
               : ExerciseButtons{};
}

std::string_view ExerciseName(IdleUnitType exercise) {
    const Idle::ExerciseEntry* row = Idle::ExerciseOf(exercise);
    return row != nullptr ? row->name : std::string_view("None");
}

Player::Player(HeadlessGame& game, std::uint64_t seed)
    // A stream of its own, so the player's choices do not shift the game's draws.
    : game_(game), random_(seed ^ 0x9E3779B97F4A7C15ull) {}

// Null until the game has both its application and its idle data. The readers below turn that into
// zero, false or None, so they can be called at any time.
const Idle::IdleLevel* Player::Level() const {
    const auto* app = game_.App();
    return app != nullptr && app->GetIdleData() != nullptr ? app->GetIdleData()->GetCurrentLevel()
                                                           : nullptr;
}

bool Player::InMuscleMode() const {
    const auto* level = Level();
    return level != nullptr && level->mode == Idle::IdleLevelType::MuscleBuilding;
}

IdleCurrency Player::Currency() const {
    const auto* level = Level();
    if (level == nullptr) {
        return {};
    }
    return InMuscleMode() ? level->energyUnit : level->unit;
}

IdleCurrency Player::Rate() const {
    const auto* level = Level();
    if (level == nullptr) {
        return {};
    }
    return InMuscleMode() ? level->energyUnitPerSecond : level->unitPerSecond;
}

float Player::Gauge() const {
    const auto* level = Level();
    if (level == nullptr) {
        return 0;
    }
    return InMuscleMode() ? level->energyValue : level->hydrationValue;
}

bool Player::IsExercising() const {
    const auto* app = game_.App();
    return app != nullptr && app->GetIdleData() != nullptr && app->GetIdleData()->isExercising;
}

IdleUnitType Player::CurrentExercise() const {
    const auto* level = Level();
    return level != nullptr ? level->currentExercise : U::None;
}

bool Player::CanAct() const {
    const auto* app = game_.App();
    return app != nullptr && !game_.GetRuntime().IsApplicationPaused() && !app->IsGamePaused();
}

bool Player::SequentialTutorialsOver() const {
    const auto* app = game_.App();
    return app != nullptr && app->GetLevelData() != nullptr &&
           app->GetLevelData()->IsSequentialTutorialsOver();
}

bool Player::WeekReadyToClaim() const {
    const auto* data = game_.App() != nullptr ? game_.App()->GetLevelData() : nullptr;
    return data != nullptr && data->isWeekStopped && data->isClockRunning;
}

// The last test turns this off once NoteMuscleGameOpened has been called; until then
// GreedyStrategy presses the unlock buttons again on each turn it gets this far.
bool Player::MuscleGameOpenable() const {
    const auto* level = Level();
    return level != nullptr && level->mode == Idle::IdleLevelType::FatBurning &&
           level->isMuscleUnlocked && !muscleGameOpened_;
}

bool Player::DrinkAffordable() const {
    const auto* data = game_.App() != nullptr ? game_.App()->GetLevelData() : nullptr;
    if (data == nullptr) {
        return false;
    }
    const IdleCurrency& price =
        InMuscleMode() ? data->muscleRecoveryCurrency : data->hydrationCurrency;
    return price <= Currency();
}

bool Player::TapperReady(Idle::TapperType type) const {
    const auto* level = Level();
    if (level == nullptr) {
        return false;
    }
    for (const auto& tapper : level->tapperData) {
        // The first entry of the asked type decides. It needs at least one whole tap in store, so
        // a value of 0.9 is not ready.
        if (tapper.tapperType == type) {
            return !tapper.isCoolingDown && tapper.tapperValue >= 1;
        }
    }
    return false;
}

// Builds a fresh snapshot for the current mode: the next rate first, then one unlock or step for
// each exercise that has something left to buy. Prices, gains and affordability go stale after a
// purchase, which is why GreedyStrategy::Buy asks again before each one.
std::vector<Offer> Player::Offers() const {
    std::vector<Offer> offers;
    const auto* app = game_.App();
    const auto* level = Level();
    if (app == nullptr || level == nullptr || app->GetIdleHolderData() == nullptr) {
        return offers;
    }
    const auto& holder = *app->GetIdleHolderData();
    const auto& data = *app->GetLevelData();
    const bool muscle = InMuscleMode();
    const IdleCurrency have = Currency();

    // The next production rate (the last row is never bought: the button is complete).
    const auto& rates =
        muscle ? holder.muscleUnitData.idleUnitDataList : holder.unitData.idleUnitDataList;
    const auto i = static_cast<std::size_t>(muscle ? level->currentIndexOfEnergyUnit
                                                   : level->currentIndexOfUnit);
    if (i + 1 < rates.size()) {
        // A rate of 10 with 15 in the row gives 15 / 10 - 1 = 0.5. From a rate of zero no fraction
        // exists, so the row's raw value stands in as the gain.
        const double now = static_cast<double>(Rate());
        const double next = static_cast<double>(rates[i].staminaIncrement);
        offers.push_back(
            {.kind = Offer::Kind::Rate,
             .button = muscle ? B::EnergyIncrementButton : B::StaminaIncrementButton,
             .price = rates[i].cost,
             .gain = now > 0 ? next / now - 1.0 : next,
             // The button as the screen shows it: enabled when affordable.
             .affordable = muscle ? level->isEnergyBoostAffordable && !level->isEnergyBoostCompleted
                                  : level->isUnitBoostAffordable && !level->isUnitBoostCompleted});
    }

    // Exercise steps and unlocks, valued against the exercise now in use.
    const U current = level->currentExercise;
    // Stays zero when the exercise has no info or table, its index is past the rows, or its body
    // part is at the cap. Unlocks are then valued by their raw output instead of a fraction.
    double currentOutput = 0;
    if (const auto* info = level->GetCorrectInfo(current); info != nullptr) {
        if (const auto* table = holder.GetCorrectInfoData(current); table != nullptr) {
            const auto& rows = table->idleInfoDataList;
            const auto k = static_cast<std::size_t>(info->currentIndex);
            currentOutput =
                k < rows.size() && !AtCap(*app, *level, current) ? Output(current, rows[k]) : 0;
        }
    }
    for (const auto& info : level->idleInfos) {
        if (muscle ? !IsMuscle(info.unitType) : !IsCardio(info.unitType)) {
            continue;
        }
        const Idle::ExerciseEntry* row = Idle::ExerciseOf(info.unitType);
        const auto* table = holder.GetCorrectInfoData(info.unitType);
        if (row == nullptr || table == nullptr || table->idleInfoDataList.empty()) {
            continue;
        }
        const auto& rows = table->idleInfoDataList;
        if (!Unlocked(info)) {
            // Without a listed unlock price the exercise is not offered at all.
            const IdleCurrency* unlockCost = data.UnlockCost(info.unitType);
            if (unlockCost == nullptr) {
                continue;
            }
            // An unlock has no affordability flag: its handler tests the balance.
            const IdleCurrency price = *unlockCost;
            // A locked exercise is judged by its first step. The gain can be negative: an output
            // of 3 against a current 4 gives -0.25. GreedyStrategy::Buy still keeps such an offer
            // because it is an unlock.
            const double out = Output(info.unitType, rows.front());
            offers.push_back({.kind = Offer::Kind::Unlock,
                              .button = row->buttons.unlock,
                              .exercise = info.unitType,
                              .price = price,
                              .gain = currentOutput > 0 ? out / currentOutput - 1.0 : out,
                              .affordable = price <= have});
            continue;
        }
        const auto k = static_cast<std::size_t>(info.currentIndex);
        if (k + 1 >= rows.size()) {
            continue;  // on its last step: the button shows complete
        }
        // Row k holds the price of moving on to row k + 1, so both are read. In muscle mode,
        // speeds of 2 and then 1.6 give 0.5 and 0.625 repetitions a second, a gain of 0.25.
        const double before = Output(info.unitType, rows[k]);
        const double after = Output(info.unitType, rows[k + 1]);
        offers.push_back(
            {.kind = Offer::Kind::ExerciseStep,
             .button = row->buttons.step,
             .exercise = info.unitType,
             .price = rows[k].cost,
             // Only the exercise in use burns or builds anything.
             .gain = info.unitType == current && before > 0 && !AtCap(*app, *level, current)
                         ? after / before - 1.0
                         : 0,
             .affordable = info.idleActivation.isAffordable && !info.idleActivation.isComplete});
    }
    return offers;
}

// Compares the exercises at the step each has reached. Equal outputs keep the earlier one in
// idleInfos, and starting from -1 lets an output of zero still be chosen. The result is None when
// nothing qualifies, for example with all unlocked body parts at the cap; GreedyStrategy then
// leaves the current exercise alone.
IdleUnitType Player::BestExercise() const {
    const auto* app = game_.App();
    const auto* level = Level();
    if (app == nullptr || level == nullptr || app->GetIdleHolderData() == nullptr) {
        return U::None;
    }
    const bool muscle = InMuscleMode();
    U best = U::None;
    double bestOutput = -1;
    for (const auto& info : level->idleInfos) {
        if ((muscle ? !IsMuscle(info.unitType) : !IsCardio(info.unitType)) || !Unlocked(info) ||
            AtCap(*app, *level, info.unitType)) {
            continue;
        }
        const auto* table = app->GetIdleHolderData()->GetCorrectInfoData(info.unitType);
        if (table == nullptr || table->idleInfoDataList.empty()) {
            continue;
        }
        const auto& rows = table->idleInfoDataList;
        // An index past the table is held at the last row. The empty test above has to come first,
        // since size() - 1 would wrap around on an empty table.
        const auto k = std::min(static_cast<std::size_t>(info.currentIndex), rows.size() - 1);
        if (const double out = Output(info.unitType, rows[k]); out > bestOutput) {
            best = info.unitType;
            bestOutput = out;
        }
    }
    return best;
}

// The gate that Press, Tutorial and ChooseClient pass before they touch the game; Buy reaches it
// through Press. It also keeps the two counters, so it must be called exactly once per action.
bool Player::Allowed() {
    if (!CanAct()) {
        ++refused_;
        return false;
    }
    ++actions_;
    return true;
}

// False means either refused here or turned down by the game with a message. In the second case
// the tap has already been counted as an action.
bool Player::Press(ButtonType button) {
    if (!Allowed()) {
        return false;
    }
    // A button the screen shows disabled is not pressed, as a player's tap would not buy.
    return game_.Press(button).empty();
}

// The affordable flag dates from the Offers call, so an offer should be used before anything else
// changes the balance. An unaffordable one is dropped before Press and counts as neither an action
// nor a refusal.
bool Player::Buy(const Offer& offer) {
    if (!offer.affordable || !Press(offer.button)) {
        return false;
    }
    ++purchases_;
    // Set once and then kept, in the simulated time last given to SetNow.
    if (!firstPurchase_) {
        firstPurchase_ = now_;
    }
    return true;
}

// True says only that the player could act; the step's own outcome is not reported.
bool Player::Tutorial(Scripts::Data::TutorialType step) {
    if (!Allowed()) {
        return false;
    }
    game_.PressTutorial(step);
    return true;
}

bool Player::ChooseClient(Idle::IdleLevelClientType client) {
    if (!Allowed()) {
        return false;
    }
    game_.ChooseClient(client, true);
    return true;
}

// Hands the request over and clears it, so one GoAway leads to one trip. A second GoAway before
// this call replaces the first.
std::optional<double> Player::TakeAwayRequest() {
    auto request = awayRequest_;
    awayRequest_.reset();
    return request;
}

}  // namespace Brawnex::Cli::Sim

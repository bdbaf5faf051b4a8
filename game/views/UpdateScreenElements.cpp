// Label texts and gauge looks of the main screen, from the live state.
#include "game/views/UpdateScreenElements.hpp"

#include <algorithm>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/views/NumberForms.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "idle_engine/PrettyPrintFromSeconds.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleUnitType;

namespace {

// May be null, which is why the setters below test it and leave their labels unchanged when there
// is no level.
const Idle::IdleLevel* Level() {
    return Dovrak::Engine::Core::GameElement::App()->GetIdleData()->GetCurrentLevel();
}

// One short format for currency amounts, so balances, rates and prices on this screen look alike.
std::string Short(Idle::IdleCurrency amount) {
    return amount.ToShortString("#.##");
}

// The step row of an upgrade table at `index`, or null outside it.
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, std::int32_t index) {
    // The lower bound is tested before the index is cast to an unsigned type. With three rows,
    // index 2 gives the last row, while 3 and -1 give null. The result points into the table
    // itself, so it is meant for immediate use and not for keeping.
    return index >= 0 && static_cast<std::size_t>(index) < rows.size()
               ? &rows[static_cast<std::size_t>(index)]
               : nullptr;
}

// "+" before a text (appended, not inserted: GCC 12 misreads the insert as an overlap).
std::string Plus(const std::string& text) {
    return std::string("+").append(text);
}

// What the next rate purchase adds: it replaces the rate with the row the
// client stands on (the row's own `increaseToNext` is the step after it).
Idle::IdleCurrency RateGain(const Idle::UnitData& row, const Idle::IdleCurrency& rate) {
    // With a rate of 5 and a row whose staminaIncrement is 8, the purchase adds 3, not 8.
    return row.staminaIncrement - rate;
}

// Picks the unit written after a speed, and with it the number format: metres use the Hashes form,
// skips and steps use two decimals.
enum class SpeedForm { Metres, Skips, Steps };

// Shared by the five cardio setters below, which differ only in exercise, unit and target labels.
// If the level, the exercise's info, its table or its current row is absent, it returns before
// writing, and the labels keep their old text.
void SetCardioTexts(IdleUnitType type, SpeedForm form, const ObjRefs& speed,
                    const ObjRefs& addition, const ObjRefs& cost, const ObjRefs& levelTexts) {
    const Idle::IdleLevel* level = Level();
    const Idle::IdleInfo* info = level == nullptr ? nullptr : level->GetCorrectInfo(type);
    const Idle::IdleInfoData* table =
        Dovrak::Engine::Core::GameElement::App()->GetIdleHolderData()->GetCorrectInfoData(type);
    if (info == nullptr || table == nullptr) {
        return;
    }
    const Idle::InfoData* entry = RowAt(table->idleInfoDataList, info->currentIndex);
    if (entry == nullptr) {
        return;
    }
    // What the next purchase adds: it moves the exercise to the next row; on the
    // last row it only completes the upgrade.
    const Idle::InfoData* next = RowAt(table->idleInfoDataList, info->currentIndex + 1);
    // Going from a row with speed 2.5 to one with 3.0 gives 0.5. On the last row there is no next
    // one and the gain is 0, and a slower next row is also shown as 0 and not as a negative number
    // behind the plus sign.
    const float gain = next == nullptr ? 0.0f : std::max(0.0f, next->speed - entry->speed);
    const std::string increment = Plus(NumberForms::TwoDecimals(gain));
    switch (form) {
        case SpeedForm::Metres:
            SetTexts(speed, NumberForms::Hashes(entry->speed) + "m/s");
            SetTexts(addition, increment + "m/s");
            break;
        case SpeedForm::Skips:
            SetTexts(speed, NumberForms::TwoDecimals(entry->speed) + " skips/s");
            SetTexts(addition, increment + " skips/s");
            break;
        case SpeedForm::Steps:
            SetTexts(speed, NumberForms::TwoDecimals(entry->speed) + " steps/s");
            SetTexts(addition, increment + " steps/s");
            break;
    }
    // The cost is taken from the row the client stands on, not from the next one whose speed is
    // used for the gain.
    SetTexts(cost, Short(entry->cost));
    // Rows count from 0 but players see levels from 1, so index 0 is written as "1".
    SetTexts(levelTexts, std::to_string(info->currentIndex + 1));
}

}  // namespace

// Refreshes the whole screen in one go, for when the state may have changed as a whole. The week's
// earnings are not included: UpdateWeekEarningText has to be called separately.
void UpdateScreenElements::SetAll() {
    SetDiamondValues();
    SetPopularityTexts();
    SetStaminaText();
    SetEnergyText();
    SetStaminaPerSecondText();
    SetEnergyPerSecondText();
    SetWeightText();
    SetMuscleText();
    SetDehydration();
    SetEnergyFill();
    SetNextStaminaTexts();
    SetNextStaminaCostTexts();
    SetNextEnergyTexts();
    SetNextEnergyCostTexts();
    SetCaloriesBurntMeter();
    SetTreadmillTexts();
    SetCrossTrainingTexts();
    SetCyclingTexts();
    SetSkippingTexts();
    SetStepsTexts();
    UpdateMuscleGameAdsMale();
    UpdateMuscleGameAdsFemale();
    UpdateHydrationPrice();
    UpdateWeek();
    UpdateWeekNumber();
    UpdateCurrentObjectiveClock();
}

// The trailing plus is a fixed part of the label, unlike the leading one that Plus puts before a
// gain. The amount comes from the level data object, so no current level is needed.
void UpdateScreenElements::SetDiamondValues() {
    SetTexts(diamondTexts, Short(App()->GetLevelData()->Diamonds()) + "+");
}
void UpdateScreenElements::SetPopularityTexts() {
    SetTexts(popularityTexts, Short(App()->GetLevelData()->Popularity()));
}
void UpdateScreenElements::SetStaminaText() {
    if (const auto* level = Level()) {
        SetTexts(staminaText, Short(level->unit));
    }
}
void UpdateScreenElements::SetEnergyText() {
    if (const auto* level = Level()) {
        SetTexts(energyText, Short(level->energyUnit));
    }
}
void UpdateScreenElements::SetStaminaPerSecondText() {
    if (const auto* level = Level()) {
        SetTexts(staminaPerSecondText, Short(level->unitPerSecond) + " /s");
    }
}
void UpdateScreenElements::SetEnergyPerSecondText() {
    if (const auto* level = Level()) {
        SetTexts(energyPerSecondText, Short(level->energyUnitPerSecond) + " /s");
    }
}
// Writes the same weight to two sets of labels, one bare and one with the unit.
void UpdateScreenElements::SetWeightText() {
    if (const auto* level = Level()) {
        SetTexts(weightText, NumberForms::Hashes(level->weightOfPlayer));
        SetTexts(weightTextWithUnit, NumberForms::Hashes(level->weightOfPlayer) + " lbs");
    }
}
// The two sets differ in precision as well as in the unit: the bare label has a padded
// four-decimal form, so small gains stay visible, while the one with the unit uses the Hashes
// form.
void UpdateScreenElements::SetMuscleText() {
    if (const auto* level = Level()) {
        SetTexts(muscleWeightText, NumberForms::PaddedFourDecimals(level->muscleOfPlayer));
        SetTexts(muscleWeightTextWithUnit, NumberForms::Hashes(level->muscleOfPlayer) + " lbs");
    }
}

// Gauge is filled by position, so the order of the members matters. The animating flag has to
// reach the member itself, because StartPulse and StopPulse change it through the Gauge and the
// next call reads it to know whether a pulse is running.
void UpdateScreenElements::SetDehydration() {
    if (const auto* level = Level()) {
        SetGauge({dehydrationText, dehydrationFill, dehydrationOthers, dehydrationTutorial,
                  dehydrationSection, dehydrationSectionTutorial, isDehydrationAnimating, true},
                 level->hydrationValue);
    }
}
// Runs through the same SetGauge as hydration and so shares its thresholds and its perpetual
// setting. The final false means the tutorial section is not scaled back when a pulse starts.
void UpdateScreenElements::SetEnergyFill() {
    if (const auto* level = Level()) {
        SetGauge({energyFillText, energyFill, energyOthers, energyTutorial, energySection,
                  energySectionTutorial, isEnergyAnimating, false},
                 level->energyValue);
    }
}

// Takes a value in percent and updates text, fill, image and pulse from it. The text shows the
// number as given, while the images get a fraction: 45 becomes "45%" and a fill of 0.45.
void UpdateScreenElements::SetGauge(const Gauge& g, float v) {
    const auto* data = App()->GetLevelData();
    SetTexts(g.text, NumberForms::General(v) + "%");
    for (const ObjRefs* images : {&g.fill, &g.others, &g.tutorial}) {
        SetFills(*images, v / 100);
    }
    // Which of the three images of each array shows: 0 normal, 1 warning, 2 danger.
    auto showOnly = [&g](std::size_t shown) {
        // The same choice is applied to all three arrays. The size test lets an array with fewer
        // than three images, or none, pass without an access beyond its end.
        for (const ObjRefs* images : {&g.fill, &g.others, &g.tutorial}) {
            for (std::size_t i = 0; i < 3 && i < images->size(); ++i) {
                SetActive((*images)[i], i == shown);
            }
        }
    };
    // With perpetual hydration the normal image is shown whatever the value, and a running pulse
    // is ended. Returning here keeps the thresholds below from starting it again; the text and
    // fill have already been written.
    if (data->IsDehydrationPerpetual()) {
        showOnly(0);
        if (g.animating) {
            StopPulse(g);
        }
        return;
    }
    // Suppose the warning level is 50 and the danger level 25. Then 60 is normal, exactly 50 is
    // already a warning, and exactly 25 is danger. Normal is tested first, so it wins if the
    // levels should ever overlap.
    const bool normal = v > data->dehydrationLevelWarning;
    const bool danger = v <= data->dehydrationLevelDanger;
    showOnly(normal ? 0 : danger ? 2 : 1);
    // Stopping and starting use different levels, which keeps the pulse from flickering around one
    // value. With danger at 25 and pump at 15, a fall to 20 shows the danger image without a
    // pulse, 15 starts it, a rise back to 20 leaves it running, and 26 ends it. This depends on
    // the pump level not lying above the danger level.
    if (!danger && g.animating) {
        StopPulse(g);
    }
    // The flag test keeps repeated calls at a low value from restarting the animation each time.
    if (v <= data->dehydrationLevelDangerPump && !g.animating) {
        StartPulse(g);
    }
}

// Sets the flag that SetGauge tests, then brings the section back to full size before the
// animation restarts, so that the pulse begins from a known scale. The tutorial copy is rescaled
// only if the gauge asks for it, but its animation is restarted in either case.
void UpdateScreenElements::StartPulse(const Gauge& g) {
    g.animating = true;
    SetScale(g.section, 1);
    if (g.resetTutorialScaleOnStart) {
        SetScale(g.sectionTutorial, 1);
    }
    RestartAnimation(g.section, kDangerAnimation);
    RestartAnimation(g.sectionTutorial, kDangerAnimation);
}

// The animations are paused first and the scale is set afterwards. In the other order a running
// animation could change the size again, and a section stopped in mid-pulse could stay too large
// or too small.
void UpdateScreenElements::StopPulse(const Gauge& g) {
    g.animating = false;
    PauseAnimations(g.section);
    PauseAnimations(g.sectionTutorial);
    SetScale(g.section, 1);
    SetScale(g.sectionTutorial, 1);
}

// Writes the current rate, the gain of the next purchase and the level. Once the index lies past
// the last row there is no gain to show, and that label keeps its last text while the others are
// still updated.
void UpdateScreenElements::SetNextStaminaTexts() {
    const auto* level = Level();
    if (level == nullptr) {
        return;
    }
    SetTexts(currentStaminaTexts, Short(level->unitPerSecond) + " /s");
    const auto* row =
        RowAt(App()->GetIdleHolderData()->unitData.idleUnitDataList, level->currentIndexOfUnit);
    if (row != nullptr) {
        SetTexts(nextStaminaUpgradeValueTexts,
                 Plus(Short(RateGain(*row, level->unitPerSecond))) + " /s");
    }
    SetTexts(nextStaminaUpgradeValueTextsWithoutTimer, Plus(Short(level->unitPerSecond)));
    SetTexts(staminaLevelTexts, std::to_string(level->currentIndexOfUnit + 1));
}
// Reads the row at the same index as SetNextStaminaTexts, so cost and gain describe the same
// purchase. Call both after a purchase, since neither updates the other's labels.
void UpdateScreenElements::SetNextStaminaCostTexts() {
    const auto* level = Level();
    const auto* row = level == nullptr
                          ? nullptr
                          : RowAt(App()->GetIdleHolderData()->unitData.idleUnitDataList,
                                  level->currentIndexOfUnit);
    if (row != nullptr) {
        SetTexts(nextStaminaCostTexts, Short(row->cost));
    }
}
// The energy counterpart of SetNextStaminaTexts: it reads muscleUnitData at
// currentIndexOfEnergyUnit. The two upgrades advance independently, so table and index must not be
// mixed between them.
void UpdateScreenElements::SetNextEnergyTexts() {
    const auto* level = Level();
    if (level == nullptr) {
        return;
    }
    SetTexts(currentEnergyTexts, Short(level->energyUnitPerSecond) + " /s");
    const auto* row = RowAt(App()->GetIdleHolderData()->muscleUnitData.idleUnitDataList,
                            level->currentIndexOfEnergyUnit);
    if (row != nullptr) {
        SetTexts(nextEnergyUpgradeValueTexts,
                 Plus(Short(RateGain(*row, level->energyUnitPerSecond))) + " /s");
    }
    SetTexts(nextEnergyUpgradeValueTextsWithoutTimer, Plus(Short(level->energyUnitPerSecond)));
    SetTexts(energyLevelTexts, std::to_string(level->currentIndexOfEnergyUnit + 1));
}
// Past the end of the table, or without a level, the last cost stays on the labels.
void UpdateScreenElements::SetNextEnergyCostTexts() {
    const auto* level = Level();
    const auto* row = level == nullptr
                          ? nullptr
                          : RowAt(App()->GetIdleHolderData()->muscleUnitData.idleUnitDataList,
                                  level->currentIndexOfEnergyUnit);
    if (row != nullptr) {
        SetTexts(nextEnergyCostTexts, Short(row->cost));
    }
}

// The meter runs over 100 calories, so 40 burnt fills 0.4 of it. When the overflow flag is set the
// meter is shown full, whatever the counter says.
void UpdateScreenElements::SetCaloriesBurntMeter() {
    if (const auto* level = Level()) {
        SetFills(caloriesBurntMeters,
                 level->caloriesOverflow ? 1.0f : level->caloriesOfPlayerBurnt / 100);
    }
}

void UpdateScreenElements::SetTreadmillTexts() {
    SetCardioTexts(IdleUnitType::Treadmill, SpeedForm::Metres, treadmillSpeedTexts,
                   treadmillSpeedAdditionTexts, treadmillSpeedCostsTexts, treadmillLevelTexts);
}
void UpdateScreenElements::SetCrossTrainingTexts() {
    SetCardioTexts(IdleUnitType::CrossTraining, SpeedForm::Metres, crossTrainingSpeedTexts,
                   crossTrainingSpeedAdditionTexts, crossTrainingSpeedCostsTexts,
                   crossTrainingLevelTexts);
}
void UpdateScreenElements::SetCyclingTexts() {
    SetCardioTexts(IdleUnitType::Cycling, SpeedForm::Metres, cyclingSpeedTexts,
                   cyclingSpeedAdditionTexts, cyclingSpeedCostsTexts, cyclingLevelTexts);
}
void UpdateScreenElements::SetSkippingTexts() {
    SetCardioTexts(IdleUnitType::Skipping, SpeedForm::Skips, skippingSpeedTexts,
                   skippingSpeedAdditionTexts, skippingSpeedCostsTexts, skippingLevelTexts);
}
// The exercise is StairClimbing, while its labels are the members named steps.
void UpdateScreenElements::SetStepsTexts() {
    SetCardioTexts(IdleUnitType::StairClimbing, SpeedForm::Steps, stepsSpeedTexts,
                   stepsSpeedAdditionTexts, stepsSpeedCostsTexts, stepsLevelTexts);
}

// Shows progress as watched over needed, for example "2/5", together with the diamond price. The
// female version below writes the same two values to its own labels, so a change to the format
// belongs in both.
void UpdateScreenElements::UpdateMuscleGameAdsMale() {
    if (const auto* level = Level()) {
        SetTexts(muscleGameAdsMale, std::to_string(level->currentAdsWatchedForMuscleGame) + "/" +
                                        std::to_string(level->muscleVideosUnlock));
        SetTexts(muscleGameDiamondsMale, Short(level->diamondsForMuscleGame));
    }
}
void UpdateScreenElements::UpdateMuscleGameAdsFemale() {
    if (const auto* level = Level()) {
        SetTexts(muscleGameAdsFemale, std::to_string(level->currentAdsWatchedForMuscleGame) + "/" +
                                          std::to_string(level->muscleVideosUnlock));
        SetTexts(muscleGameDiamondsFemale, Short(level->diamondsForMuscleGame));
    }
}
// Covers two prices, hydration and muscle recovery. Both come from the level data object, so they
// are written even without a current level.
void UpdateScreenElements::UpdateHydrationPrice() {
    const auto* data = App()->GetLevelData();
    SetTexts(hydrationPrice, Short(data->hydrationCurrency));
    SetTexts(muscleRecoveryPrice, Short(data->muscleRecoveryCurrency));
}
void UpdateScreenElements::UpdateWeek() {
    if (const auto* level = Level()) {
        SetFills(weekFill, level->weekPercentage);
    }
}
// The counter starts at 0 and the label at 1, so a stored value of 0 is shown as "DAY-1".
void UpdateScreenElements::UpdateWeekNumber() {
    if (const auto* level = Level()) {
        SetTexts(weekText, "DAY-" + std::to_string(level->week + 1));
    }
}
void UpdateScreenElements::UpdateWeekEarningText() {
    SetTexts(weekEarnText, Short(App()->GetLevelData()->weekEarning1x));
}
// Formats the remaining seconds in the short form. It writes the value as it is at the time of the
// call, so a moving clock needs repeated calls.
void UpdateScreenElements::UpdateCurrentObjectiveClock() {
    if (const auto* level = Level()) {
        SetTexts(objectiveTimerClockTexts,
                 Idle::PrettyPrintFromSeconds::GetPrettyString(level->secondsRemainingForObjectives,
                                                               Idle::TypeOfPrint::ShortHand));
    }
}

// Looks up the labels by their layout paths and has to run before the setters can reach them.
// Members not named here, such as the energy, muscle and tutorial ones, are left as they were.
void UpdateScreenElements::Bind(const ViewBinder& b) {
    staminaText = b.Objects({"Top/Stamina/Value"});
    staminaPerSecondText = b.Objects({"Top/Stamina/Rate"});
    diamondTexts = b.Objects({"Top/Diamonds/Value"});
    weightTextWithUnit = b.Objects({"Status/Weight/Value"});
    dehydrationText = b.Objects({"Status/Hydration/Value"});
    // The order normal, warning, danger is the one SetGauge relies on when it shows image 0, 1 or
    // 2.
    dehydrationFill = b.Objects({"Status/Hydration/Bar/Normal", "Status/Hydration/Bar/Warning",
                                 "Status/Hydration/Bar/Danger"});
    dehydrationSection = b.Object("Status/Hydration");
    weekFill = b.Objects({"Status/Week/Bar/Fill"});
    weekText = b.Objects({"Status/Week/Day"});
    weekEarnText = b.Objects({"PopUps/WeekClaim/Panel/Stamina/Earned"});
    hydrationPrice = b.Objects({"Tappers/Hydration/Tap/Price"});
    currentStaminaTexts = b.Objects({"Upgrades/Stamina/Current"});
    nextStaminaUpgradeValueTexts = b.Objects({"Upgrades/Stamina/Next"});
    // The cost appears in both the enabled and the disabled look of the button. Both are bound, so
    // the price is current whichever of the two is visible.
    nextStaminaCostTexts =
        b.Objects({"Upgrades/Stamina/Enabled/Cost", "Upgrades/Stamina/Disabled/Cost"});
    staminaLevelTexts = b.Objects({"Upgrades/Stamina/Badge/Level"});
    // Holds pointers to this object's label members, so that the loop below can assign them. A
    // further cardio exercise then needs one more row and no new lookup code.
    struct Row {
        IdleUnitType type;
        ObjRefs *speed, *addition, *cost, *level;
    };
    // Each type listed must be in the exercise catalogue, because the loop body dereferences the
    // ExerciseOf result to build the panel's path.
    for (const Row& row : {
             Row{IdleUnitType::Treadmill, &treadmillSpeedTexts, &treadmillSpeedAdditionTexts,
                 &treadmillSpeedCostsTexts, &treadmillLevelTexts},
             Row{IdleUnitType::CrossTraining, &crossTrainingSpeedTexts,
                 &crossTrainingSpeedAdditionTexts, &crossTrainingSpeedCostsTexts,
                 &crossTrainingLevelTexts},
             Row{IdleUnitType::Cycling, &cyclingSpeedTexts, &cyclingSpeedAdditionTexts,
                 &cyclingSpeedCostsTexts, &cyclingLevelTexts},
             Row{IdleUnitType::Skipping, &skippingSpeedTexts, &skippingSpeedAdditionTexts,
                 &skippingSpeedCostsTexts, &skippingLevelTexts},
             Row{IdleUnitType::StairClimbing, &stepsSpeedTexts, &stepsSpeedAdditionTexts,
                 &stepsSpeedCostsTexts, &stepsLevelTexts},
         }) {
        // The upgrade panels are named after their exercises.
        const std::string p = "Upgrades/" + std::string(Idle::ExerciseOf(row.type)->name);
        *row.speed = b.Objects({p + "/Speed"});
        *row.addition = b.Objects({p + "/Addition"});
        *row.cost = b.Objects({p + "/Enabled/Cost", p + "/Disabled/Cost"});
        *row.level = b.Objects({p + "/Badge/Level"});
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

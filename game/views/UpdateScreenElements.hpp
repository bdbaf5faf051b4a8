// The one writer of the main screen's counters, prices, level numbers and
// fill bars. Each operation reads the live state when called and writes the
// same text to every label of its array (a value may show in several places).
// Fill-image arrays of the two gauges hold the normal, warning and danger
// images at indices 0, 1 and 2.
#pragma once

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::ViewRelated {

class UpdateScreenElements : public Dovrak::Engine::Core::GameElement {
public:
    // Top counters
    ObjRefs staminaText, energyText, staminaPerSecondText, energyPerSecondText;
    ObjRefs weightText, weightTextWithUnit, muscleWeightText, muscleWeightTextWithUnit;
    // Hydration gauge
    ObjRefs dehydrationText;
    ObjRefs dehydrationFill, dehydrationOthers, dehydrationTutorial;
    ObjRef dehydrationSection, dehydrationSectionTutorial;
    bool isDehydrationAnimating = false;
    // Energy gauge (muscle building)
    ObjRefs energyFillText;
    ObjRefs energyFill, energyOthers, energyTutorial;
    ObjRef energySection, energySectionTutorial;
    bool isEnergyAnimating = false;
    // Stamina and energy upgrade panel
    ObjRefs currentStaminaTexts, nextStaminaUpgradeValueTexts,
        nextStaminaUpgradeValueTextsWithoutTimer, nextStaminaCostTexts, staminaLevelTexts;
    ObjRefs currentEnergyTexts, nextEnergyUpgradeValueTexts,
        nextEnergyUpgradeValueTextsWithoutTimer, nextEnergyCostTexts, energyLevelTexts;
    ObjRefs caloriesBurntMeters, diamondTexts, popularityTexts;
    ObjRefs muscleGameDiamondsMale, muscleGameDiamondsFemale, muscleGameAdsMale,
        muscleGameAdsFemale;
    ObjRefs hydrationPrice, muscleRecoveryPrice, weekFill, weekText, weekEarnText,
        objectiveTimerClockTexts;
    // Cardio exercises
    ObjRefs treadmillSpeedTexts, treadmillSpeedAdditionTexts, treadmillSpeedCostsTexts,
        treadmillLevelTexts;
    ObjRefs crossTrainingSpeedTexts, crossTrainingSpeedAdditionTexts, crossTrainingSpeedCostsTexts,
        crossTrainingLevelTexts;
    ObjRefs cyclingSpeedTexts, cyclingSpeedAdditionTexts, cyclingSpeedCostsTexts, cyclingLevelTexts;
    ObjRefs skippingSpeedTexts, skippingSpeedAdditionTexts, skippingSpeedCostsTexts,
        skippingLevelTexts;
    ObjRefs stepsSpeedTexts, stepsSpeedAdditionTexts, stepsSpeedCostsTexts, stepsLevelTexts;

    // The pulse of a gauge in danger.
    static constexpr const char* kDangerAnimation = "danger";

    void SetAll();
    void SetDiamondValues();
    void SetPopularityTexts();
    void SetStaminaText();
    void SetEnergyText();
    void SetStaminaPerSecondText();
    void SetEnergyPerSecondText();
    void SetWeightText();
    void SetMuscleText();
    void SetDehydration();
    void SetEnergyFill();
    void SetNextStaminaTexts();
    void SetNextStaminaCostTexts();
    void SetNextEnergyTexts();
    void SetNextEnergyCostTexts();
    void SetCaloriesBurntMeter();
    void SetTreadmillTexts();
    void SetCrossTrainingTexts();
    void SetCyclingTexts();
    void SetSkippingTexts();
    void SetStepsTexts();
    void UpdateMuscleGameAdsMale();
    void UpdateMuscleGameAdsFemale();
    void UpdateHydrationPrice();
    void UpdateWeek();
    void UpdateWeekNumber();
    void UpdateWeekEarningText();
    void UpdateCurrentObjectiveClock();

    void Bind(const ViewBinder& binder);

private:
    struct Gauge {
        ObjRefs& text;
        ObjRefs& fill;
        ObjRefs& others;
        ObjRefs& tutorial;
        ObjRef& section;
        ObjRef& sectionTutorial;
        bool& animating;
        bool resetTutorialScaleOnStart;
    };
    void SetGauge(const Gauge& gauge, float value);
    static void StartPulse(const Gauge& gauge);
    static void StopPulse(const Gauge& gauge);
};

}  // namespace Brawnex::Scripts::ViewRelated

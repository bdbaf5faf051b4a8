// The muscle-building character and weights animations, the workout picker.
#include "game/views/MuscleExerciseViews.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/AnimationData.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/view/Animator.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Utilities::D;
using Idle::IdleUnitType;

namespace {

// Drives the animations of the muscle-building character and weights, and keeps the workout picker
// and start button in step with the current level. The status handler takes the events and passes
// them to the exercise view, the button status and the expander. The view remembers which player
// preset and which exercise are selected: SetUp and ChangeExercise choose them, and starting,
// stopping and speed changes act on them. Starting or changing an exercise first resets the start
// and stop triggers, so that none set earlier stays pending.
void ResetTrigger(const ObjRef& object, const std::string& name) {
    Platform::SceneObject* o = object.Get();
    if (auto* animator = o == nullptr ? nullptr : o->GetComponent<Platform::Animator>()) {
        animator->ResetTrigger(name);
    }
}

// False for an empty reference as well as for an object without an animator, so callers need one
// test for both.
bool HasAnimator(const ObjRef& object) {
    const Platform::SceneObject* o = object.Get();
    return o != nullptr && o->GetComponent<Platform::Animator>() != nullptr;
}

// The animation length of one repetition of a muscle exercise, or 0.
float AnimationLength(const Data::AnimationData* a, IdleUnitType type) {
    if (a == nullptr) {
        return 0;
    }
    switch (type) {
        case IdleUnitType::Arms:
            return a->armAnimationLength;
        case IdleUnitType::Legs:
            return a->legsAnimationLength;
        case IdleUnitType::Chest:
            return a->chestAnimationLength;
        case IdleUnitType::Abs:
            return a->absAnimationLength;
        case IdleUnitType::Back:
            return a->backAnimationLength;
        case IdleUnitType::Shoulders:
            return a->shoulderAnimationLength;
        // Zero stands for "no animation"; UpdateExerciseSpeed divides by the length and checks for
        // it first.
        default:
            return 0;
    }
}

}  // namespace

// Empty for a type that is not in the catalogue or belongs to another mode. The plain name stands
// in where the entry has no display name.
std::string_view MuscleExerciseDisplayName(IdleUnitType type) {
    const Idle::ExerciseEntry* exercise = Idle::ExerciseOf(type);
    if (exercise == nullptr || exercise->mode != Idle::IdleLevelType::MuscleBuilding) {
        return {};
    }
    return exercise->displayName.empty() ? exercise->name : exercise->displayName;
}

MusclePlayerPreset* MuscleExerciseView::Preset() {
    return ItemAt(playerPresets, currentPlayerPreset);
}

MuscleExerciseData* MuscleExerciseView::Current() {
    return ItemAt(exerciseData, currentExerciseData);
}

void MuscleExerciseView::SetUp() {
    // Must come before the preset is chosen anew: stopping acts on the selected player, and
    // afterwards the old one could no longer be reached.
    StopExercise();
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        ShowOnlyPresetOf(playerPresets, std::nullopt);
        return;
    }
    // The preset is chosen before the exercise, because ChangeExercise sends its trigger to the
    // selected player.
    currentPlayerPreset = ShowOnlyPresetOf(playerPresets, level->playerClientType);
    ChangeExercise(level->currentExercise);
}

void MuscleExerciseView::ChangeExercise(IdleUnitType type) {
    // Stops while the old exercise is still selected, so its weights are stopped too.
    StopExercise();
    // Hides the props of every exercise, not just the last one, so exactly the chosen exercise's
    // props are switched on below.
    for (const MuscleExerciseData& data : exerciseData) {
        HideAll(data.props);
    }
    // Cleared before the search, so a type without an entry leaves no exercise selected and the
    // player goes to idle.
    currentExerciseData.reset();
    for (std::size_t i = 0; i < exerciseData.size(); ++i) {
        if (exerciseData[i].exerciseType == type) {
            currentExerciseData = i;
            break;
        }
    }
    MuscleExerciseData* data = Current();
    if (data == nullptr) {
        SetToIdle();
        return;
    }
    ShowAll(data->props);
    for (const MusclePlayerPreset& p : playerPresets) {
        ResetTrigger(p.player, p.triggerToStartExercise);
        ResetTrigger(p.player, p.triggerToStopExercise);
    }
    if (MusclePlayerPreset* preset = Preset()) {
        SetAnimatorTrigger(preset->player, data->triggerGoToExercise);
    }
    // Comes after the selection, so the speed reaches the new exercise's weights and not the old
    // ones.
    SetAnimationSpeed();
}

// Needs a selected exercise and a player preset; without either it logs an error and starts
// nothing.
void MuscleExerciseView::StartExercise() {
    MuscleExerciseData* data = Current();
    MusclePlayerPreset* preset = Preset();
    if (data == nullptr) {
        D::LogError("No exercise selected", this);
        return;
    }
    if (preset == nullptr) {
        D::LogError("Player preset is null", this);
        return;
    }
    for (const MusclePlayerPreset& p : playerPresets) {
        ResetTrigger(p.player, p.triggerToStartExercise);
        ResetTrigger(p.player, p.triggerToStopExercise);
    }
    // Covers the weights of all exercises, since a trigger may still be set on one selected
    // earlier. Entries without an animator are skipped.
    for (const MuscleExerciseData& other : exerciseData) {
        if (HasAnimator(other.exerciseAnimator)) {
            ResetTrigger(other.exerciseAnimator, other.triggerToStartExercise);
            ResetTrigger(other.exerciseAnimator, other.triggerToStopExercise);
        }
    }
    // Set before the start triggers, so the first repetition already plays at the exercise's
    // speed.
    SetAnimationSpeed();
    if (HasAnimator(data->exerciseAnimator)) {
        SetAnimatorTrigger(data->exerciseAnimator, data->triggerToStartExercise);
    }
    SetAnimatorTrigger(preset->player, preset->triggerToStartExercise);
}

void MuscleExerciseView::StopExercise() {
    MusclePlayerPreset* preset = Preset();
    MuscleExerciseData* data = Current();
    // Without a selected exercise or an animated player there is nothing to stop, as on the first
    // SetUp, so callers may call this at any time.
    if (preset == nullptr || !HasAnimator(preset->player) || data == nullptr) {
        return;
    }
    // Back to normal speed, so that what follows the exercise does not play at the workout's rate.
    SetAnimatorSpeed(preset->player, 1);
    SetAnimatorSpeed(data->exerciseAnimator, 1);
    ResetTrigger(preset->player, preset->triggerToStartExercise);
    SetAnimatorTrigger(preset->player, preset->triggerToStopExercise);
    if (HasAnimator(data->exerciseAnimator)) {
        ResetTrigger(data->exerciseAnimator, preset->triggerToStartExercise);
        SetAnimatorTrigger(data->exerciseAnimator, preset->triggerToStopExercise);
    }
}

void MuscleExerciseView::SetAnimationSpeed() {
    // Refreshes currentSpeed first. Without a level it returns early, and the last computed speed
    // is used.
    UpdateExerciseSpeed();
    // Right after a start or a change the raw speed applies; the cap from
    // the next speed update on.
    SetPlayback(currentSpeed);
}

void MuscleExerciseView::SetPlayback(float speed) {
    playbackSpeed_ = speed;
    if (MusclePlayerPreset* preset = Preset()) {
        SetAnimatorSpeed(preset->player, speed);
    }
    if (MuscleExerciseData* data = Current();
        data != nullptr && HasAnimator(data->exerciseAnimator)) {
        SetAnimatorSpeed(data->exerciseAnimator, speed);
    }
}

// Derives the speed from the exercise's table row and applies it, capped, to player and weights. A
// lower table speed than the first row's gives a faster animation. If the exercise or its data is
// unsuitable, the previous currentSpeed is kept, and still capped and applied.
void MuscleExerciseView::UpdateExerciseSpeed() {
    auto* app = App();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    const IdleUnitType type = level->currentExercise;
    const Idle::IdleInfoData* table = app->GetIdleHolderData()->GetCorrectInfoData(type);
    const Idle::IdleInfo* info = level->GetCorrectInfo(type);
    const float length = AnimationLength(app->GetAnimationData(), type);
    // The empty-table test protects front() and the size() - 1 below, which would wrap around; the
    // length test protects the division.
    if (Idle::IsMuscleExercise(type) && table != nullptr && info != nullptr &&
        !table->idleInfoDataList.empty() && length > 0) {
        const auto& rows = table->idleInfoDataList;
        const float b = rows.front().speed;
        // Clamps the index to the table: with 10 rows, -1 reads row 0 and 12 reads row 9.
        const std::size_t at =
            std::min(static_cast<std::size_t>(std::max(info->currentIndex, 0)), rows.size() - 1);
        const float c = rows[at].speed;
        if (b > 0) {
            // Is 1 on the first row and grows as the row's speed falls: with b = 2 and c = 1.5 it
            // is 0.5 / 2 + 1 = 1.25. With a length of 2 and a time scale of 1, the speed below is
            // then 2 / 2 * 1 * 1.25 * 0.4 = 0.5.
            percentageOfIncrease = (b - c) / b + 1;
            currentSpeed = currentSpeedMultiplier =
                b / length * GetTime().timeScale * percentageOfIncrease * 0.4f;
        }
    }
    const auto* data = app->GetLevelData();
    // The cap applies after the multiplier: a speed of 0.5 with multiplier 3 and maximum 1.2 gives
    // 1.2, not 1.5. currentSpeed itself stays uncapped.
    const float capped = std::min(currentSpeed * data->speedMultiplierMuscle, data->speedMuscleMax);
    playbackSpeed_ = capped;
    if (MusclePlayerPreset* preset = Preset()) {
        SetAnimatorSpeed(preset->player, capped);
    }
    if (MuscleExerciseData* current = Current();
        current != nullptr && HasAnimator(current->exerciseAnimator)) {
        SetAnimatorSpeed(current->exerciseAnimator, capped);
    }
}

void MuscleExerciseView::SetToIdle() {
    if (MusclePlayerPreset* preset = Preset()) {
        SetAnimatorTrigger(preset->player, "goToBreathing");
    }
}

void MuscleExerciseButtonStatus::SetExerciseButton(IdleUnitType exercise) {
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    // Looks differ by player as well as by exercise, so both must match.
    const auto it = std::find_if(exercises.begin(), exercises.end(), [&](const auto& p) {
        return p.exerciseType == exercise && p.playerType == level->playerType;
    });
    // Without a matching entry, or for None, the picker keeps what it showed before.
    if (it == exercises.end() || exercise == IdleUnitType::None) {
        return;
    }
    for (const ObjRef& image : whichPlacesToDisplayCurrentExerciseImages) {
        SetColor(image, it->imageColor);
        SetSprite(image, it->buttonImage);
        Dovrak::Engine::Core::Show(image.Get());
    }
    for (const ObjRef& image : whichImagesToColorCurrentExercise) {
        SetColor(image, it->buttonColor);
    }
    for (const MuscleExerciseButtonHolder& holder : exerciseHolders) {
        // The current exercise's own entry is hidden and the others are shown, so the picker
        // offers only a change.
        SetActiveAll(holder.exerciseHolder, holder.exercise != exercise);
    }
    if (exerciseName) {
        SetText(exerciseName, MuscleExerciseDisplayName(exercise));
    }
}

void MuscleExerciseStatusHandler::SetUp() {
    if (MuscleExerciseView* view = exerciseView.Get()) {
        view->StopExercise();
        view->SetUp();
    }
    LevelChanged();
}

void MuscleExerciseStatusHandler::LevelChanged() {
    if (MuscleExerciseView* view = exerciseView.Get()) {
        view->SetUp();
    }
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    const IdleUnitType t = level->currentExercise;
    // The two boosts are not exercises: they leave the picker as it is but still get the start
    // button. None updates nothing in the picker and hides the button.
    if (t != IdleUnitType::StaminaIncrement && t != IdleUnitType::EnergyIncrement) {
        if (MuscleExerciseButtonStatus* status = statusHandler.Get()) {
            status->SetExerciseButton(t);
        }
        if (t == IdleUnitType::None) {
            HideStartButton();
            return;
        }
    }
    ShowStartButton();
}

void MuscleExerciseStatusHandler::ExerciseSelected(IdleUnitType exercise) {
    // Closing the list also starts the delayed check that decides about the start button, so this
    // method does not touch the button itself.
    ExpansionClosed();
    if (MuscleExerciseButtonStatus* status = statusHandler.Get()) {
        status->SetExerciseButton(exercise);
    }
    if (MuscleExerciseView* view = exerciseView.Get()) {
        view->ChangeExercise(exercise);
    }
}

void MuscleExerciseStatusHandler::StartExercise() {
    if (MuscleExerciseView* view = exerciseView.Get()) {
        view->StartExercise();
    }
    HideStartButton();
}

void MuscleExerciseStatusHandler::StopExercise() {
    if (MuscleExerciseView* view = exerciseView.Get()) {
        view->StopExercise();
    }
}

void MuscleExerciseStatusHandler::UpdateExerciseSpeed() {
    if (MuscleExerciseView* view = exerciseView.Get()) {
        view->UpdateExerciseSpeed();
    }
}

void MuscleExerciseStatusHandler::ExpansionButtonSelected() {
    if (ExpandCollapseExpander* expander = expansionHandler.Get()) {
        expander->ExpandHolder();
    }
    // Hidden while the list is open; ExpansionClosed brings it back through the delayed check.
    HideStartButton();
}

Platform::Routine MuscleExerciseStatusHandler::CheckStartButtonLater() {
    co_await Platform::WaitForSeconds{kStartButtonDelay};
    // Read after the wait, not before it, because an exercise may have been chosen or started
    // meanwhile. With no exercise chosen the button stays as it is.
    auto* idle = App()->GetIdleData();
    const Idle::IdleLevel* level = idle->GetCurrentLevel();
    if (level != nullptr && level->currentExercise != IdleUnitType::None) {
        if (idle->isExercising) {
            HideStartButton();
        } else {
            ShowStartButton();
        }
    }
}

void MuscleExerciseStatusHandler::ExpansionClosed() {
    if (ExpandCollapseExpander* expander = expansionHandler.Get()) {
        expander->CollapseExpansionHolder();
    }
    // Returns at once while the routine waits. Closing twice starts two routines, which does no
    // harm, since each decides from the state it finds when it wakes.
    StartRoutine(CheckStartButtonLater());
}

void MuscleExerciseStatusHandler::ShowStartButton() {
    Dovrak::Engine::Core::Show(startButton.Get());
}

void MuscleExerciseStatusHandler::HideStartButton() {
    Dovrak::Engine::Core::Hide(startButton.Get());
}

}  // namespace Brawnex::Scripts::ViewRelated

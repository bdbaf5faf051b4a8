// The cardio character and machine animations, the picker and the lock looks.
#include "game/views/ExerciseViews.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Utilities::D;
using Idle::IdleUnitType;

namespace {

// Supplies the name that SetStatus writes to its log. None and the two increment types are spelled
// out here, any other type takes its name from the exercise catalogue, and a type with no
// catalogue entry gives an empty view.
std::string_view UnitTypeName(IdleUnitType type) {
    switch (type) {
        case IdleUnitType::None:
            return "None";
        case IdleUnitType::StaminaIncrement:
            return "StaminaIncrement";
        case IdleUnitType::EnergyIncrement:
            return "EnergyIncrement";
        default: {
            const Idle::ExerciseEntry* exercise = Idle::ExerciseOf(type);
            return exercise == nullptr ? std::string_view{} : exercise->name;
        }
    }
}

}  // namespace

// The result points into playerPresets, so it must not be kept across a change to that vector.
// Callers test for null, which stands for no chosen preset.
PlayerPreset* ExerciseView::Preset() {
    return ItemAt(playerPresets, currentPlayerPreset);
}

ExerciseData* ExerciseView::Current() {
    return ItemAt(exerciseData, currentExerciseData);
}

// StopExercise has to come first: it works on the preset and machine that the two indices still
// name, and both may change below.
void ExerciseView::Setup() {
    StopExercise();
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        ShowOnlyPresetOf(playerPresets, std::nullopt);
        return;
    }
    // The index must be stored before ChangeExercise runs, because that call looks up its
    // character through Preset().
    currentPlayerPreset = ShowOnlyPresetOf(playerPresets, level->playerClientType);
    ChangeExercise(level->currentExercise);
}

// Clears away the old exercise, hides every machine, then looks for the entry that fits both the
// exercise and the player type. If none fits, the character is left at its floor position with no
// current exercise, and a later StartExercise only logs an error.
void ExerciseView::ChangeExercise(IdleUnitType type) {
    PlayerPreset* preset = Preset();
    if (preset != nullptr) {
        // UpdateExerciseSpeed may have left the animator at another rate, so it goes back to
        // normal before the next exercise is set out.
        SetAnimatorSpeed(preset->player, 1);
    }
    // Must run before currentExerciseData is replaced, since it stops the machine that index
    // names. It also clears every boolGoToExercise, so the one set at the end of this method has
    // to come after it.
    StopExercise();
    for (const ExerciseData& data : exerciseData) {
        HideAll(data.props);
    }
    if (preset == nullptr) {
        return;
    }
    PlaceAt(preset->player, preset->positionOnFloor);
    // The machine set out is the one of the preset's client's player type.
    auto* idle = App()->GetIdleData();
    // The preset knows a client type while the exercise entries are keyed by player type, so the
    // client's level translates between them. Without such a level, Male is used.
    const Idle::IdleLevel* level = LevelOfClient(*idle, preset->playerType);
    const Idle::IdleLevelPlayerType player =
        level == nullptr ? Idle::IdleLevelPlayerType::Male : level->playerType;
    // Reset before the search so that a type without an entry, such as None, doesn't keep the
    // previous machine current. The first matching entry wins.
    currentExerciseData.reset();
    for (std::size_t i = 0; i < exerciseData.size(); ++i) {
        if (exerciseData[i].exerciseType == type && exerciseData[i].playerType == player) {
            currentExerciseData = i;
            break;
        }
    }
    ExerciseData* data = Current();
    if (data == nullptr) {
        return;
    }
    ShowAll(data->props);
    PlaceAt(preset->player, data->positionToStart);
    SetAnimatorBool(preset->player, data->boolGoToExercise, true);
}

// Needs an earlier ChangeExercise that found a machine. It ends the go-to state, sets the speed,
// then switches on the character's and the machine's exercise parameters.
void ExerciseView::StartExercise() {
    ExerciseData* data = Current();
    PlayerPreset* preset = Preset();
    if (data == nullptr) {
        D::LogError("No exercise selected", this);
        return;
    }
    if (preset == nullptr) {
        D::LogError("Player preset is null", this);
        return;
    }
    // UpdateExerciseSpeed returns early when there is no current level, and then this rate of 1 is
    // what remains.
    SetAnimatorSpeed(preset->player, 1);
    SetAnimatorBool(preset->player, data->boolGoToExercise, false);
    UpdateExerciseSpeed();
    SetAnimatorBool(preset->player, data->boolStartStopExercise, true);
    // StopExercise sets "stop" on every machine, so it is cleared on all of them before the
    // current one gets "start".
    for (const ExerciseData& other : exerciseData) {
        SetAnimatorBool(other.exerciseAnimator, "stop", false);
    }
    SetAnimatorBool(data->exerciseAnimator, "start", true);
}

// The player is taken by value so the routine holds its own reference through the wait, even if
// another preset becomes current meanwhile.
Platform::Routine ExerciseView::ClearIdleLater(ObjRef player) {
    co_await Platform::WaitForSeconds{kIdleDelay};
    SetAnimatorBool(player, "isIdle", false);
}

// Does nothing at all unless a preset with a character and a machine with a start position are
// both current. It reads isExercising but doesn't change it, so the flag's value at the time of
// the call picks the branch.
void ExerciseView::StopExercise() {
    PlayerPreset* preset = Preset();
    ExerciseData* data = Current();
    if (preset == nullptr || !preset->player || data == nullptr || !data->positionToStart) {
        return;
    }
    if (App()->GetIdleData()->isExercising) {
        SetAnimatorBool(data->exerciseAnimator, "start", false);
        SetAnimatorBool(data->exerciseAnimator, "stop", true);
        // A character stopped in mid-exercise isn't moved here; only its "isIdle" parameter is
        // cleared, after the delay. The other branch puts it straight back at the start position.
        StartRoutine(ClearIdleLater(preset->player));
    } else {
        PlaceAt(preset->player, data->positionToStart);
        SetAnimatorBool(data->exerciseAnimator, "start", false);
        SetAnimatorBool(data->exerciseAnimator, "stop", true);
    }
    SetAnimatorBool(preset->player, data->boolStartStopExercise, false);
    for (const ExerciseData& other : exerciseData) {
        SetAnimatorBool(other.exerciseAnimator, "start", false);
        SetAnimatorBool(other.exerciseAnimator, "stop", true);
    }
    // Covers each pairing of character and exercise, so no preset keeps a go-to flag from an
    // exercise chosen earlier.
    for (const PlayerPreset& p : playerPresets) {
        for (const ExerciseData& other : exerciseData) {
            SetAnimatorBool(p.player, other.boolGoToExercise, false);
        }
    }
}

// Takes the exercise from the current level, not from currentExerciseData, and finds its speed in
// the info table at the level's currentIndex. An index outside the table leaves speed at 0, which
// gives a playback speed of 0 for the five types in the switch.
void ExerciseView::UpdateExerciseSpeed() {
    auto* app = App();
    PlayerPreset* preset = Preset();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    if (preset == nullptr || level == nullptr) {
        return;
    }
    const IdleUnitType type = level->currentExercise;
    const Idle::IdleInfo* info = level->GetCorrectInfo(type);
    const Idle::IdleInfoData* table = app->GetIdleHolderData()->GetCorrectInfoData(type);
    float speed = 0;
    if (info != nullptr && table != nullptr && info->currentIndex >= 0 &&
        static_cast<std::size_t>(info->currentIndex) < table->idleInfoDataList.size()) {
        speed = table->idleInfoDataList[static_cast<std::size_t>(info->currentIndex)].speed;
    }
    const float timeScale = GetTime().timeScale;
    float base = 1;
    switch (type) {
        case IdleUnitType::Treadmill:
        case IdleUnitType::CrossTraining:
        case IdleUnitType::Cycling:
            // These table speeds are divided by ten: 60 at a time scale of 1 gives a base of 6.
            // The next group uses its speed undivided, and other types keep a base of 1 whatever
            // the time scale.
            base = speed / 10 * timeScale;
            break;
        case IdleUnitType::Skipping:
        case IdleUnitType::StairClimbing:
            base = speed * timeScale;
            break;
        default:
            break;
    }
    // This also moves the character from the machine's start position to its floor position, which
    // StartExercise relies on as it does no placing itself.
    PlaceAt(preset->player, preset->positionOnFloor);
    const auto* data = app->GetLevelData();
    // Only the upper end is capped: a base of 6 with a multiplier of 0.5 gives 3, and a maximum of
    // 2 brings that down to 2.
    playbackSpeed_ = std::min(base * data->speedMultiplierCardio, data->speedCardioMax);
    D::Log("Speed = " + std::to_string(playbackSpeed_), this);
    SetAnimatorSpeed(preset->player, playbackSpeed_);
    if (ExerciseData* current = Current()) {
        SetAnimatorSpeed(current->exerciseAnimator, playbackSpeed_);
    }
}

void ExerciseView::SetToIdle() {
    if (PlayerPreset* preset = Preset()) {
        SetAnimatorTrigger(preset->player, "goToBreathing");
    }
}

std::string_view ExerciseDisplayName(IdleUnitType type) {
    const Idle::ExerciseEntry* exercise = Idle::ExerciseOf(type);
    return exercise == nullptr ? std::string_view{} : exercise->displayName;
}

// Without an entry for this player and exercise the button keeps its previous look and label.
void ExerciseButtonStatus::SetExerciseButton(Idle::IdleLevelPlayerType player,
                                             IdleUnitType exercise) {
    const auto it = std::find_if(exercises.begin(), exercises.end(), [&](const auto& p) {
        return p.playerType == player && p.exerciseType == exercise;
    });
    if (it == exercises.end()) {
        return;
    }
    for (const ObjRef& image : statusImages) {
        SetColor(image, it->imageColor);
        SetSprite(image, it->buttonImage);
        Dovrak::Engine::Core::Show(image.Get());
    }
    for (const ObjRef& image : colorImages) {
        SetColor(image, it->buttonColor);
    }
    HideAll(exercisesText);
    if (exerciseName) {
        SetText(exerciseName, ExerciseDisplayName(exercise));
    }
}

void ExpandCollapseExpander::ExpandHolder() {
    ShowAll(collapseButton);
    for (const ObjRef& holder : expansionHolder) {
        RestartAnimation(holder, "out");
    }
}

void ExpandCollapseExpander::CollapseExpansionHolder() {
    for (const ObjRef& holder : expansionHolder) {
        // An opening still under way would scale the panel back up after this.
        PauseAnimations(holder);
        // Only the height goes to 0, which folds the panel flat while its width stays.
        SetScale(holder, 1, 0, 1);
    }
    HideAll(collapseButton);
}

void ExerciseStatusHandler::SetUp() {
    D::Log("ExerciseStatusHandler::SetUp", this);
    if (ExerciseView* view = exerciseView.Get()) {
        view->StopExercise();
    }
    LevelChanged();
}

// Both increment types leave the status button as it was yet still show the start button. None is
// passed to the status button too, but hides the start button.
void ExerciseStatusHandler::LevelChanged() {
    if (ExerciseView* view = exerciseView.Get()) {
        view->LevelChanged();
    }
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    const IdleUnitType t = level->currentExercise;
    if (t != IdleUnitType::StaminaIncrement && t != IdleUnitType::EnergyIncrement) {
        if (ExerciseButtonStatus* status = statusHandler.Get()) {
            status->SetExerciseButton(level->playerType, t);
        }
        if (t == IdleUnitType::None) {
            HideStartButton();
            return;
        }
    }
    ShowStartButton();
}

void ExerciseStatusHandler::ExpansionButtonSelected() {
    if (ExpandCollapseExpander* expander = expansionHandler.Get()) {
        expander->ExpandHolder();
    }
    HideStartButton();
}

// The level is read after the wait, so the check follows what is current by then. With no exercise
// chosen the start button stays as it was, hidden if the picker was opened through
// ExpansionButtonSelected.
Platform::Routine ExerciseStatusHandler::CheckStartButtonLater() {
    co_await Platform::WaitForSeconds{kStartButtonDelay};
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

void ExerciseStatusHandler::ExpansionClosed() {
    if (ExpandCollapseExpander* expander = expansionHandler.Get()) {
        expander->CollapseExpansionHolder();
    }
    StartRoutine(CheckStartButtonLater());
}

// Passes the choice to the views but doesn't store it in the level. The delayed check started by
// ExpansionClosed reads the level's currentExercise, so the choice must be stored there by the
// time it runs.
void ExerciseStatusHandler::ExerciseSelected(Idle::IdleLevelPlayerType player,
                                             IdleUnitType exercise) {
    ExpansionClosed();
    if (ExerciseButtonStatus* status = statusHandler.Get()) {
        status->SetExerciseButton(player, exercise);
    }
    if (ExerciseView* view = exerciseView.Get()) {
        view->ChangeExercise(exercise);
    }
}

void ExerciseStatusHandler::StartExercise() {
    if (ExerciseView* view = exerciseView.Get()) {
        view->StartExercise();
    }
    HideStartButton();
}

// Leaves the start button alone; within this class it comes back through LevelChanged or the
// delayed check.
void ExerciseStatusHandler::StopExercise() {
    if (ExerciseView* view = exerciseView.Get()) {
        view->StopExercise();
    }
}

void ExerciseStatusHandler::UpdateExerciseSpeed() {
    if (ExerciseView* view = exerciseView.Get()) {
        view->UpdateExerciseSpeed();
    }
}

void ExerciseStatusHandler::ShowStartButton() {
    Dovrak::Engine::Core::Show(startButton.Get());
}
void ExerciseStatusHandler::HideStartButton() {
    Dovrak::Engine::Core::Hide(startButton.Get());
}

// An entry whose exercise has no info in the current level keeps the look it had.
void ExerciseButtonsStatusView::SetStatus() {
    Idle::IdleCommonData* idle = App()->GetIdleData();
    for (const ExerciseButtonStatusEntry& entry : exerciseButtons) {
        const Idle::IdleInfo* info = idle->GetInfoForLevel(entry.exerciseType);
        if (info == nullptr) {
            continue;
        }
        if (info->idleActivation.isUnlocked) {
            D::Log(std::string(UnitTypeName(entry.exerciseType)) + " is unlocked", this);
            HideAll(entry.lockedElements);
            ShowAll(entry.unlockedElements);
        } else {
            ShowAll(entry.lockedElements);
            HideAll(entry.unlockedElements);
            // Formatting works on a copy, as info is read-only here.
            Idle::IdleCurrency price = info->unlockCost;
            SetTexts(entry.priceTexts, price.ToShortString("#.##"));
        }
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

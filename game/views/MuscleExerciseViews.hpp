// The muscle-building exercise views: which client stands in the gym, which
// weights are set out, whether and how fast the two animate, the workout
// picker with its status button and start button. Animation controllers are
// the Animator components of the objects named here; the trigger names come
// with each preset and exercise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ExerciseViews.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Ref.hpp"

namespace Brawnex::Scripts::ViewRelated {

struct MusclePlayerPreset {
    Dovrak::IdleGameEngine::IdleLevelClientType playerType{};
    ObjRef player;  // carries the character's animator
    std::string triggerToStartExercise = "start";
    std::string triggerToStopExercise = "stop";
};

struct MuscleExerciseData {
    Dovrak::IdleGameEngine::IdleLevelClientType playerType{};
    Dovrak::IdleGameEngine::IdleUnitType exerciseType{};
    ObjRefs props;
    std::string triggerGoToExercise;
    std::string triggerToStartExercise = "start";
    std::string triggerToStopExercise = "stop";
    ObjRef exerciseAnimator;  // may be empty
};

class MuscleExerciseView : public Dovrak::Engine::Core::GameElement {
public:
    std::optional<std::size_t> currentPlayerPreset;
    std::optional<std::size_t> currentExerciseData;
    std::vector<MusclePlayerPreset> playerPresets;
    std::vector<MuscleExerciseData> exerciseData;
    float currentSpeedMultiplier = 0;
    float currentSpeed = 1;
    float percentageOfIncrease = 1;

    void SetUp();
    void LevelChanged() { SetUp(); }
    void ChangeExercise(Dovrak::IdleGameEngine::IdleUnitType type);
    void StartExercise();
    void StopExercise();
    void UpdateExerciseSpeed();
    void SetToIdle();
    // The playback speed last set on the character.
    float PlaybackSpeed() const { return playbackSpeed_; }

private:
    MusclePlayerPreset* Preset();
    MuscleExerciseData* Current();
    void SetAnimationSpeed();
    void SetPlayback(float speed);
    float playbackSpeed_ = 1;
};

struct MuscleExerciseButtonHolder {
    Dovrak::IdleGameEngine::IdleUnitType exercise{};
    ObjRefs exerciseHolder;  // that exercise's entry in the picker
};

// The picker's status button, showing the current workout; the current one
// is taken out of the picker.
class MuscleExerciseButtonStatus : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs whichPlacesToDisplayCurrentExerciseImages, whichImagesToColorCurrentExercise;
    std::vector<MuscleExerciseButtonHolder> exerciseHolders;
    std::vector<ExerciseButtonProperties> exercises;
    // The label that names the current workout (a look of our own screen).
    ObjRef exerciseName;

    void SetExerciseButton(Dovrak::IdleGameEngine::IdleUnitType exercise);
};

class MuscleExerciseStatusHandler : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<ExpandCollapseExpander> expansionHandler;
    Platform::Ref<MuscleExerciseButtonStatus> statusHandler;
    Platform::Ref<MuscleExerciseView> exerciseView;
    ObjRef startButton;
    // Seconds of game time between closing the picker and the start button check.
    static constexpr float kStartButtonDelay = 0.1f;

    void SetUp();
    void LevelChanged();
    void ExerciseSelected(Dovrak::IdleGameEngine::IdleUnitType exercise);
    void StartExercise();
    void StopExercise();
    void UpdateExerciseSpeed();
    void ExpansionButtonSelected();
    void ExpansionClosed();
    void ShowStartButton();
    void HideStartButton();

private:
    Platform::Routine CheckStartButtonLater();
};

// The name the screen gives a muscle exercise; empty for the others.
std::string_view MuscleExerciseDisplayName(Dovrak::IdleGameEngine::IdleUnitType type);

}  // namespace Brawnex::Scripts::ViewRelated

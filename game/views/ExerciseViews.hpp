// The cardio exercise views: which client stands in the gym, which machine is
// set out, whether and how fast the two animate, the exercise picker with its
// status button and start button, and which exercises are locked.
// Animation controllers are the Animator components of the objects named
// here; only the parameter names "goToBreathing", "start", "stop" and
// "isIdle" are fixed, the rest come with each exercise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Ref.hpp"

namespace Brawnex::Scripts::ViewRelated {

struct PlayerPreset {
    Dovrak::IdleGameEngine::IdleLevelClientType playerType{};
    ObjRef player;  // carries the character's animator
    ObjRef positionOnFloor;
};

struct ExerciseData {
    Dovrak::IdleGameEngine::IdleLevelPlayerType playerType{};
    Dovrak::IdleGameEngine::IdleUnitType exerciseType{};
    ObjRefs props;  // the machine
    ObjRef positionToStart;
    std::string boolGoToExercise;
    std::string boolStartStopExercise;
    ObjRef exerciseAnimator;  // the machine's animator
};

class ExerciseView : public Dovrak::Engine::Core::GameElement {
public:
    std::optional<std::size_t> currentPlayerPreset;  // index into playerPresets
    std::optional<std::size_t> currentExerciseData;  // index into exerciseData
    std::vector<PlayerPreset> playerPresets;
    std::vector<ExerciseData> exerciseData;
    // Seconds of game time between a stop while exercising and the idle pose.
    static constexpr float kIdleDelay = 0.75f;

    void Setup();
    void LevelChanged() { Setup(); }
    void ChangeExercise(Dovrak::IdleGameEngine::IdleUnitType type);
    void StartExercise();
    void StopExercise();
    void UpdateExerciseSpeed();
    void SetToIdle();
    // The playback speed last set on the character, for tests and the figure.
    float PlaybackSpeed() const { return playbackSpeed_; }

private:
    Platform::Routine ClearIdleLater(ObjRef player);
    PlayerPreset* Preset();
    ExerciseData* Current();
    float playbackSpeed_ = 1;
};

// The name the screen gives a cardio exercise; empty for the others.
std::string_view ExerciseDisplayName(Dovrak::IdleGameEngine::IdleUnitType type);

struct ExerciseButtonProperties {
    Dovrak::IdleGameEngine::IdleLevelPlayerType playerType{};
    Dovrak::IdleGameEngine::IdleUnitType exerciseType{};
    std::string buttonImage;  // sprite id
    std::uint32_t buttonColor = 0xFFFFFFFF;
    std::uint32_t imageColor = 0xFFFFFFFF;
};

// The picker's status button, showing the current exercise.
class ExerciseButtonStatus : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs statusImages, colorImages, exercisesText;
    std::vector<ExerciseButtonProperties> exercises;
    // The label that names the current exercise (a look of our own screen).
    ObjRef exerciseName;

    void SetExerciseButton(Dovrak::IdleGameEngine::IdleLevelPlayerType player,
                           Dovrak::IdleGameEngine::IdleUnitType exercise);
};

class ExpandCollapseExpander : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs expansionHolder;
    ObjRefs collapseButton;

    void ExpandHolder();
    void CollapseExpansionHolder();
};

class ExerciseStatusHandler : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<ExpandCollapseExpander> expansionHandler;
    Platform::Ref<ExerciseButtonStatus> statusHandler;
    Platform::Ref<ExerciseView> exerciseView;
    ObjRef startButton;
    // Seconds of game time between closing the picker and the start button check.
    static constexpr float kStartButtonDelay = 0.1f;

    void SetUp();
    void LevelChanged();
    void ExerciseSelected(Dovrak::IdleGameEngine::IdleLevelPlayerType player,
                          Dovrak::IdleGameEngine::IdleUnitType exercise);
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

// Locked and unlocked looks of the picker's entries.
class ExerciseButtonsStatusView : public Dovrak::Engine::Core::GameElement {
public:
    struct ExerciseButtonStatusEntry {
        Dovrak::IdleGameEngine::IdleUnitType exerciseType{};
        ObjRefs lockedElements;
        ObjRefs unlockedElements;
        // The exercise's unlock price, written with the locked look.
        ObjRefs priceTexts;
    };
    std::vector<ExerciseButtonStatusEntry> exerciseButtons;

    void SetStatus();
};

}  // namespace Brawnex::Scripts::ViewRelated

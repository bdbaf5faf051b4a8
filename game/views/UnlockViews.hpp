// Helping the player unlock exercises: pulsing hands at the picker once a
// locked exercise can be paid for, and the pop-up that presents one exercise.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Dovrak::IdleGameEngine {
struct IdleLevel;
}  // namespace Dovrak::IdleGameEngine

namespace Brawnex::Scripts::ViewRelated {

class UnlockExerciseReadyView : public Dovrak::Engine::Core::GameElement {
public:
    using UnitType = Dovrak::IdleGameEngine::IdleUnitType;

    ObjRefs handUnlockReady;  // main hand, fat burning
    ObjRefs handCrossTraining;
    ObjRefs handCycling;
    ObjRefs handSkipping;
    ObjRefs handStairs;
    ObjRefs handUnlockReadyMuscle;  // main hand, muscle building
    ObjRefs handLegs;
    ObjRefs handChest;
    ObjRefs handAbs;
    ObjRefs handBack;
    ObjRefs handShoulders;
    bool isUnlockReady = false;
    bool isExerciseExpanded = false;
    bool showMainHand = false;
    std::vector<UnitType> exerciseReadyToBeUnlocked;
    // Kept for the run, not saved: the main hand points once per exercise.
    std::vector<UnitType> exercisesPreviouslyReady;

    void CheckIfUnlockReady();
    void OnExerciseExpanded();
    void OnExerciseClosed();
    // The main hand "UnlockHand"; the picker's hands "ExerciseList/Panel/<exercise>/Hand".
    void Bind(const ViewBinder& binder);

private:
    void HideMainHands();
    ObjRefs* HandsOf(UnitType type);
};

class UnlockExerciseView : public Dovrak::Engine::Core::GameElement {
public:
    struct ExerciseUnlock {
        Dovrak::IdleGameEngine::IdleUnitType type{};
        ObjRefs relatedObjects;
        ObjRefs priceTexts;  // the unlock price, written when the pop-up shows
        ObjRefs burnTexts;   // what it burns, against the exercise the client does now
    };

    ObjRefs bgs;
    std::vector<ExerciseUnlock> exercisesToUnlock;
    ObjRef bg;
    ObjRefs maleObjects;
    ObjRefs femaleObjects;

    void ShowUnlockScreen(Dovrak::IdleGameEngine::IdleUnitType type);
    void HideUnlockScreen();
    void Bind(const ViewBinder& binder, std::string_view path);

private:
    // "Burns 12 calories a second from its first step (your Treadmill: 8)."
    static std::string BurnText(const Dovrak::IdleGameEngine::IdleLevel& level,
                                Dovrak::IdleGameEngine::IdleUnitType type);
};

}  // namespace Brawnex::Scripts::ViewRelated

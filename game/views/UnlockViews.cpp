// Unlock hands and the unlock pop-up.
#include "game/views/UnlockViews.hpp"

#include <algorithm>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "game/views/PopUpViews.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleLevel.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleLevelType;
using Idle::IdleUnitType;

namespace {

void ShowPulsing(const ObjRefs& hands) {
    for (const ObjRef& hand : hands) {
        Dovrak::Engine::Core::Show(hand.Get());
        RestartAnimation(hand, kEntrance);
    }
}

void HidePaused(const ObjRefs& hands) {
    for (const ObjRef& hand : hands) {
        PauseAnimations(hand);
        Dovrak::Engine::Core::Hide(hand.Get());
    }
}

bool Contains(const std::vector<IdleUnitType>& list, IdleUnitType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

ObjRefs* UnlockExerciseReadyView::HandsOf(UnitType type) {
    switch (type) {
        case IdleUnitType::CrossTraining:
            return &handCrossTraining;
        case IdleUnitType::Cycling:
            return &handCycling;
        case IdleUnitType::Skipping:
            return &handSkipping;
        case IdleUnitType::StairClimbing:
            return &handStairs;
        case IdleUnitType::Legs:
            return &handLegs;
        case IdleUnitType::Chest:
            return &handChest;
        case IdleUnitType::Abs:
            return &handAbs;
        case IdleUnitType::Back:
            return &handBack;
        case IdleUnitType::Shoulders:
            return &handShoulders;
        default:
            return nullptr;
    }
}

void UnlockExerciseReadyView::HideMainHands() {
    HidePaused(handUnlockReady);
    HidePaused(handUnlockReadyMuscle);
}

void UnlockExerciseReadyView::CheckIfUnlockReady() {
    isUnlockReady = false;
    exerciseReadyToBeUnlocked.clear();
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    const bool cardio = level->mode == IdleLevelType::FatBurning;
    const bool muscle = level->mode == IdleLevelType::MuscleBuilding;
    if (cardio || muscle) {
        const Idle::IdleCurrency& balance = cardio ? level->unit : level->energyUnit;
        for (const Idle::IdleInfo& info : level->idleInfos) {
            if (info.isLockedByDefault && info.mode == level->mode && !info.isUnlocked &&
                info.unlockCost <= balance) {
                exerciseReadyToBeUnlocked.push_back(info.unitType);
                if (!Contains(exercisesPreviouslyReady, info.unitType)) {
                    exercisesPreviouslyReady.push_back(info.unitType);
                    showMainHand = true;
                }
            }
        }
    }
    isUnlockReady = !exerciseReadyToBeUnlocked.empty();
    if (isExerciseExpanded) {
        return;
    }
    if (!isUnlockReady) {
        HideMainHands();
        for (IdleUnitType type :
             {IdleUnitType::CrossTraining, IdleUnitType::Cycling, IdleUnitType::Skipping,
              IdleUnitType::StairClimbing, IdleUnitType::Legs, IdleUnitType::Chest,
              IdleUnitType::Abs, IdleUnitType::Back, IdleUnitType::Shoulders}) {
            HidePaused(*HandsOf(type));
        }
        return;
    }
    if (showMainHand && cardio) {
        ShowPulsing(handUnlockReady);
    } else if (showMainHand && muscle) {
        ShowPulsing(handUnlockReadyMuscle);
    } else if (!showMainHand) {
        HideMainHands();
    }
}

void UnlockExerciseReadyView::OnExerciseExpanded() {
    HideMainHands();
    if (isUnlockReady) {
        const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
        const bool muscle = level != nullptr && level->mode == IdleLevelType::MuscleBuilding;
        const auto cardioTypes = {IdleUnitType::CrossTraining, IdleUnitType::Cycling,
                                  IdleUnitType::Skipping, IdleUnitType::StairClimbing};
        const auto muscleTypes = {IdleUnitType::Legs, IdleUnitType::Chest, IdleUnitType::Abs,
                                  IdleUnitType::Back, IdleUnitType::Shoulders};
        for (IdleUnitType type : muscle ? muscleTypes : cardioTypes) {
            if (Contains(exerciseReadyToBeUnlocked, type)) {
                ShowPulsing(*HandsOf(type));
            } else {
                HidePaused(*HandsOf(type));
            }
        }
    }
    isUnlockReady = false;
    showMainHand = false;
    isExerciseExpanded = true;
}

void UnlockExerciseReadyView::OnExerciseClosed() {
    CheckIfUnlockReady();
    isExerciseExpanded = false;
}

void UnlockExerciseReadyView::Bind(const ViewBinder& b) {
    handUnlockReady = b.Objects({"UnlockHand"});
    handCrossTraining = b.Objects({"ExerciseList/Panel/CrossTraining/Hand"});
    handCycling = b.Objects({"ExerciseList/Panel/Cycling/Hand"});
    handSkipping = b.Objects({"ExerciseList/Panel/Skipping/Hand"});
    handStairs = b.Objects({"ExerciseList/Panel/StairClimbing/Hand"});
}

void UnlockExerciseView::ShowUnlockScreen(Idle::IdleUnitType type) {
    for (const ExerciseUnlock& entry : exercisesToUnlock) {
        HideAll(entry.relatedObjects);
    }
    HideAll(maleObjects);
    HideAll(femaleObjects);
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    const bool male = level != nullptr && level->playerType == Idle::IdleLevelPlayerType::Male;
    ShowAll(male ? maleObjects : femaleObjects);
    for (const ExerciseUnlock& entry : exercisesToUnlock) {
        if (entry.type == type) {
            ShowAll(entry.relatedObjects);
            if (const Idle::IdleInfo* info =
                    level == nullptr ? nullptr : level->GetCorrectInfo(type)) {
                Idle::IdleCurrency price = info->unlockCost;
                SetTexts(entry.priceTexts, price.ToShortString("#.##"));
            }
        }
    }
    ShowAll(bgs);
    RestartAnimation(bg, kEntrance);
}

void UnlockExerciseView::HideUnlockScreen() {
    HideAll(bgs);
    SetScale(bg, 0);
}

void UnlockExerciseView::Bind(const ViewBinder& b, std::string_view path) {
    const std::string p(path);
    bgs = {b.Object(p)};
    bg = b.Object(p + "/Panel");
    exercisesToUnlock.clear();
    for (const auto& [name, type] : {std::pair{"CrossTraining", IdleUnitType::CrossTraining},
                                     std::pair{"Cycling", IdleUnitType::Cycling},
                                     std::pair{"Skipping", IdleUnitType::Skipping},
                                     std::pair{"StairClimbing", IdleUnitType::StairClimbing}}) {
        const std::string entry = p + "/Panel/" + name;
        exercisesToUnlock.push_back({type, b.Objects({entry}), b.Objects({entry + "/Price"})});
    }
    maleObjects = b.Objects({p + "/Panel/Male"});
    femaleObjects = b.Objects({p + "/Panel/Female"});
}

}  // namespace Brawnex::Scripts::ViewRelated

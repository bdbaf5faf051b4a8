// Unlock hands and the unlock pop-up.
#include "game/views/UnlockViews.hpp"

#include <algorithm>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "game/views/NumberForms.hpp"
#include "game/views/PopUpViews.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "idle_engine/IdleLevel.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleLevelType;
using Idle::IdleUnitType;

namespace {

// Objects are made visible before their entrance animation is restarted from the beginning.
void ShowPulsing(const ObjRefs& hands) {
    for (const ObjRef& hand : hands) {
        Dovrak::Engine::Core::Show(hand.Get());
        RestartAnimation(hand, kEntrance);
    }
}

// Counterpart of ShowPulsing: the animation is paused before the object is hidden, so a hidden
// hand does not keep pulsing.
void HidePaused(const ObjRefs& hands) {
    for (const ObjRef& hand : hands) {
        PauseAnimations(hand);
        Dovrak::Engine::Core::Hide(hand.Get());
    }
}

bool Contains(const std::vector<IdleUnitType>& list, IdleUnitType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// An exercise has a hand, and an unlock pop-up entry, when it can be locked.
bool CanBeLocked(const Idle::ExerciseEntry& exercise) {
    return exercise.unlockCost != nullptr;
}

}  // namespace

// Maps an exercise to the member that holds its hands, or null for a type without one. The loops
// over the catalogue dereference the result unchecked, so an exercise that gains an unlock cost in
// the catalogue also needs a case here.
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

// Rebuilds the list of affordable locked exercises from the current level, then brings the hands
// in line with it. Without a level the list is left empty and the flag false, and the hands are
// not touched.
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
        // Each mode pays from its own balance: fat burning from unit, muscle building from
        // energyUnit. In a level of another mode the list stays empty.
        const Idle::IdleCurrency& balance = cardio ? level->unit : level->energyUnit;
        for (const Idle::IdleInfo& info : level->idleInfos) {
            // A price equal to the balance counts as affordable: with 500 in hand, an exercise
            // costing 500 is ready and one costing 501 is not.
            if (info.isLockedByDefault && info.mode == level->mode && !info.isUnlocked &&
                info.unlockCost <= balance) {
                exerciseReadyToBeUnlocked.push_back(info.unitType);
                // Only an exercise seen ready for the first time raises showMainHand. One that
                // drops out of reach and becomes affordable again is listed as ready but does not
                // raise the flag a second time.
                if (!Contains(exercisesPreviouslyReady, info.unitType)) {
                    exercisesPreviouslyReady.push_back(info.unitType);
                    showMainHand = true;
                }
            }
        }
    }
    isUnlockReady = !exerciseReadyToBeUnlocked.empty();
    // While the picker is expanded only the lists and flags are refreshed; the hands stay as
    // OnExerciseExpanded left them.
    if (isExerciseExpanded) {
        return;
    }
    // Nothing can be bought, so the main hands and the hand of each lockable exercise, in both
    // modes, are put away.
    if (!isUnlockReady) {
        HideMainHands();
        for (const Idle::ExerciseEntry& exercise : Idle::kExerciseCatalogue) {
            if (CanBeLocked(exercise)) {
                HidePaused(*HandsOf(exercise.type));
            }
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

// Moves the pointing from the main hand to the picker: the main hands go, and the exercises of the
// current mode that are ready get their own pulsing hands. It works from the list built by the
// last CheckIfUnlockReady, so that check has to have run before.
void UnlockExerciseReadyView::OnExerciseExpanded() {
    HideMainHands();
    if (isUnlockReady) {
        const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
        const bool muscle = level != nullptr && level->mode == IdleLevelType::MuscleBuilding;
        const IdleLevelType mode =
            muscle ? IdleLevelType::MuscleBuilding : IdleLevelType::FatBurning;
        // Only exercises of the current mode are visited, so hands belonging to the other mode
        // keep their state.
        for (const Idle::ExerciseEntry& exercise : Idle::kExerciseCatalogue) {
            if (!CanBeLocked(exercise) || exercise.mode != mode) {
                continue;
            }
            if (Contains(exerciseReadyToBeUnlocked, exercise.type)) {
                ShowPulsing(*HandsOf(exercise.type));
            } else {
                HidePaused(*HandsOf(exercise.type));
            }
        }
    }
    // Cleared only after the loop above has used it. Dropping showMainHand marks the hint as seen,
    // and the main hand returns only when a further exercise becomes ready for the first time.
    isUnlockReady = false;
    showMainHand = false;
    isExerciseExpanded = true;
}

void UnlockExerciseReadyView::OnExerciseClosed() {
    CheckIfUnlockReady();
    isExerciseExpanded = false;
}

// Fills the fat burning hands alone; handUnlockReadyMuscle and the muscle exercises' hands are not
// assigned here.
void UnlockExerciseReadyView::Bind(const ViewBinder& b) {
    handUnlockReady = b.Objects({"UnlockHand"});
    // The layout's picker lists the cardio exercises only.
    for (const Idle::ExerciseEntry& exercise : Idle::kExerciseCatalogue) {
        if (CanBeLocked(exercise) && exercise.mode == IdleLevelType::FatBurning) {
            *HandsOf(exercise.type) =
                b.Objects({"ExerciseList/Panel/" + std::string(exercise.name) + "/Hand"});
        }
    }
}

namespace {

// Calories a second of an exercise's step `index` (clamped to its table); 0 without a table.
float CaloriesPerSecond(Idle::IdleUnitType type, std::int32_t index) {
    const Idle::IdleInfoData* table =
        Dovrak::Engine::Core::GameElement::App()->GetIdleHolderData()->GetCorrectInfoData(type);
    if (table == nullptr || table->idleInfoDataList.empty()) {
        return 0;
    }
    // The clamp needs the empty table ruled out first, since its upper bound would then be -1,
    // below the lower one. With five rows last is 4, so index 7 reads row 4 and index -1 reads row
    // 0.
    const auto last = static_cast<std::int32_t>(table->idleInfoDataList.size()) - 1;
    return table->idleInfoDataList[static_cast<std::size_t>(std::clamp(index, 0, last))]
        .caloriesBurnt;
}

}  // namespace

// Builds the sentence from the offered exercise's first row, then compares it with what the client
// does now, at the step already reached. The bracketed part is left out when the current exercise
// is not in the catalogue, has no info in this level or is not cardio.
std::string UnlockExerciseView::BurnText(const Idle::IdleLevel& level, Idle::IdleUnitType type) {
    std::string text = "Burns " + NumberForms::ZeroHashes(CaloriesPerSecond(type, 0)) +
                       " calories a second from its first step";
    const Idle::IdleUnitType now = level.currentExercise;
    const Idle::ExerciseEntry* current = Idle::ExerciseOf(now);
    const Idle::IdleInfo* info = level.GetCorrectInfo(now);
    if (current != nullptr && info != nullptr && Idle::IsCardioExercise(now)) {
        const std::string_view name =
            current->displayName.empty() ? current->name : current->displayName;
        text += " (your " + std::string(name) + ": " +
                NumberForms::ZeroHashes(CaloriesPerSecond(now, info->currentIndex)) + ")";
    }
    return text + ".";
}

// Hides the objects of each exercise and both player figures before showing the chosen ones,
// because an earlier call may have left another exercise visible. A type without an entry still
// opens the pop-up, with the figure but no exercise details.
void UnlockExerciseView::ShowUnlockScreen(Idle::IdleUnitType type) {
    for (const ExerciseUnlock& entry : exercisesToUnlock) {
        HideAll(entry.relatedObjects);
    }
    HideAll(maleObjects);
    HideAll(femaleObjects);
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    // With no current level this is false, so the female objects are shown.
    const bool male = level != nullptr && level->playerType == Idle::IdleLevelPlayerType::Male;
    ShowAll(male ? maleObjects : femaleObjects);
    for (const ExerciseUnlock& entry : exercisesToUnlock) {
        if (entry.type == type) {
            ShowAll(entry.relatedObjects);
            // The price comes from the level's own info for the exercise, not from the catalogue.
            // Without that info the price labels keep their previous text.
            if (const Idle::IdleInfo* info =
                    level == nullptr ? nullptr : level->GetCorrectInfo(type)) {
                Idle::IdleCurrency price = info->unlockCost;
                SetTexts(entry.priceTexts, price.ToShortString("#.##"));
            }
            if (level != nullptr) {
                SetTexts(entry.burnTexts, BurnText(*level, type));
            }
        }
    }
    ShowAll(bgs);
    RestartAnimation(bg, kEntrance);
}

// Hides the background and also shrinks the panel to zero. ShowUnlockScreen sets no scale itself;
// it restarts the panel's entrance animation.
void UnlockExerciseView::HideUnlockScreen() {
    HideAll(bgs);
    SetScale(bg, 0);
}

void UnlockExerciseView::Bind(const ViewBinder& b, std::string_view path) {
    const std::string p(path);
    bgs = {b.Object(p)};
    bg = b.Object(p + "/Panel");
    // Emptied first so that binding again does not leave each exercise in the list twice.
    exercisesToUnlock.clear();
    // The layout's pop-up presents the cardio exercises only.
    for (const Idle::ExerciseEntry& exercise : Idle::kExerciseCatalogue) {
        if (!CanBeLocked(exercise) || exercise.mode != IdleLevelType::FatBurning) {
            continue;
        }
        const std::string entry = p + "/Panel/" + std::string(exercise.name);
        // The values are matched to ExerciseUnlock by position: type, related objects, price
        // texts, burn texts. The last three share one type, so swapping them would still compile
        // and put texts on the wrong labels.
        exercisesToUnlock.push_back({exercise.type, b.Objects({entry}),
                                     b.Objects({entry + "/Price"}), b.Objects({entry + "/Body"})});
    }
    maleObjects = b.Objects({p + "/Panel/Male"});
    femaleObjects = b.Objects({p + "/Panel/Female"});
}

}  // namespace Brawnex::Scripts::ViewRelated

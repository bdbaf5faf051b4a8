// The body in the gameplay controller: calories burnt into weight lost, the
// price and opening of the muscle-building game, the last weight loss, muscle
// growth, and the training week with its claims.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GameplayController.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Idle = Dovrak::IdleGameEngine;
namespace Data = Brawnex::Scripts::Data;
using Idle::IdleCurrency;
using Idle::IdleLevelType;
using Idle::IdleUnitType;

namespace {

constexpr const char* kWeightAnimation = "weightAnimation";

}  // namespace

void GameplayController::OnWeekUpgrade(Param) {
    OnWeekUpgradePressed();
}

void GameplayController::OnWeekClaimed5x(Param) {
    if (IdleCurrency* currency = Currency()) {
        *currency = *currency + App()->GetLevelData()->weekEarning5x;
    }
    // The amount was fixed by UpdateWeek when the week filled up. Claiming it does not start the
    // next week; that is left to OnWeekUpgradePressed.
    App()->Notify(Notification::WeekClaimedView);
}

void GameplayController::OnUnlockMuscleGameDiamonds(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    Idle::IdleLevel* level = Level();
    if (level != nullptr && level->isMuscleUnlocked) {
        // Opened by weight or videos already: confirming costs nothing.
        data->muscleGameUnlockType = Data::MuscleGameUnlockType::Video;
        app->Notify(Notification::OpenSurePopUp);
    } else if (level != nullptr && data->Diamonds() >= level->diamondsForMuscleGame) {
        // Only the choice is stored here. The diamonds are taken in OnUnlockMuscleGame once the
        // player has confirmed, so cancelling costs nothing.
        data->muscleGameUnlockType = Data::MuscleGameUnlockType::Diamonds;
        app->Notify(Notification::OpenSurePopUp);
    } else {
        app->Notify(Notification::NotEnoughDiamondsShow);
    }
}

void GameplayController::OnUnlockMuscleGameByWeight(Param) {
    // Opened by weight or by the last video: the confirmation must not
    // charge the diamond price of an earlier choice.
    if (Idle::IdleLevel* level = Level(); level != nullptr && level->isMuscleUnlocked) {
        App()->GetLevelData()->muscleGameUnlockType = Data::MuscleGameUnlockType::Video;
    }
    App()->Notify(Notification::OpenSurePopUp);
}

void GameplayController::OnUnlockMuscleGameAds(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr || level->isMuscleUnlocked) {
        return;
    }
    // With 5 videos needed and 4 watched another one is shown, and MuscleGameAdViewed counts it.
    // The other branch covers a requirement that has already been met, so no further video is
    // asked for.
    if (level->currentAdsWatchedForMuscleGame < level->muscleVideosUnlock) {
        data->rvType = Data::RVType::UnlockMuscleGame;
        data->rvPlacementType = Data::RewardPlacementType::MuscleGameUnlock;
        app->Notify(Notification::ShowRewardVideo);
    } else {
        level->isMuscleUnlocked = true;
        data->muscleGameUnlockType = Data::MuscleGameUnlockType::Video;
        app->Notify(Notification::OpenSurePopUp);
    }
}

void GameplayController::OnMuscleGameAdViewed(Param) {
    MuscleGameAdViewed();
}

void GameplayController::OnUnlockMuscleGame(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    Idle::IdleLevel* level = Level();
    // A game already opened by weight or by videos is never charged, whatever
    // the last choice was and in whichever order the notifications came.
    if (level != nullptr && !level->isMuscleUnlocked &&
        data->muscleGameUnlockType == Data::MuscleGameUnlockType::Diamonds) {
        // The balance is checked again because it may have changed between the choice and the
        // confirmation. On refusal the method ends here, and the game is not announced as
        // unlocked.
        if (!CanPay(data->Diamonds(), level->diamondsForMuscleGame, "the muscle game for diamonds",
                    Notification::NotEnoughDiamondsShow)) {
            return;
        }
        data->SetDiamonds(data->Diamonds() - level->diamondsForMuscleGame);
        // Set before the notifications, so that a repeated confirmation skips this block and does
        // not charge a second time.
        level->isMuscleUnlocked = true;
        NotificationParam spend(Mode::stringData);
        IdleCurrency shown = level->diamondsForMuscleGame;
        spend.stringData.Add(shown.ToShortString("#.##"));
        spend.stringData.Add("Muscle Game Unlock Diamonds");
        app->Notify(Notification::HardCurrencyAnalytics, &spend);
        app->Notify(Notification::DiamondsChanged);
    }
    Dovrak::Utilities::D::Log("Muscle Game Unlocked", this);
    app->Notify(Notification::MuscleGameUnlocked);
}

void GameplayController::OnMuscleGameUnlocked(Param) {
    // The exercise of the fat-burning game is dropped before the muscle game is set up, so the
    // set-up does not start with it still selected.
    if (Idle::IdleLevel* level = Level()) {
        level->currentExercise = IdleUnitType::None;
    }
    App()->Notify(Notification::SetUpMuscleGame);
}

void GameplayController::OnReadyToThinFat(Param) {
    ReadyToThinFat();
}

// Calories that make up one step of weight loss. Upper bounds belong to their band: 450 gives 20
// and 450.5 gives 5. Weights outside 250 to 500, and a missing level, whose weight counts as 0,
// give 100. The result is never 0, which BurnCaloriesAndLoseWeight relies on when dividing by it.
std::int32_t GameplayController::GetDivisionQuantum() const {
    const Idle::IdleLevel* level = Level();
    const float w = level != nullptr ? level->weightOfPlayer : 0;
    if (w > 450 && w <= 500) {
        return 5;
    }
    if (w > 400 && w <= 450) {
        return 20;
    }
    if (w > 300 && w <= 400) {
        return 40;
    }
    if (w > 250 && w <= 300) {
        return 60;
    }
    return 100;
}

void GameplayController::ModifyWeight() {
    auto* app = App();
    Idle::IdleLevel* level = Level();
    if (!app->GetIdleData()->isExercising || level == nullptr) {
        return;
    }
    Idle::IdleInfo* record = level->GetCorrectInfo(level->currentExercise);
    const Idle::IdleInfoData* table =
        app->GetIdleHolderData()->GetCorrectInfoData(level->currentExercise);
    // The empty table has to be ruled out before the clamp below, whose upper bound would be -1,
    // under its lower bound of 0.
    if (record == nullptr || table == nullptr || table->idleInfoDataList.empty()) {
        return;
    }
    const auto row = std::clamp<std::int32_t>(
        record->currentIndex, 0, static_cast<std::int32_t>(table->idleInfoDataList.size()) - 1);
    const float calories = table->idleInfoDataList[static_cast<std::size_t>(row)].caloriesBurnt;
    // An amount above one step is turned into weight at once; a smaller one is saved up until it
    // passes a step. At a step of 20 and a time scale of 1, 8 calories a call make 8, 16 and 24:
    // the third call burns 24, and the count starts again from 0.
    if (calories > static_cast<float>(GetDivisionQuantum())) {
        level->caloriesOverflow = true;
        BurnCaloriesAndLoseWeight(*record, calories);
    } else {
        level->caloriesOverflow = false;
        level->caloriesOfPlayerBurnt += calories * GetTime().timeScale;
        if (level->caloriesOfPlayerBurnt > static_cast<float>(GetDivisionQuantum())) {
            BurnCaloriesAndLoseWeight(*record, level->caloriesOfPlayerBurnt);
            level->caloriesOfPlayerBurnt = 0;
        }
    }
    app->Notify(Notification::CaloriesChanged);
}

void GameplayController::BurnCaloriesAndLoseWeight(Idle::IdleInfo& /*info*/, float calories) {
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    const auto whole = static_cast<std::int64_t>(calories);
    // Integer division counts whole steps: 47 calories at a step of 20 make 2, so twice
    // weightLossQuantum is lost and the other 7 calories have no effect.
    const float lost =
        App()->GetIdleData()->weightLossQuantum * static_cast<float>(whole / GetDivisionQuantum());
    level->weightLostSinceObjectiveRefresh += lost;
    LoseWeight(lost, true);
}

void GameplayController::LoseWeight(float weightLost, bool isConfettiPlayable) {
    auto* app = App();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    const float before = level->weightOfPlayer;
    // The loss stops at the target weight, so a step larger than what is left lands exactly on it.
    level->weightOfPlayer =
        std::max(level->weightOfPlayer - weightLost, app->GetIdleData()->minWeightToLose);
    level->weightOfPlayer = std::max(level->weightOfPlayer, 0.0f);
    // Compares whole pounds, so what counts is crossing a boundary, not the size of the loss:
    // 200.4 to 199.9 qualifies, 200.9 to 200.1 does not. A loss of several pounds in one call is
    // still announced once.
    if (static_cast<std::int64_t>(before) - 1 >= static_cast<std::int64_t>(level->weightOfPlayer)) {
        if (isConfettiPlayable) {
            app->Notify(Notification::PlayWeightConfetti);
        }
        app->Notify(Notification::OnePoundLost);
    }
    // Runs after the new weight is stored, as the price of the muscle game is derived from it.
    EvaluateDiamondsAndVideosRequiredForUnlockingMuscleGame();
    app->Notify(Notification::PlayerWeightChanged);
}

void GameplayController::EvaluateDiamondsAndVideosRequiredForUnlockingMuscleGame() {
    auto* app = App();
    auto* data = app->GetLevelData();
    Idle::IdleLevel* level = Level();
    if (level != nullptr && !level->isMuscleUnlocked) {
        // The weight is cut to whole pounds before the subtraction: with a maximum of 500, a
        // weight of 470.6 counts as 470 and gives 30 lost.
        const auto lost = static_cast<std::int32_t>(
            app->GetIdleData()->maxWeight -
            static_cast<float>(static_cast<std::int32_t>(level->weightOfPlayer)));
        if (lost > 0) {
            // Both prices are worked out from the configured starting values, not from the level's
            // last ones, so repeated calls do not lower them twice. For 30 pounds lost, 3 videos
            // and 90 diamonds come off; for 29 it is 2 videos and 87 diamonds.
            level->muscleVideosUnlock = data->videosForMuscleGame - lost / 10;
            level->diamondsForMuscleGame = data->diamondsForMuscleGame - IdleCurrency(3 * lost);
            // The game opens as soon as one of the three fails: no videos left to ask for, no
            // diamonds left to pay, or enough videos watched for the lowered requirement.
            const bool stillLocked =
                level->muscleVideosUnlock > 0 && level->diamondsForMuscleGame > IdleCurrency(0) &&
                level->currentAdsWatchedForMuscleGame < level->muscleVideosUnlock;
            if (!stillLocked) {
                level->isMuscleUnlocked = true;
            }
        }
    }
    app->Notify(Notification::MuscleGameAdsAndDiamondsUpdated);
}

void GameplayController::MuscleGameAdViewed() {
    auto* app = App();
    if (Idle::IdleLevel* level = Level()) {
        level->currentAdsWatchedForMuscleGame += 1;
        // The requirement falls with the weight, so the count may already be above it; hence the
        // test is not for equality.
        if (level->currentAdsWatchedForMuscleGame >= level->muscleVideosUnlock) {
            level->isMuscleUnlocked = true;
            app->Notify(Notification::UnlockMuscleGameByWeight);
        }
    }
    app->Notify(Notification::MuscleGameAdsAndDiamondsUpdated);
}

void GameplayController::ReadyToThinFat() {
    auto* app = App();
    auto* idle = app->GetIdleData();
    // From here UpdateWeek no longer advances the week while the weight is being brought down.
    app->GetLevelData()->isWeekRunning = false;
    app->Notify(Notification::DisableRRV);
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    // With less than a pound to go there is nothing worth animating: the weight is set to the
    // target and the end is announced at once.
    if (level->weightOfPlayer - idle->minWeightToLose < 1) {
        level->weightOfPlayer = idle->minWeightToLose;
        app->Notify(Notification::PlayerWeightChanged);
        app->Notify(Notification::FatThinned);
        return;
    }
    // Four pounds every second frame until the target weight.
    constexpr int kFramesPerStep = 2;
    constexpr float kPoundsPerStep = 4;
    // The frame count lives on the heap because it must survive from one call of the action to the
    // next, and copies of the action share it.
    auto frames = std::make_shared<int>(0);
    const Platform::Ref<GameplayController> self(this);
    auto added = app->GetUpdater()->AddAction(
        [self, frames] {
            // The action is held by the updater, not by this controller, so it checks that the
            // controller is still there before using it.
            if (!self) {
                return;
            }
            if (++*frames >= kFramesPerStep) {
                *frames = 0;
                // Confetti is left out during the animation. From 190 to a target of 180 the
                // weight goes 186, 182 and then 180, cut at the target, which takes six frames.
                self->LoseWeight(kPoundsPerStep, false);
            }
            Idle::IdleLevel* current = self->Level();
            auto* common = App()->GetIdleData();
            if (current != nullptr && current->weightOfPlayer <= common->minWeightToLose) {
                current->weightOfPlayer = common->minWeightToLose;
                // The handle is let go before FatThinned is sent, so its handlers find the
                // animation finished.
                self->weightAnimation_.Reset();
                App()->Notify(Notification::FatThinned);
            }
        },
        kWeightAnimation, Idle::UpdateType::Update);
    // An empty result must not overwrite the handle that is already held.
    if (added) {
        weightAnimation_ = std::move(added);
    }
}

void GameplayController::UpdateWeek() {
    auto* app = App();
    auto* data = app->GetLevelData();
    Idle::IdleLevel* level = Level();
    if (!data->isWeekRunning || level == nullptr) {
        app->Notify(Notification::WeekUpdated);
        return;
    }
    // A full week waits for the player's claim; until OnWeekUpgradePressed clears the flag, ticks
    // change nothing and send nothing.
    if (data->isWeekStopped) {
        return;
    }
    // The week advances only while exercising until 80 % is done; the rest runs on by itself.
    if (!app->GetIdleData()->isExercising && level->weekPercentage <= 0.8f) {
        app->Notify(Notification::WeekUpdated);
        return;
    }
    level->weekPercentage += data->fractionOfWeekPerSecond;
    // A sum of N steps of 1/N lands a rounding error off 1, on either side: the
    // week is full once less than half a step is left.
    if (level->weekPercentage > 1 - 0.5f * data->fractionOfWeekPerSecond) {
        level->weekPercentage = 1;
        // The flag lets the earnings be fixed and WeekCompleted be sent once for each full week.
        if (!data->isClockRunning) {
            if (level->mode == IdleLevelType::FatBurning) {
                // Earnings come from the rate at the moment the week fills up, taken from the
                // currency of the current mode: a rate of 3 gives 600, and 3000 for the fivefold
                // claim.
                data->weekEarning1x = level->unitPerSecond * 200;
                data->weekEarning5x = level->unitPerSecond * 200 * 5;
            } else if (level->mode == IdleLevelType::MuscleBuilding) {
                data->weekEarning1x = level->energyUnitPerSecond * 200;
                data->weekEarning5x = level->energyUnitPerSecond * 200 * 5;
            }
            data->isClockRunning = true;
            data->isWeekStopped = true;
            app->Notify(Notification::WeekCompleted);
        }
    }
    app->Notify(Notification::WeekUpdated);
}

void GameplayController::OnWeekUpgradePressed() {
    auto* app = App();
    auto* data = app->GetLevelData();
    // Both flags are cleared together: the first lets UpdateWeek count again, the second lets the
    // next full week set its earnings.
    data->isWeekStopped = false;
    data->isClockRunning = false;
    if (Idle::IdleLevel* level = Level()) {
        level->weekPercentage = 0;
        if (IdleCurrency* currency = Currency()) {
            *currency = *currency + data->weekEarning1x;
        }
        level->week += 1;
    }
    app->Notify(Notification::WeekUpdated);
}

void GameplayController::IncreaseMuscle(IdleUnitType muscleType, float addMuscleWeightPerTap) {
    auto* app = App();
    auto* idle = app->GetIdleData();
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    const Idle::ExerciseEntry* part = Idle::ExerciseOf(muscleType);
    // The catalogue names the body part as a pointer to a member of the level. Without one, the
    // part is skipped and the rest of the method still runs.
    float* mass = part == nullptr || part->muscle == nullptr ? nullptr : &(level->*part->muscle);
    float* gained =
        part == nullptr || part->muscleGained == nullptr ? nullptr : &(level->*part->muscleGained);
    if (mass != nullptr) {
        *mass = std::min(*mass + addMuscleWeightPerTap, idle->maxMuscleIndividualWeight);
        // A part that is fully grown ends the call, so the body weight and the gains since the
        // last objective refresh stay as they are. With a limit of 10, a part at 9.9 given 0.2
        // stops at 10 and returns here.
        if (*mass >= idle->maxMuscleIndividualWeight) {
            return;
        }
        *gained += addMuscleWeightPerTap;
    }
    // The whole body follows with the configured step, whatever the part's amount.
    const float step = app->GetLevelData()->addMuscleWeightPerTap;
    level->muscleOfPlayer = std::min(level->muscleOfPlayer, idle->maxMuscleWeight);
    // The weight can rise above the fat-burning target by the maximum muscle weight at most: with
    // 150 and 60 it stops at 210.
    level->weightOfPlayer =
        std::min(level->weightOfPlayer + step, idle->minWeightToLose + idle->maxMuscleWeight);
    level->muscleGainedSinceObjectiveRefresh += step;
}

void GameplayController::IncreaseMuscleAsPerBodyPart(float addMuscleWeightPerTap) {
    // The part trained is the one of the current exercise; without a level nothing grows.
    if (const Idle::IdleLevel* level = Level()) {
        IncreaseMuscle(level->currentExercise, addMuscleWeightPerTap);
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated

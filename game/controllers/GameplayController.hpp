// The rules of play: the start of a game for the chosen client, the choice of
// exercise, the switch to the muscle-building game, the tutorial waits and
// the reward side of the diamond, floating-reward, cheat and trivia flows.
// The exercising loop, the body, hydration and the time away have their
// handlers in files of their own; Handlers() is in GameplayController.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Controller.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Subscription.hpp"

namespace Dovrak::IdleGameEngine {
struct IdleLevel;
struct IdleInfo;
}  // namespace Dovrak::IdleGameEngine

namespace Brawnex::Scripts::ControllerRelated {

class ExerciseOrderElement;
class RateUsElement;
class TriviaElement;

class GameplayController : public Dovrak::Engine::Core::Controller {
public:
    GameplayController() { type = Dovrak::Engine::Core::ControllerType::GameplayController; }

    // Scene data.
    Platform::Ref<ExerciseOrderElement> exerciseOrderElement;
    Platform::Ref<RateUsElement> rateUs;
    Platform::Ref<TriviaElement> triviaElement;

    // Run-time state.
    std::int32_t currentExercise = 0;  // IdleUnitType selected when the panel was expanded
    bool wasExercising = false;
    float speedUp = 0;  // frames of raised game speed still to run
    bool isRoutineRunning = false;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    void StartNewGame();
    void SetCurrentExercise(Dovrak::IdleGameEngine::IdleUnitType unitType);
    void ResetSession();
    void AddSecondToSession();
    void ResetRRV();
    void StartAnyRemainingMuscleBuildingStartTutorials();
    void WaitAndCollapseExercise();
    void WaitAndShowResult(bool result);

    // The fat-burning game is ready once the sequential tutorials are over,
    // the muscle-building game once its introduction is.
    bool IsReady() const;

    // The exercising loop.
    void TapExercise();
    void ResetExerciseTap();
    // Length of one repetition of the selected muscle exercise, seconds; 0 for others.
    float GetCurrentTapSpeed() const;
    void UpdateMuscleWeight();
    void HandlePlayerPerspirationOnSpeedIncrease();

    // Muscle growth of one body part, capped, with its objective counters.
    void IncreaseMuscle(Dovrak::IdleGameEngine::IdleUnitType muscleType,
                        float addMuscleWeightPerTap);
    void IncreaseMuscleAsPerBodyPart(float addMuscleWeightPerTap);

    // Calories, weight, the muscle game's price and the week.
    void ModifyWeight();
    std::int32_t GetDivisionQuantum() const;
    void BurnCaloriesAndLoseWeight(Dovrak::IdleGameEngine::IdleInfo& info, float calories);
    void LoseWeight(float weightLost, bool isConfettiPlayable);
    void EvaluateDiamondsAndVideosRequiredForUnlockingMuscleGame();
    void MuscleGameAdViewed();
    void UpdateWeek();
    void OnWeekUpgradePressed();

    // Hydration (the energy gauge in muscle building) as the exercising loop needs it.
    // The per-frame drain of the mode's gauge while the client exercises.
    void HandleUpdateForExercising();
    void PutHydrationNotice();
    void HandleDehydration();
    void HydrationRefilled();
    void UpdateHydration();
    void UpdateHydrationPrice();

    // Time travel: a tier (price unpaid until the jump starts), a free jump, the jump.
    void ChooseTimeTravelTier(float seconds, const Dovrak::IdleGameEngine::IdleCurrency& price);
    void PrepareFreeTimeTravel(float seconds);
    void StartFloatingRewardTimeTravel();
    void StartTimeTravel();

    // The time away: the credit of production, weight and the gauge.
    void GainOfflineStamina(float timeElapsedOffline);
    void GainOfflineWeight(float weightOfPlayer, float timeElapsedOffline);
    void GainOfflineHydration(float timeElapsedOffline);
    void WaitAndSendOfflineAnalytics(
        const Dovrak::Engine::Core::NotificationParam& weightGainedOfflineParam);

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;

    // Handlers of the start of play, the tutorial waits, rewards and cheat.
    void OnSecondTick(Param);
    void OnUnitsUpdated(Param);
    void OnPlayGame(Param);
    void OnUiSet(Param);
    void OnExerciseOrderSet(Param);
    void OnPlayerWeightChanged(Param);
    void OnSetUpMuscleGamePlay(Param);
    void OnDiamondsRVComplete(Param);
    // The floating offer's diamond claim and payout (GameplayRRV.cpp).
    void OnRRVClaimDiamond(Param);
    void OnRRVClaimed(Param);
    void OnTapperDiamondClicked(Param);
    void OnCheatActivated(Param);
    void OnDisabledUpgradePressed(Param);
    void OnStaminaUpgradeTutorialComplete(Param);
    void OnTutorialToStartTappingStamina(Param);
    void OnTimeTravelTutorialComplete(Param);
    void OnHydrationTutorialComplete(Param);
    void OnMuscleIntroductionComplete(Param);
    void OnSequentialTutorialFinished(Param);
    void OnRateUsClicked(Param);
    // The trivia handlers: countdown, offer, answer and gift (GameplayTrivia.cpp).
    void OnAnsweredQuestion(Param param);
    void OnStartTriviaTimer(Param);
    void OnTriviaTimerComplete(Param);
    void OnAnsweredCorrect(Param);
    void OnAnsweredWrong(Param);
    void OnRewardMultiplyForTrivia(Param);
    void OnTriviaDataFetched(Param);
    void OnTriviaOver(Param);
    void AnsweredTrivia(bool correct);
    // A button of an exercise selects it; a lock button of one closes the panel.
    template <Dovrak::IdleGameEngine::IdleUnitType U>
    void OnExerciseButton(Param) {
        SelectExercise(U);
    }
    void SelectExercise(Dovrak::IdleGameEngine::IdleUnitType unitType);
    void OnLockButton(Param);

    // The exercising handlers (GameplayExercise.cpp).
    template <Dovrak::IdleGameEngine::IdleUnitType U>
    void OnStepBought(Param) {
        BuyStep(U);
    }
    template <Dovrak::IdleGameEngine::IdleUnitType U>
    void OnUnlockBought(Param) {
        Unlock(U);
    }
    void OnStaminaIncrementButtonTapped(Param);
    void OnEnergyIncrementButtonTapped(Param);
    void OnStaminaTapperTapped(Param);
    void OnEnergyTapperTapped(Param);
    void OnExerciseStarted(Param);
    void OnStopExercise(Param);
    void OnExerciseStopped(Param);
    void OnExpandExercise(Param);
    void OnCollapseExercise(Param);
    void OnSpeedTapperTapped(Param);
    void OnExerciseTapperTapped(Param);
    void TapperTapped(bool energy);

    // The body handlers: weight, the muscle game, the week (GameplayBody.cpp).
    void OnWeekUpgrade(Param);
    void OnWeekClaimed5x(Param);
    void OnUnlockMuscleGameDiamonds(Param);
    void OnUnlockMuscleGameByWeight(Param);
    void OnUnlockMuscleGameAds(Param);
    void OnMuscleGameAdViewed(Param);
    void OnUnlockMuscleGame(Param);
    void OnMuscleGameUnlocked(Param);
    void OnReadyToThinFat(Param);

    // The hydration handlers: the drain, the refills (GameplayHydration.cpp).
    void OnUpdate(Param);
    void OnHydrationRefilled(Param);
    void OnHydrationTapperTapped(Param);
    void OnEnergyDrinkTapperTapped(Param);
    void OnRehydrationByDiamonds(Param);

    // The time-travel handlers (GameplayTimeTravel.cpp).
    void OnTimeTravelDiamond1(Param);
    void OnTimeTravelDiamond2(Param);
    void OnTimeTravelDiamond3(Param);
    void OnTimeTravelDiamond4(Param);
    void OnSetUpTutorialTimeTravel(Param);
    void OnClaimDealTT(Param);
    void OnTimeTravelStarted(Param);

    // The handlers of the time away: the credit and its options (GameplayOffline.cpp).
    void OnOfflineSecondsSet(Param);
    void OnOfflineRVComplete(Param);
    void OnOfflineDiamondsPressed(Param);

    void ReadyToThinFat();
    void BuyRate(bool energy);
    void BuyStep(Dovrak::IdleGameEngine::IdleUnitType unitType);
    void Unlock(Dovrak::IdleGameEngine::IdleUnitType unitType);
    void StartExercise();
    void ExpandExercise();
    void CollapseExercisePanel();
    void HandleLifetimeProgressionData();
    void SpeedUp();
    Platform::Routine TimeIncreaseRoutine();
    // The per-frame actions of the repetition loop.
    void UpdateRepetition();
    void DecreaseRepBar();
    void SumMuscles();

    // Goes on with the exercise the saved play was running, once per run.
    void ResumeExerciseOfLastRun();
    bool hasBootResumeRun_ = false;

    // The running repetition loop, from its first tap until it is reset.
    float updateClock_ = 0;
    float numberOfTapsFloat_ = 0;
    bool isDecresing_ = false;
    float muscle_ = 0;
    float pauseTimer_ = 0;
    // The per-frame actions this controller runs; each ends with its token.
    Platform::Subscription repetition_;
    Platform::Subscription repBarDrain_;
    Platform::Subscription weightAnimation_;
    std::map<std::string, Platform::Subscription, std::less<>> tutorialWaits_;

    Dovrak::IdleGameEngine::IdleLevel* Level() const;
    // Stamina in the fat-burning game, energy in the muscle-building one; null otherwise.
    Dovrak::IdleGameEngine::IdleCurrency* Currency() const;
    const Dovrak::IdleGameEngine::IdleCurrency* Rate() const;
    void SwitchToMuscleGame();
    void StartTutorialWait(const char* id, float seconds,
                           Dovrak::Engine::Core::Notification whenDone);
    void AddDiamonds(const Dovrak::IdleGameEngine::IdleCurrency& amount);
    Platform::Routine CollapseAfterWait();
    Platform::Routine ShowResultAfterWait(bool result);
    Platform::Routine SendOfflineAnalyticsAfterWait(
        Dovrak::Engine::Core::NotificationParam payload);
    void RaiseOfflineCredit(const Dovrak::IdleGameEngine::IdleCurrency& extra);
    // True when `balance` covers `price`. Otherwise nothing is spent: the refusal is
    // logged once, `refusedLook` is sent for the screen, and the caller grants nothing.
    bool CanPay(const Dovrak::IdleGameEngine::IdleCurrency& balance,
                const Dovrak::IdleGameEngine::IdleCurrency& price, const std::string& what,
                Dovrak::Engine::Core::Notification refusedLook);
};

}  // namespace Brawnex::Scripts::ControllerRelated

/*
 * Answers game notifications by changing the current client's level data and sending further
 * notifications in return. Handlers() binds each notification to a member function, and PlayGame
 * or LevelChanged leads to StartNewGame, which prepares the session, the exercise, the week and
 * the trivia timer for the client's mode. OnUiSet then picks the tutorial or the offline
 * evaluation and may resume a saved exercise, while OnSecondTick drives what advances with time.
 * Level data is looked up afresh and may be null, so the methods test it before use. Data is
 * generally written before the notification that announces it, and that order has to be kept when
 * a step is added.
 */
#include "game/controllers/GameplayController.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/ExerciseOrderElement.hpp"
#include "game/controllers/GuidedStart.hpp"
#include "game/controllers/RateUsElement.hpp"
#include "game/controllers/TriviaElement.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Idle = Dovrak::IdleGameEngine;
namespace Data = Brawnex::Scripts::Data;
using Idle::IdleCurrency;
using Idle::IdleLevelType;
using Idle::IdleUnitType;

// Only decides and reports: the balance is not reduced here, so a caller that gets true still has
// to make the deduction itself. The text in `what` opens the log line, so it should name the thing
// being bought.
bool GameplayController::CanPay(const IdleCurrency& balance, const IdleCurrency& price,
                                const std::string& what, Notification refusedLook) {
    // The price is the left operand, so zero or less means it does not exceed the balance. A price
    // of 50 against a balance of 50 passes; 51 against 50 is refused.
    if (IdleCurrency::Compare(price, balance) <= 0) {
        return true;
    }
    // The text is made from copies, which keeps the formatting calls away from the caller's const
    // amounts.
    IdleCurrency shownPrice = price;
    IdleCurrency shownBalance = balance;
    Dovrak::Utilities::D::LogWarning(what + " refused: it costs " +
                                         shownPrice.ToShortString("#.##") + " and the balance is " +
                                         shownBalance.ToShortString("#.##"),
                                     this);
    App()->Notify(refusedLook);
    return false;
}

// Asks the idle data at each call instead of keeping a pointer, so a change of client is picked up
// at once. The result can be null, and callers must check it.
Idle::IdleLevel* GameplayController::Level() const {
    return App()->GetIdleData()->GetCurrentLevel();
}

// Hands out the address of the balance inside the level, not a copy: a write through it changes
// the client's real balance. The pointer is good only as long as that level is.
IdleCurrency* GameplayController::Currency() const {
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return nullptr;
    }
    // A mode with no case here leaves the switch and reaches the null return below, so callers
    // must handle null even when a level exists.
    switch (level->mode) {
        case IdleLevelType::FatBurning:
            return &level->unit;
        case IdleLevelType::MuscleBuilding:
            return &level->energyUnit;
    }
    return nullptr;
}

// Has to choose by mode exactly as Currency() does, so that a balance is paired with its own rate:
// unit with unitPerSecond, energyUnit with energyUnitPerSecond. Unlike the balance, the rate is
// read-only through this pointer.
const IdleCurrency* GameplayController::Rate() const {
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return nullptr;
    }
    switch (level->mode) {
        case IdleLevelType::FatBurning:
            return &level->unitPerSecond;
        case IdleLevelType::MuscleBuilding:
            return &level->energyUnitPerSecond;
    }
    return nullptr;
}

// StartNewGame uses this to decide whether the week and the trivia timer run, and ResetRRV to
// choose between enabling and disabling.
bool GameplayController::IsReady() const {
    return ControllerRelated::IsGuidedStartOver(*App());
}

// The rows are constants with static storage, shared by all instances and not rebuilt per call. A
// new handler method does nothing until it has a row here, either in the written list or through
// the exercise catalogue.
Dovrak::Engine::Core::HandlerTable GameplayController::Handlers() const {
    using G = GameplayController;
    using N = Notification;
    using Dovrak::Engine::Core::TypedHandlerRow;
    // Per exercise, from its catalogue row: its button selects it, its lock
    // button closes the panel, its step and unlock are bought (an exercise
    // never locked has no lock and no unlock, so no handler for them).
    static constexpr auto kExerciseRows =
        Dovrak::Engine::Core::ExpandRows<G, Idle::kExerciseCatalogue.size()>([]<std::size_t I>() {
            // The index is a template parameter and the entry a constant expression, which is what
            // allows e.type to be a template argument. Each exercise thus gets its own
            // instantiation of the button, step and unlock handlers, with the exercise fixed at
            // compile time, while all lock buttons share OnLockButton.
            constexpr const Idle::ExerciseEntry& e = Idle::kExerciseCatalogue[I];
            return std::array<TypedHandlerRow<G>, 4>{{
                {e.notifications.select, Handle<&G::OnExerciseButton<e.type>>},
                {e.notifications.lock, Handle<&G::OnLockButton>},
                {e.notifications.step, Handle<&G::OnStepBought<e.type>>},
                {e.notifications.unlock, Handle<&G::OnUnlockBought<e.type>>},
            }};
        });
    // Some notifications share a handler on purpose: PlayGame and LevelChanged both start a game,
    // and RewardTriviaRejected and MaxTriviaObtained both end in OnTriviaOver. A change to such a
    // handler affects both routes.
    static constexpr auto kWritten = Dovrak::Engine::Core::HandlerList<G>({
        // Start of play, tutorial waits, rewards, cheat and trivia.
        {N::SecondTick, Handle<&G::OnSecondTick>},
        {N::UnitsUpdated, Handle<&G::OnUnitsUpdated>},
        {N::PlayGame, Handle<&G::OnPlayGame>},
        {N::LevelChanged, Handle<&G::OnPlayGame>},
        {N::UiSet, Handle<&G::OnUiSet>},
        {N::ExerciseOrderSet, Handle<&G::OnExerciseOrderSet>},
        {N::PlayerWeightChanged, Handle<&G::OnPlayerWeightChanged>},
        {N::SetUpMuscleGamePlay, Handle<&G::OnSetUpMuscleGamePlay>},
        {N::DiamondsRVComplete, Handle<&G::OnDiamondsRVComplete>},
        {N::RRVClaimDiamond, Handle<&G::OnRRVClaimDiamond>},
        {N::RRVClaimed, Handle<&G::OnRRVClaimed>},
        {N::TapperDiamondClicked, Handle<&G::OnTapperDiamondClicked>},
        {N::CheatActivated, Handle<&G::OnCheatActivated>},
        {N::DisabledUpgradePressed, Handle<&G::OnDisabledUpgradePressed>},
        {N::StaminaUpgradeTutorialComplete, Handle<&G::OnStaminaUpgradeTutorialComplete>},
        {N::TutorialToStartTappingStamina, Handle<&G::OnTutorialToStartTappingStamina>},
        {N::TimeTravelTutorialComplete, Handle<&G::OnTimeTravelTutorialComplete>},
        {N::HydrationTutorialComplete, Handle<&G::OnHydrationTutorialComplete>},
        {N::MuscleIntroductionComplete, Handle<&G::OnMuscleIntroductionComplete>},
        {N::SequentialTutorialFinished, Handle<&G::OnSequentialTutorialFinished>},
        {N::AnsweredQuestion, Handle<&G::OnAnsweredQuestion>},
        {N::StartTriviaTimer, Handle<&G::OnStartTriviaTimer>},
        {N::TriviaTimerComplete, Handle<&G::OnTriviaTimerComplete>},
        {N::AnsweredCorrect, Handle<&G::OnAnsweredCorrect>},
        {N::AnsweredWrong, Handle<&G::OnAnsweredWrong>},
        {N::RewardMultiplyForTrivia, Handle<&G::OnRewardMultiplyForTrivia>},
        {N::TriviaDataFetched, Handle<&G::OnTriviaDataFetched>},
        {N::RateUsClicked, Handle<&G::OnRateUsClicked>},
        {N::RewardTriviaRejected, Handle<&G::OnTriviaOver>},
        {N::MaxTriviaObtained, Handle<&G::OnTriviaOver>},
        // The exercising loop.
        {N::StaminaIncrementButtonTapped, Handle<&G::OnStaminaIncrementButtonTapped>},
        {N::EnergyIncrementButtonTapped, Handle<&G::OnEnergyIncrementButtonTapped>},
        {N::StaminaTapperTapped, Handle<&G::OnStaminaTapperTapped>},
        {N::EnergyTapperTapped, Handle<&G::OnEnergyTapperTapped>},
        {N::ExerciseStarted, Handle<&G::OnExerciseStarted>},
        {N::StopExercise, Handle<&G::OnStopExercise>},
        {N::ExerciseStopped, Handle<&G::OnExerciseStopped>},
        {N::ExpandExercise, Handle<&G::OnExpandExercise>},
        {N::CollapseExercise, Handle<&G::OnCollapseExercise>},
        {N::SpeedTapperTapped, Handle<&G::OnSpeedTapperTapped>},
        {N::ExerciseTapperTapped, Handle<&G::OnExerciseTapperTapped>},
        // Weight, the muscle game, the week.
        {N::WeekUpgradePressed, Handle<&G::OnWeekUpgrade>},
        {N::WeekClaimed5x, Handle<&G::OnWeekClaimed5x>},
        {N::UnlockMuscleGameDiamonds, Handle<&G::OnUnlockMuscleGameDiamonds>},
        {N::UnlockMuscleGameByWeight, Handle<&G::OnUnlockMuscleGameByWeight>},
        {N::UnlockMuscleGameAds, Handle<&G::OnUnlockMuscleGameAds>},
        {N::MuscleGameAdViewed, Handle<&G::OnMuscleGameAdViewed>},
        {N::UnlockMuscleGame, Handle<&G::OnUnlockMuscleGame>},
        {N::MuscleGameUnlocked, Handle<&G::OnMuscleGameUnlocked>},
        {N::ReadyToThinFat, Handle<&G::OnReadyToThinFat>},
        // Hydration.
        {N::Update, Handle<&G::OnUpdate>},
        {N::HydrationRefilled, Handle<&G::OnHydrationRefilled>},
        {N::HydrationTapperTapped, Handle<&G::OnHydrationTapperTapped>},
        {N::EnergyDrinkTapperTapped, Handle<&G::OnEnergyDrinkTapperTapped>},
        {N::RehydrationByDiamonds, Handle<&G::OnRehydrationByDiamonds>},
        // Time travel.
        {N::TimeTravelDiamond1, Handle<&G::OnTimeTravelDiamond1>},
        {N::TimeTravelDiamond2, Handle<&G::OnTimeTravelDiamond2>},
        {N::TimeTravelDiamond3, Handle<&G::OnTimeTravelDiamond3>},
        {N::TimeTravelDiamond4, Handle<&G::OnTimeTravelDiamond4>},
        {N::SetUpTutorialTimeTravel, Handle<&G::OnSetUpTutorialTimeTravel>},
        {N::ClaimDealTT, Handle<&G::OnClaimDealTT>},
        {N::TimeTravelStarted, Handle<&G::OnTimeTravelStarted>},
        // The time away.
        {N::OfflineSecondsSet, Handle<&G::OnOfflineSecondsSet>},
        {N::OfflineRVComplete, Handle<&G::OnOfflineRVComplete>},
        {N::OfflineDiamondsPressed, Handle<&G::OnOfflineDiamondsPressed>},
    });
    static constexpr auto kRows = Dovrak::Engine::Core::JoinHandlerRows(kWritten, kExerciseRows);
    return kRows.Table();
}

// The collapse is sent while the level still names the old exercise; only afterwards does
// SetCurrentExercise replace it.
void GameplayController::SelectExercise(IdleUnitType unitType) {
    App()->Notify(Notification::CollapseExercise);
    SetCurrentExercise(unitType);
}

void GameplayController::OnLockButton(Param) {
    App()->Notify(Notification::CollapseExercise);
}

// Weight changes only in the fat-burning mode, but the week, the session and the lifetime figures
// are handled in either mode, and even when there is no current level.
void GameplayController::OnSecondTick(Param) {
    if (const Idle::IdleLevel* level = Level();
        level != nullptr && level->mode == IdleLevelType::FatBurning) {
        ModifyWeight();
    }
    UpdateWeek();
    AddSecondToSession();
    HandleLifetimeProgressionData();
}

void GameplayController::OnUnitsUpdated(Param) {
    UpdateHydration();
}

void GameplayController::OnPlayGame(Param) {
    StartNewGame();
}

// The offline evaluation is held back in both modes until the opening tutorials are done. Fat
// burning checks that here; muscle building checks its introduction inside
// StartAnyRemainingMuscleBuildingStartTutorials, which sends the same notification itself.
// Resuming the exercise comes last, after the tutorial notifications have gone out.
void GameplayController::OnUiSet(Param) {
    auto* app = App();
    app->Notify(Notification::StartTutorial);
    const Idle::IdleLevel* level = Level();
    if (level != nullptr && level->mode == IdleLevelType::MuscleBuilding) {
        StartAnyRemainingMuscleBuildingStartTutorials();
    } else if (level != nullptr && level->mode == IdleLevelType::FatBurning &&
               app->GetLevelData()->IsSequentialTutorialsOver()) {
        app->Notify(Notification::EvaluateOfflineTimer);
    }
    PutHydrationNotice();
    ResumeExerciseOfLastRun();
}

void GameplayController::ResumeExerciseOfLastRun() {
    if (hasBootResumeRun_) {
        return;
    }
    // Set before the conditions are looked at, so a refused attempt also uses up the single
    // chance. A later UiSet in the same run cannot start an exercise by surprise, for example
    // after the player has stopped one.
    hasBootResumeRun_ = true;
    auto* app = App();
    const Idle::IdleLevel* level = Level();
    // Resuming needs a saved running state, a level, a selected exercise and nothing already
    // running. The null test must stay ahead of the read of currentExercise.
    if (!app->GetLevelData()->WasExercising() || level == nullptr ||
        level->currentExercise == IdleUnitType::None || app->GetIdleData()->isExercising) {
        return;
    }
    // While the tutorial still asks for the start press, the press is the player's.
    const auto step = level->mode == IdleLevelType::MuscleBuilding
                          ? Data::TutorialType::StartExercisingMuscle
                          : Data::TutorialType::StartExercising;
    if (!app->GetTutorialData()->IsTutorialComplete(step)) {
        return;
    }
    Dovrak::Utilities::D::Log("resuming the exercise of the last run", this);
    // Goes out as a notification rather than a direct call, so other listeners hear of the start
    // as well as OnExerciseStarted.
    app->Notify(Notification::ExerciseStarted);
}

void GameplayController::OnExerciseOrderSet(Param) {
    App()->Notify(Notification::SetUi);
    App()->Notify(Notification::PopulateBodyScoreView);
}

void GameplayController::OnPlayerWeightChanged(Param) {
    if (const Idle::IdleLevel* level = Level(); level != nullptr) {
        App()->GetIdleData()->MarkAppropriateWeight(level->playerClientType, level->weightOfPlayer);
    }
}

// Leads back into StartNewGame, because SwitchToMuscleGame finishes by sending PlayGame.
void GameplayController::OnSetUpMuscleGamePlay(Param) {
    SwitchToMuscleGame();
}

void GameplayController::OnDiamondsRVComplete(Param) {
    AddDiamonds(App()->GetLevelData()->diamondFree);
}

void GameplayController::OnTapperDiamondClicked(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    // An exact balance is enough: with 5 diamonds and a value of 5 the skip is granted and 0
    // remain. The deduction precedes the notifications, so listeners that read the balance find
    // the reduced one.
    if (data->Diamonds() >= data->tapperDiamondValue) {
        data->SetDiamonds(data->Diamonds() - data->tapperDiamondValue);
        // Every other diamond spend refreshes the balance; a skip must too.
        app->Notify(Notification::DiamondsChanged);
        app->Notify(Notification::TapperCoolDownComplete);
        // Paid, the resting tapper is ready: its pop-up has nothing left to offer.
        app->Notify(Notification::CloseCoolDown);
    } else {
        app->Notify(Notification::NotEnoughDiamondsShow);
    }
}

void GameplayController::OnCheatActivated(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    data->SetDiamonds(data->Diamonds() + data->cheatDiamonds);
    // The loop variable is a reference so that the additions land in the stored levels. Every
    // client receives both currencies whatever its mode: with three clients, each gets the full
    // stamina and energy amounts, while the diamonds above are added once.
    for (auto& level : app->GetIdleData()->idleLevels) {
        level.unit = level.unit + data->cheatStamina;
        level.energyUnit = level.energyUnit + data->cheatEnergy;
    }
    // Popularity belongs to the player, not to a client: it is given once.
    data->SetPopularity(data->Popularity() + IdleCurrency(data->cheatPopularity));
    app->Notify(Notification::HapticWarning);
    app->Notify(Notification::PopularityChanged);
    app->Notify(Notification::DiamondsChanged);
    app->Notify(Notification::UnitsUpdated);
}

// Before the sequential tutorials are over the press has no effect. In muscle building the
// introduction must be over too, so passing the first check alone is not enough there.
void GameplayController::OnDisabledUpgradePressed(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    if (data->IsSequentialTutorialsOver()) {
        const Idle::IdleLevel* level = Level();
        if (level != nullptr && level->mode == IdleLevelType::FatBurning) {
            app->Notify(Notification::TimeTravelByVideoTutorial);
        } else if (level != nullptr && level->mode == IdleLevelType::MuscleBuilding &&
                   data->IsMuscleIntroOver()) {
            app->Notify(Notification::TimeTravelByVideoTutorialMuscle);
        }
    }
}

// The id names the wait in tutorialWaits_, so it must differ from the ids of other waits that can
// run at the same time.
void GameplayController::OnStaminaUpgradeTutorialComplete(Param) {
    StartTutorialWait("speedTapper", App()->GetTutorialData()->pauseBeforeSpeedTapper,
                      Notification::StartSpeedTapper);
}

void GameplayController::OnTutorialToStartTappingStamina(Param) {
    StartTutorialWait("pauseBeforeStaminaTapper",
                      App()->GetTutorialData()->pauseBeforeStaminaTapper,
                      Notification::StartStaminaTapper);
}

// Each mode has its own time-travel element, so completing the tutorial in one leaves the other
// still to be shown. Without a level, or when no element is found, nothing is marked.
void GameplayController::OnTimeTravelTutorialComplete(Param) {
    const Idle::IdleLevel* level = Level();
    auto* tutorial = App()->GetTutorialData();
    Data::TutorialElement* element = nullptr;
    if (level != nullptr && level->mode == IdleLevelType::FatBurning) {
        element = tutorial->GetCorrectElement(Data::TutorialType::TimeTravel);
    } else if (level != nullptr && level->mode == IdleLevelType::MuscleBuilding) {
        element = tutorial->GetCorrectElement(Data::TutorialType::TimeTravelMuscle);
    }
    if (element != nullptr) {
        element->isComplete = true;
    }
}

void GameplayController::OnHydrationTutorialComplete(Param) {
    // Both elements are completed together regardless of the current mode, so having learned it in
    // one mode the player is not taught again in the other.
    for (auto t : {Data::TutorialType::Hydration, Data::TutorialType::Reenergize}) {
        if (auto* element = App()->GetTutorialData()->GetCorrectElement(t)) {
            element->isComplete = true;
        }
    }
}

void GameplayController::OnMuscleIntroductionComplete(Param param) {
    // The flag must be set before the shared ending runs: ResetRRV there asks IsReady(), which in
    // muscle building depends on the introduction being over. In the reverse order it would send
    // DisableRRV.
    App()->GetLevelData()->SetIsMuscleIntroOver(true);
    OnSequentialTutorialFinished(param);
}

// Does in the middle of play what StartNewGame does for a client that is already ready: the week
// runs, the trivia timer starts and the RRV is reset. No new game start is needed after the
// tutorials.
void GameplayController::OnSequentialTutorialFinished(Param) {
    App()->GetLevelData()->isWeekRunning = true;
    App()->Notify(Notification::StartTriviaTimer);
    ResetRRV();
}

void GameplayController::OnRateUsClicked(Param) {
    // Rated for good: no prompt is shown again, and this one closes (it
    // would otherwise stay counted open and hold back interstitials).
    App()->GetLevelData()->SetHasPlayerRated(true);
    App()->Notify(Notification::RateUsHide);
    // The stored flag and the closing come first, so they take effect even if the scene has no
    // rating element.
    if (RateUsElement* rating = rateUs.Get()) {
        rating->RateUs();
    }
}

// Runs again at each PlayGame and LevelChanged, so steps meant to happen once are guarded by
// stored flags. If there is no current level it stops early, but the session, the RRV and the week
// fraction have been set by then.
void GameplayController::StartNewGame() {
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* idle = app->GetIdleData();
    ResetSession();
    ResetRRV();
    // A week of no seconds (a remote value of 0) would make the week share infinite.
    data->fractionOfWeekPerSecond =
        data->secondsPerWeek > 0 ? 1.0f / static_cast<float>(data->secondsPerWeek) : 0.0f;
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        Dovrak::Utilities::D::LogError("no client at the current level", this);
        return;
    }

    // First access of a client kind, once per installation.
    using Client = Idle::IdleLevelClientType;
    // At most one branch is taken per start, and a client kind not listed here sends nothing. Each
    // flag is set before its notification, so a game start triggered by a listener would not
    // report the same access twice.
    if (level->playerClientType == Client::Female && !data->IsFemaleAccessed()) {
        data->SetIsFemaleAccessed(true);
        app->Notify(Notification::FemaleAccessedAnalytics);
    } else if (level->playerClientType == Client::BlackMale && !data->IsBlackMaleAccessed()) {
        data->SetIsBlackMaleAccessed(true);
        app->Notify(Notification::BlackMaleAccessedAnalytics);
    } else if (level->playerClientType == Client::BlackFemale && !data->IsBlackFemaleAccessed()) {
        data->SetIsBlackFemaleAccessed(true);
        app->Notify(Notification::BlackFemaleAccessedAnalytics);
    }

    if (level->mode == IdleLevelType::MuscleBuilding) {
        // Cardio belongs to the fat-burning game, and SwitchToMuscleGame leaves the old selection
        // in place while the introduction is unfinished. A level arriving here with a cardio
        // exercise or none is therefore moved to Arms; a muscle exercise already chosen is kept.
        if (level->currentExercise == IdleUnitType::None ||
            Idle::IsCardioExercise(level->currentExercise)) {
            level->currentExercise = IdleUnitType::Arms;
        }
        data->currentTapValue = 0;
        // This flag is stored in the level, so the unlock is reported once for each client rather
        // than once for each installation.
        if (!level->isDefaultMuscleExerciseUnlocked) {
            // The payload is a local passed by address, so a listener may read it during the call
            // but must not keep the pointer.
            NotificationParam unlocked(Mode::floatData);
            unlocked.floatData.Add(static_cast<float>(idle->GetExerciseNumber(IdleUnitType::Arms)));
            app->Notify(Notification::ExerciseUnlockedAnalytics, &unlocked);
            level->isDefaultMuscleExerciseUnlocked = true;
        }
    }
    UpdateHydrationPrice();
    data->canEvaluateOfflineTimer = true;
    level->playerHeartBeat = idle->playerHeartBeatMin;
    ResetExerciseTap();
    EvaluateDiamondsAndVideosRequiredForUnlockingMuscleGame();

    if (level->mode == IdleLevelType::FatBurning || level->mode == IdleLevelType::MuscleBuilding) {
        // The timer is started by notification but stopped by a direct call on the trivia element,
        // which may be absent from the scene. Stopping matters when play moves from a ready client
        // to one still in its tutorials.
        if (IsReady()) {
            data->isWeekRunning = true;
            app->Notify(Notification::StartTriviaTimer);
        } else {
            data->isWeekRunning = false;
            if (TriviaElement* trivia = triviaElement.Get()) {
                trivia->StopTriviaTimer();
            }
        }
    }
    // Comes after the muscle-building branch, so the elements are ordered with the corrected
    // selection already in the level.
    if (ExerciseOrderElement* order = exerciseOrderElement.Get()) {
        order->OrderExerciseElements();
    }
}

// ExerciseStopped is sent while the level still holds the exercise being left, and ExerciseChanged
// once it holds the new one. Swapping these steps would show stop listeners the wrong exercise.
// Both are sent even when there is no level to update.
void GameplayController::SetCurrentExercise(IdleUnitType unitType) {
    App()->Notify(Notification::ExerciseStopped);
    if (Idle::IdleLevel* level = Level()) {
        level->currentExercise = unitType;
    }
    App()->Notify(Notification::ExerciseChanged);
}

// Only the first call with the flag unset clears the counter; later game starts leave it running.
// If the client changes at 90 seconds, the session stays at 90 and the next tick makes it 91.
void GameplayController::ResetSession() {
    auto* data = App()->GetLevelData();
    if (!data->isSessionSet) {
        data->secondsInSession = 0;
        data->isSessionSet = true;
    }
}

void GameplayController::AddSecondToSession() {
    App()->GetLevelData()->secondsInSession += 1;
    App()->Notify(Notification::SessionSecondsAdded);
}

// Enabling precedes the reset, and a game that is not ready is only disabled, with no reset sent.
// StartNewGame and the end of the tutorials both come through here.
void GameplayController::ResetRRV() {
    if (!IsReady()) {
        App()->Notify(Notification::DisableRRV);
        return;
    }
    App()->Notify(Notification::EnableRRV);
    App()->Notify(Notification::ResetRRV);
}

void GameplayController::SwitchToMuscleGame() {
    if (Idle::IdleLevel* level = Level()) {
        // The mode must change before the notifications below, because PlayGame leads to
        // StartNewGame, which branches on it. Arms is chosen here only once the introduction is
        // over.
        level->mode = IdleLevelType::MuscleBuilding;
        if (App()->GetLevelData()->IsMuscleIntroOver()) {
            level->currentExercise = IdleUnitType::Arms;
        }
    }
    App()->Notify(Notification::ModeChanged);
    // This holds only until PlayGame is handled: ResetRRV in StartNewGame enables it again if the
    // muscle-building game is ready.
    App()->Notify(Notification::DisableRRV);
    App()->Notify(Notification::PlayGame);
}

// Sends at most one tutorial notification per call, the first step not yet complete, so the chain
// advances by being asked again, as OnUiSet does. Once the introduction is over it restores the
// normal screen and asks for the offline evaluation instead.
void GameplayController::StartAnyRemainingMuscleBuildingStartTutorials() {
    auto* app = App();
    auto* data = app->GetLevelData();
    if (data->IsMuscleIntroOver()) {
        app->Notify(Notification::RaiseBottomSection);
        app->Notify(Notification::EvaluateOfflineTimer);
        if (data->disableRRV) {
            app->Notify(Notification::EnableRRV);
        }
        return;
    }
    app->Notify(Notification::DisableRRV);
    app->Notify(Notification::LowerBottomSection);
    using T = Data::TutorialType;
    struct Step {
        T type;
        Notification notification;
    };
    // The array order is the teaching order. With HelpBulkUp and StartMuscleExercise complete,
    // StartArmsExercise is the first open step, so its notification is sent and later entries are
    // not looked at. If all are complete, the loop ends without sending anything.
    static constexpr Step kChain[] = {
        {T::HelpBulkUp, Notification::HelpBulkUpTutorial},
        {T::StartMuscleExercise, Notification::StartMuscleExerciseTutorial},
        {T::StartArmsExercise, Notification::StartArmsExerciseTutorial},
        {T::StartExercisingMuscle, Notification::StartExercisingMuscleTutorial},
        {T::TapEnergy, Notification::TapEnergyTutorial},
        {T::UpgradeEnergy, Notification::UpgradeEnergyTutorial},
        {T::TapMusclePower, Notification::TapMusclePowerTutorial},
        {T::UpgradeMusclePower, Notification::UpgradeMusclePowerTutorial},
    };
    for (const Step& step : kChain) {
        if (!app->GetTutorialData()->IsTutorialComplete(step.type)) {
            if (step.type == T::HelpBulkUp) {
                Dovrak::Utilities::D::Log("Help Bulk Up", this);
            }
            app->Notify(step.notification);
            return;
        }
    }
}

// Adds up frame times in an action on the updater and sends whenDone once the sum exceeds the
// pause. The action's token is kept in tutorialWaits_ under the id, and removing it ends the
// action.
void GameplayController::StartTutorialWait(const char* id, float seconds, Notification whenDone) {
    auto* updater = App()->GetUpdater();
    // Real seconds, so the raised game speed does not shorten the pause.
    auto elapsed = std::make_shared<float>(0.0f);
    // An owned copy is captured, so the action does not depend on how long the caller's character
    // pointer stays valid.
    const std::string actionId = id;
    // The action can outlast this object, so it holds a reference it can test on each frame
    // instead of a bare this pointer.
    const Platform::Ref<GameplayController> self(this);
    // The elapsed time sits behind a shared pointer so that copies of the callable count on the
    // same value, and the lambda can change it without being mutable.
    auto added = updater->AddAction(
        [self, elapsed, seconds, whenDone, actionId] {
            if (!self) {
                return;
            }
            *elapsed += self->GetTime().unscaledDeltaTime;
            // The comparison is strict. With a pause of 2 seconds and frames of 0.5, the fourth
            // frame reaches exactly 2.0 and does not fire; the fifth, at 2.5, does. A pause of 0
            // still waits for a frame with a positive time.
            if (*elapsed > seconds) {
                // The entry is removed before whenDone is sent. Done the other way round, a
                // listener starting a new wait under the same id would have its fresh token
                // erased.
                self->tutorialWaits_.erase(actionId);
                App()->Notify(whenDone);
            }
        },
        actionId, Dovrak::IdleGameEngine::UpdateType::Update);
    // An empty token is not stored, so an entry already held under this id stays. A valid one
    // replaces it.
    if (added) {
        tutorialWaits_[actionId] = std::move(added);
    }
}

// Also raises the total earned from videos by the same amount, so it suits video rewards only.
// With 20 diamonds held and 5 granted, the balance becomes 25 and the video total grows by 5.
void GameplayController::AddDiamonds(const IdleCurrency& amount) {
    auto* data = App()->GetLevelData();
    data->SetDiamonds(data->Diamonds() + amount);
    data->SetDiamondsEarnedFromVideo(data->DiamondsEarnedFromVideo() + amount);
    // Holds the latest grant only, not a running sum, and is set before DiamondsAddedShow so that
    // the amount is there to be shown.
    data->diamondsToBeAdded = amount;
    App()->Notify(Notification::DiamondsAddedShow);
    App()->Notify(Notification::DiamondsChanged);
}

// Returns at once; the collapse follows from the routine about 0.2 seconds later. Code after this
// call must not assume that the panel is already closed.
void GameplayController::WaitAndCollapseExercise() {
    StartRoutine(CollapseAfterWait());
}

Platform::Routine GameplayController::CollapseAfterWait() {
    co_await Platform::WaitForSeconds{0.2f};
    App()->Notify(Notification::CollapseExercise);
}

}  // namespace Brawnex::Scripts::ControllerRelated

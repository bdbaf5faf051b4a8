#include "game/controllers/GameplayController.hpp"

#include <memory>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/ExerciseOrderElement.hpp"
#include "game/controllers/RateUsElement.hpp"
#include "game/controllers/TriviaElement.hpp"
#include "game/data/TriviaData.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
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

// The exercise a button selects.
std::optional<IdleUnitType> ExerciseOfButton(Notification n) {
    const Idle::ExerciseEntry* exercise =
        Idle::ExerciseWhose(&Idle::ExerciseNotifications::select, n);
    return exercise == nullptr ? std::nullopt : std::optional(exercise->type);
}

bool IsLockButton(Notification n) {
    return Idle::ExerciseWhose(&Idle::ExerciseNotifications::lock, n) != nullptr;
}

}  // namespace

bool GameplayController::CanPay(const IdleCurrency& balance, const IdleCurrency& price,
                                const std::string& what, Notification refusedLook) {
    if (IdleCurrency::Compare(price, balance) <= 0) {
        return true;
    }
    IdleCurrency shownPrice = price;
    IdleCurrency shownBalance = balance;
    Dovrak::Utilities::D::LogWarning(what + " refused: it costs " +
                                         shownPrice.ToShortString("#.##") + " and the balance is " +
                                         shownBalance.ToShortString("#.##"),
                                     this);
    App()->Notify(refusedLook);
    return false;
}

Idle::IdleLevel* GameplayController::Level() const {
    return App()->GetIdleData()->GetCurrentLevel();
}

IdleCurrency* GameplayController::Currency() const {
    Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return nullptr;
    }
    switch (level->mode) {
        case IdleLevelType::FatBurning:
            return &level->unit;
        case IdleLevelType::MuscleBuilding:
            return &level->energyUnit;
    }
    return nullptr;
}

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

bool GameplayController::IsReady() const {
    auto* data = App()->GetLevelData();
    const Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return false;
    }
    switch (level->mode) {
        case IdleLevelType::FatBurning:
            return data->IsSequentialTutorialsOver();
        case IdleLevelType::MuscleBuilding:
            return data->IsMuscleIntroOver();
    }
    return false;
}

void GameplayController::OnNotificationReceived(Notification notification,
                                                const NotificationParam* param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    if (const auto exercise = ExerciseOfButton(notification)) {
        app->Notify(Notification::CollapseExercise);
        SetCurrentExercise(*exercise);
        return;
    }
    if (IsLockButton(notification)) {
        app->Notify(Notification::CollapseExercise);
        return;
    }
    if (HandleExercising(notification) || HandleBody(notification) ||
        HandleHydration(notification) || HandleTimeTravel(notification) ||
        HandleOffline(notification)) {
        return;
    }
    switch (notification) {
        case Notification::SecondTick:
            if (const Idle::IdleLevel* level = Level();
                level != nullptr && level->mode == IdleLevelType::FatBurning) {
                ModifyWeight();
            }
            UpdateWeek();
            AddSecondToSession();
            HandleLifetimeProgressionData();
            break;
        case Notification::UnitsUpdated:
            UpdateHydration();
            break;
        case Notification::PlayGame:
        case Notification::LevelChanged:
            StartNewGame();
            break;
        case Notification::UiSet: {
            app->Notify(Notification::StartTutorial);
            const Idle::IdleLevel* level = Level();
            if (level != nullptr && level->mode == IdleLevelType::MuscleBuilding) {
                StartAnyRemainingMuscleBuildingStartTutorials();
            } else if (level != nullptr && level->mode == IdleLevelType::FatBurning &&
                       data->IsSequentialTutorialsOver()) {
                app->Notify(Notification::EvaluateOfflineTimer);
            }
            PutHydrationNotice();
            break;
        }
        case Notification::ExerciseOrderSet:
            app->Notify(Notification::SetUi);
            app->Notify(Notification::PopulateBodyScoreView);
            break;
        case Notification::PlayerWeightChanged:
            if (const Idle::IdleLevel* level = Level(); level != nullptr) {
                app->GetIdleData()->MarkAppropriateWeight(level->playerClientType,
                                                          level->weightOfPlayer);
            }
            break;
        case Notification::SetUpMuscleGamePlay:
            SwitchToMuscleGame();
            break;
        case Notification::DiamondsRVComplete:
            AddDiamonds(data->diamondFree);
            break;
        case Notification::RRVClaimDiamond: {
            const IdleCurrency price(data->currentRRVValues.diamondPrice);
            if (data->Diamonds() >= price) {
                data->SetDiamonds(data->Diamonds() - price);
                NotificationParam spend(Mode::stringData);
                spend.stringData.Add(std::to_string(data->currentRRVValues.diamondPrice));
                spend.stringData.Add("RRV Diamonds Claimed");
                app->Notify(Notification::HardCurrencyAnalytics, &spend);
                app->Notify(Notification::DiamondsChanged);
                app->Notify(Notification::RRVClaimed);
            } else {
                app->Notify(Notification::NotEnoughDiamondsShow);
            }
            break;
        }
        case Notification::RRVClaimed:
            if (data->currentRRV == Data::RRVType::Diamonds) {
                AddDiamonds(IdleCurrency(data->currentRRVValue));
            } else if (data->currentRRV == Data::RRVType::TimeTravel) {
                StartFloatingRewardTimeTravel();
            }
            break;
        case Notification::TapperDiamondClicked:
            if (data->Diamonds() >= data->tapperDiamondValue) {
                data->SetDiamonds(data->Diamonds() - data->tapperDiamondValue);
                // Every other diamond spend refreshes the balance; a skip must too.
                app->Notify(Notification::DiamondsChanged);
                app->Notify(Notification::TapperCoolDownComplete);
            } else {
                app->Notify(Notification::NotEnoughDiamondsShow);
            }
            break;
        case Notification::CheatActivated: {
            data->SetDiamonds(data->Diamonds() + data->cheatDiamonds);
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
            break;
        }
        case Notification::DisabledUpgradePressed:
            if (data->IsSequentialTutorialsOver()) {
                const Idle::IdleLevel* level = Level();
                if (level != nullptr && level->mode == IdleLevelType::FatBurning) {
                    app->Notify(Notification::TimeTravelByVideoTutorial);
                } else if (level != nullptr && level->mode == IdleLevelType::MuscleBuilding &&
                           data->IsMuscleIntroOver()) {
                    app->Notify(Notification::TimeTravelByVideoTutorialMuscle);
                }
            }
            break;
        case Notification::StaminaUpgradeTutorialComplete:
            StartTutorialWait("speedTapper", app->GetTutorialData()->pauseBeforeSpeedTapper,
                              Notification::StartSpeedTapper);
            break;
        case Notification::TutorialToStartTappingStamina:
            StartTutorialWait("pauseBeforeStaminaTapper",
                              app->GetTutorialData()->pauseBeforeStaminaTapper,
                              Notification::StartStaminaTapper);
            break;
        case Notification::TimeTravelTutorialComplete: {
            const Idle::IdleLevel* level = Level();
            auto* tutorial = app->GetTutorialData();
            Data::TutorialElement* element = nullptr;
            if (level != nullptr && level->mode == IdleLevelType::FatBurning) {
                element = tutorial->GetCorrectElement(Data::TutorialType::TimeTravel);
            } else if (level != nullptr && level->mode == IdleLevelType::MuscleBuilding) {
                element = tutorial->GetCorrectElement(Data::TutorialType::TimeTravelMuscle);
            }
            if (element != nullptr) {
                element->isComplete = true;
            }
            break;
        }
        case Notification::HydrationTutorialComplete:
            for (auto t : {Data::TutorialType::Hydration, Data::TutorialType::Reenergize}) {
                if (auto* element = app->GetTutorialData()->GetCorrectElement(t)) {
                    element->isComplete = true;
                }
            }
            break;
        case Notification::MuscleIntroductionComplete:
            data->SetIsMuscleIntroOver(true);
            [[fallthrough]];
        case Notification::SequentialTutorialFinished:
            data->isWeekRunning = true;
            app->Notify(Notification::StartTriviaTimer);
            ResetRRV();
            break;
        case Notification::AnsweredQuestion:
            if (TriviaElement* trivia = triviaElement.Get();
                trivia != nullptr && param != nullptr) {
                trivia->HandleAnswer(param->boolData[0]);
            }
            break;
        case Notification::StartTriviaTimer:
            if (TriviaElement* trivia = triviaElement.Get()) {
                trivia->SetUpTrivia();
            }
            break;
        case Notification::TriviaTimerComplete:
            if (const IdleCurrency* rate = Rate()) {
                data->triviaReward = *rate * data->secondsForTriviaReward;
            }
            if (TriviaElement* trivia = triviaElement.Get()) {
                trivia->SetUpTriviaView();
            }
            break;
        case Notification::AnsweredCorrect:
        case Notification::AnsweredWrong: {
            const bool correct = notification == Notification::AnsweredCorrect;
            NotificationParam question(Mode::stringData);
            question.stringData.Add(app->GetTriviaData()->currentQuestion.question);
            app->Notify(
                correct ? Notification::TriviaAnsweredCorrect : Notification::TriviaAnsweredWrong,
                &question);
            WaitAndShowResult(correct);
            break;
        }
        case Notification::RewardMultiplyForTrivia:
            if (IdleCurrency* currency = Currency()) {
                *currency = *currency + data->triviaReward * (data->triviaMultiplier - 1);
            }
            break;
        case Notification::TriviaDataFetched:
            data->isTriviaSet = true;
            if (IsReady()) {
                app->Notify(Notification::StartTriviaTimer);
            }
            break;
        case Notification::RateUsClicked:
            if (RateUsElement* rating = rateUs.Get()) {
                rating->RateUs();
            }
            break;
        case Notification::RewardTriviaRejected:
        case Notification::MaxTriviaObtained:
            app->Notify(Notification::StartTriviaTimer);
            break;
        default:
            break;
    }
}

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
        if (level->currentExercise == IdleUnitType::None ||
            Idle::IsCardioExercise(level->currentExercise)) {
            level->currentExercise = IdleUnitType::Arms;
        }
        data->currentTapValue = 0;
        if (!level->isDefaultMuscleExerciseUnlocked) {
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
    if (ExerciseOrderElement* order = exerciseOrderElement.Get()) {
        order->OrderExerciseElements();
    }
}

void GameplayController::SetCurrentExercise(IdleUnitType unitType) {
    App()->Notify(Notification::ExerciseStopped);
    if (Idle::IdleLevel* level = Level()) {
        level->currentExercise = unitType;
    }
    App()->Notify(Notification::ExerciseChanged);
}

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
        level->mode = IdleLevelType::MuscleBuilding;
        if (App()->GetLevelData()->IsMuscleIntroOver()) {
            level->currentExercise = IdleUnitType::Arms;
        }
    }
    App()->Notify(Notification::ModeChanged);
    App()->Notify(Notification::DisableRRV);
    App()->Notify(Notification::PlayGame);
}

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

void GameplayController::StartTutorialWait(const char* id, float seconds, Notification whenDone) {
    auto* updater = App()->GetUpdater();
    // Real seconds, so the raised game speed does not shorten the pause.
    auto elapsed = std::make_shared<float>(0.0f);
    const std::string actionId = id;
    const Platform::Ref<GameplayController> self(this);
    updater->AddAction(
        [self, elapsed, seconds, whenDone, actionId] {
            if (!self) {
                return;
            }
            *elapsed += self->GetTime().unscaledDeltaTime;
            if (*elapsed > seconds) {
                App()->GetUpdater()->RemoveAction(actionId);
                App()->Notify(whenDone);
            }
        },
        actionId, Dovrak::IdleGameEngine::UpdateType::Update);
}

void GameplayController::AddDiamonds(const IdleCurrency& amount) {
    auto* data = App()->GetLevelData();
    data->SetDiamonds(data->Diamonds() + amount);
    data->SetDiamondsEarnedFromVideo(data->DiamondsEarnedFromVideo() + amount);
    data->diamondsToBeAdded = amount;
    App()->Notify(Notification::DiamondsAddedShow);
    App()->Notify(Notification::DiamondsChanged);
}

void GameplayController::WaitAndCollapseExercise() {
    StartRoutine(CollapseAfterWait());
}

Platform::Routine GameplayController::CollapseAfterWait() {
    co_await Platform::WaitForSeconds{0.2f};
    App()->Notify(Notification::CollapseExercise);
}

void GameplayController::WaitAndShowResult(bool result) {
    StartRoutine(ShowResultAfterWait(result));
}

Platform::Routine GameplayController::ShowResultAfterWait(bool result) {
    co_await Platform::WaitForSeconds{0.5f};
    if (result) {
        if (IdleCurrency* currency = Currency()) {
            *currency = *currency + App()->GetLevelData()->triviaReward;
        }
        App()->Notify(Notification::TriviaComplete);
        App()->Notify(Notification::TriviaWon);
    } else {
        App()->Notify(Notification::TriviaComplete);
        App()->Notify(Notification::StartTriviaTimer);
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated

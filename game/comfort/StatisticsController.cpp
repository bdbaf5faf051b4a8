#include "game/comfort/StatisticsController.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "engine/editable/PopUpType.hpp"
#include "game/comfort/ComfortController.hpp"
#include "game/data/DailyRewardData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/StatisticsView.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::Comfort {

using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::DataRelated::PopUpType;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;

namespace {

// A frame longer than this is a stall (a debugger, a machine asleep), not play.
constexpr double kLongestFrame = 1.0;

bool Above(const IdleCurrency& now, const IdleCurrency& before) {
    return IdleCurrency::Compare(now, before) > 0;
}

std::int32_t ClaimedDays(const Data::DailyRewardData* rewards) {
    if (rewards == nullptr) {
        return 0;
    }
    return static_cast<std::int32_t>(std::count_if(
        rewards->actualDailyRewards.begin(), rewards->actualDailyRewards.end(),
        [](const auto& day) { return day.rewardStatus == Data::RewardStatus::Claimed; }));
}

}  // namespace

Dovrak::Engine::Core::HandlerTable StatisticsController::Handlers() const {
    using C = StatisticsController;
    using N = Notification;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        // The state is read back or set up, not played: looked at afresh.
        {N::GameLoaded, Handle<&C::OnStateReplaced>},
        {N::PlayGame, Handle<&C::OnStateReplaced>},
        {N::LevelChanged, Handle<&C::OnStateReplaced>},
        {N::SetUpMuscleGamePlay, Handle<&C::OnStateReplaced>},
        {N::UiSet, Handle<&C::OnStateReplaced>},
        {N::Update, Handle<&C::OnUpdate>},
        {N::SecondTick, Handle<&C::OnSecondTick>},
        {N::OfflineSecondsSet, Handle<&C::OnOfflineSecondsSet>},
        {N::ShowOfflineTimer, Handle<&C::OnShowOfflineTimer>},
        // A rewarded video watched to its end, whatever it was for.
        {N::AdRewarded, Handle<&C::OnVideoWatched>},
        // Sent once for every purchase the store confirms (not for restores).
        {N::IAPAnalyticsYes, Handle<&C::OnPurchase>},
        // Sent once as an objective turns complete.
        {N::ObjectiveCompleted, Handle<&C::OnObjectiveCompleted>},
        {N::SaveGame, Handle<&C::OnSaveGame>},
        {N::CloseAllPopUp, Handle<&C::OnCloseAllPopUp>},
    });
    return kRows;
}

void StatisticsController::Awake() {
    // Before any component starts: the boot chain (load, start of play, the
    // absence) runs as the main controller starts, and its counts add to the
    // stored ones.
    file_ = std::make_unique<StatisticsFile>(GetRuntime().GetStorage());
    counts_ = file_->Load();
}

void StatisticsController::Init() {
    RegisterButtons();
}

void StatisticsController::RegisterButtons() {
    auto* comfort = GetScene().FindObjectOfType<ComfortController>();
    if (comfort == nullptr) {
        return;  // a scene without the settings (a test) counts all the same
    }
    Platform::Ref<StatisticsController> self(this);
    comfort->SetAction(std::string(kStatisticsButton), [self] {
        if (StatisticsController* c = self.Get()) {
            c->OpenScreen();
        }
    });
    comfort->SetAction(std::string(kStatisticsCloseButton), [self] {
        if (StatisticsController* c = self.Get()) {
            c->CloseScreen();
        }
    });
}

std::optional<StatisticsController::Look> StatisticsController::TakeLook() const {
    auto* app = App();
    if (app == nullptr || app->GetLevelData() == nullptr || app->GetIdleData() == nullptr) {
        return std::nullopt;
    }
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return std::nullopt;
    }
    Look look;
    look.level = app->GetLevelData()->CurrentLevel();
    look.stamina = level->unit;
    look.energy = level->energyUnit;
    look.weight = level->weightOfPlayer;
    look.muscle = level->muscleOfPlayer;
    look.daysClaimed = ClaimedDays(app->GetDailyRewardsData());
    return look;
}

void StatisticsController::LookAfresh() {
    look_ = TakeLook();
}

void StatisticsController::Count() {
    const std::optional<Look> now = TakeLook();
    // Until a game starts, the boot chain is still putting the save in place
    // (migration, remote values): nothing of it is play.
    if (!playing_ || !now || !look_ || now->level != look_->level) {
        look_ = now;
        return;
    }
    // Only what was gained: a spend lowers the balance and counts nothing.
    if (Above(now->stamina, look_->stamina)) {
        counts_.staminaEarned = counts_.staminaEarned + (now->stamina - look_->stamina);
    }
    if (Above(now->energy, look_->energy)) {
        counts_.energyEarned = counts_.energyEarned + (now->energy - look_->energy);
    }
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (ClientStatistics* client = counts_.Client(level->playerClientType)) {
        if (now->weight < look_->weight) {
            client->weightLost += static_cast<double>(look_->weight - now->weight);
        }
        if (now->muscle > look_->muscle) {
            client->muscleGained += static_cast<double>(now->muscle - look_->muscle);
        }
    }
    // A new calendar turns its days back to locked: only claims count.
    if (now->daysClaimed > look_->daysClaimed) {
        counts_.daysClaimed += now->daysClaimed - look_->daysClaimed;
    }
    look_ = now;
}

void StatisticsController::OnStateReplaced(Notification notification, Param) {
    if (notification == Notification::PlayGame || notification == Notification::UiSet) {
        playing_ = true;
    }
    if (notification == Notification::GameLoaded) {
        // The save as loaded is the state the player left.
        left_ = StateNow();
    }
    LookAfresh();
}

void StatisticsController::OnUpdate(Param) {
    if (playing_ && !background_ && !App()->IsGamePaused()) {
        const double frame = GetTime().unscaledDeltaTime;
        if (frame > 0) {
            counts_.activeSeconds += std::min(frame, kLongestFrame);
        }
    }
    Count();
}

void StatisticsController::OnSecondTick(Param) {
    Count();
    // The rate of the game being played: the other one stands at its start.
    if (const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
        level != nullptr && playing_) {
        const bool muscle = level->mode == Idle::IdleLevelType::MuscleBuilding;
        IdleCurrency& best = muscle ? counts_.bestEnergyRate : counts_.bestStaminaRate;
        const IdleCurrency& rate = muscle ? level->energyUnitPerSecond : level->unitPerSecond;
        if (Above(rate, best)) {
            best = rate;
        }
    }
    const auto* data = App()->GetLevelData();
    const std::int32_t every =
        data != nullptr && data->autosaveSeconds > 0 ? data->autosaveSeconds : 30;
    if (++secondsSinceSave_ >= every) {
        SaveNow();
    }
    if (screenOpen_) {
        RefreshScreen();
    }
}

void StatisticsController::OnOfflineSecondsSet(Param) {
    // Before the game credits the absence: what was played until now is
    // counted, then the credit is told apart from it.
    Count();
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    absenceFrom_.reset();
    if (level != nullptr && level->hasOfflineTimerValue) {
        absenceFrom_ =
            std::to_string(App()->GetLevelData()->CurrentLevel()) + " " + level->lastDateTime;
    }
    if (!left_) {
        left_ = StateNow();
    }
    // The weight and the gauge as they were when the absence ended.
    const AbsenceState now = StateNow();
    left_->weight = now.weight;
    left_->gauge = now.gauge;
    left_->muscleMode = now.muscleMode;
}

void StatisticsController::OnShowOfflineTimer(Param) {
    auto* app = App();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    const bool counted = absenceFrom_ && *absenceFrom_ == counts_.lastAbsenceFrom;
    if (!counted) {
        counts_.awaySeconds += std::max<std::int64_t>(level->lastDateTimeSeconds, 0);
        if (absenceFrom_) {
            counts_.lastAbsenceFrom = *absenceFrom_;
        }
        Count();  // the credit is earned stamina (energy)
    } else {
        // The same absence credited again: its stamp was counted already.
        Platform::Log::Info("statistics: the absence from " + absenceFrom_.value_or("?") +
                            " was counted before; not counted again");
        LookAfresh();
    }
    ReturnSummary summary;
    summary.credit = app->GetLevelData()->staminaOffline;
    summary.before = left_.value_or(StateNow());
    summary.after = StateNow();
    summary_ = ReturnSummaryLines(summary);
    for (auto* view : GetScene().FindObjectsOfType<ViewRelated::ReturnSummaryView>()) {
        view->Show(summary_);
    }
    left_.reset();
    absenceFrom_.reset();
    SaveNow();
}

AbsenceState StatisticsController::StateNow() const {
    AbsenceState state;
    auto* app = App();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return state;
    }
    state.muscleMode = level->mode == Idle::IdleLevelType::MuscleBuilding;
    state.weight = level->weightOfPlayer;
    if (const float* gauge = level->Gauge()) {
        state.gauge = *gauge;
    }
    for (const Idle::TapperData& tapper : level->tapperData) {
        if (tapper.tapperType == Idle::TapperType::None) {
            continue;
        }
        ++state.tappers;
        if (tapper.isCoolingDown) {
            state.cooling.push_back(tapper.tapperType);
        }
    }
    if (const auto* rewards = app->GetDailyRewardsData()) {
        const auto& days = rewards->actualDailyRewards;
        for (std::size_t i = 0; i < days.size(); ++i) {
            if (days[i].rewardStatus == Data::RewardStatus::Claim ||
                days[i].rewardStatus == Data::RewardStatus::ClaimLate) {
                state.dayWaiting = static_cast<std::int32_t>(i) + 1;
                break;
            }
        }
    }
    return state;
}

void StatisticsController::OnApplicationPause(bool paused) {
    background_ = paused;
    if (paused) {
        Count();
        left_ = StateNow();
        SaveNow();
    }
}

void StatisticsController::OnDestroy() {
    // A run that ends without going to the background keeps its last seconds.
    if (file_ != nullptr) {
        file_->SaveIfStillOurs(counts_);
    }
}

bool StatisticsController::SaveNow() {
    secondsSinceSave_ = 0;
    return file_ != nullptr && file_->Save(counts_);
}

void StatisticsController::OpenScreen() {
    auto* view = GetScene().FindObjectOfType<ViewRelated::StatisticsView>();
    if (view == nullptr) {
        Platform::Log::Warning("statistics: this screen has no statistics pop-up");
        return;
    }
    Count();
    view->Show(StatisticsRows(counts_));
    screenOpen_ = true;
    // In the list of open pop-ups, above the settings it opened from.
    auto& open = App()->GetLevelData()->popUps;
    if (std::find(open.begin(), open.end(), PopUpType::Statistics) == open.end()) {
        open.push_back(PopUpType::Statistics);
    }
    if (auto* ui = App()->GetUiElements()) {
        if (auto* holder = ui->popUpShowOnTop.Get()) {
            holder->BringForth(view->GetSceneObject());
        }
    }
}

void StatisticsController::CloseScreen() {
    if (auto* view = GetScene().FindObjectOfType<ViewRelated::StatisticsView>()) {
        view->Hide();
    }
    screenOpen_ = false;
    auto& open = App()->GetLevelData()->popUps;
    open.erase(std::remove(open.begin(), open.end(), PopUpType::Statistics), open.end());
}

void StatisticsController::OnCloseAllPopUp(Param) {
    if (screenOpen_) {
        CloseScreen();
    }
}

void StatisticsController::RefreshScreen() {
    if (auto* view = GetScene().FindObjectOfType<ViewRelated::StatisticsView>()) {
        view->Refresh(StatisticsRows(counts_));
    }
}

}  // namespace Brawnex::Scripts::Comfort

// The pop-up side of the UI controller: the registry of open pop-ups, the
// draw order, the group hidden while any is open, close-all, and the rows
// that open and close each pop-up view.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ExerciseViews.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/RewardPopUpViews.hpp"
#include "game/views/UiController.hpp"
#include "game/views/UnlockViews.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using PopUpType = UiController::PopUpType;
using Data::TutorialType;

namespace {

// Calls `fn` on the view of the mode: the first for fat burning, the second
// for muscle building, none for another mode or a missing view.
template <class T, class Fn>
void OnModeView(int mode, const Platform::Ref<T>& cardio, const Platform::Ref<T>& muscle, Fn&& fn) {
    T* view = mode == 0 ? cardio.Get() : mode == 1 ? muscle.Get() : nullptr;
    if (view != nullptr) {
        fn(*view);
    } else if (mode == 0 || mode == 1) {
        Dovrak::Utilities::D::LogError("the pop-up view to show or hide is null");
    }
}

template <class T, class Fn>
void OnView(const Platform::Ref<T>& view, Fn&& fn) {
    if (T* v = view.Get()) {
        fn(*v);
    } else {
        Dovrak::Utilities::D::LogError("the pop-up view to show or hide is null");
    }
}

std::string ShortOf(Idle::IdleCurrency amount) {
    return amount.ToShortString("#.##");
}

// The lock buttons and the exercise each presents.
std::optional<Idle::IdleUnitType> LockedExercise(Notification n) {
    const Idle::ExerciseEntry* exercise =
        Idle::ExerciseWhose(&Idle::ExerciseNotifications::lock, n);
    return exercise == nullptr ? std::nullopt : std::optional(exercise->type);
}

// The close-all fan-out, in the order it is sent.
constexpr Notification kCloseAll[] = {
    Notification::StoreClose,
    Notification::SettingsClose,
    Notification::HydrationPopUpClose,
    Notification::TimeTravelPopUpClose,
    Notification::UnlockPopUpClose,
    Notification::TimeTravelPopUpHide,
    Notification::NotEnoughPopUpHide,
    Notification::HideDehydrationPopUp,
    Notification::RestorePurchaseSuccessHide,
    Notification::RestoredPurchaseFailedHide,
    Notification::AdsRemovedHide,
    Notification::PurchaseFailedHide,
    Notification::PerpetualHydrationHide,
    Notification::DealPurchasedHide,
    Notification::DiamondsAddedHide,
    Notification::PopularityAddedHide,
    Notification::NoWeightGainedHide,
    Notification::CloseBodyScoreSection,
    Notification::MuscleTrainingPopUpHide,
    Notification::CloseSurePopUp,
    Notification::NoAdsHide,
    Notification::HideWeekCompleted,
    Notification::RateUsHide,
    Notification::CloseCoolDown,
    Notification::CloseTrainerPopUp,
    Notification::CloseMusicPopUp,
    Notification::RRVClosePopUp,
    Notification::NotEnoughPopularityHide,
    Notification::CloseAccessoriesPopUp,
    Notification::HideChooseClientPopUp,
    Notification::HideAdComplianceScreen,
    Notification::HideDailyRewardsPopUp,
    Notification::HideCollectPreviousDayPopUp,
    Notification::HideTriviaWon,
    Notification::HideTriviaMax,
};

// Registry-only pop-ups: their views belong to features not on this screen,
// but they are still counted as open (interstitials and the rating prompt wait).
struct PlainRow {
    Notification open;
    Notification close;
    PopUpType type;
};
constexpr PlainRow kPlainRows[] = {
    {Notification::StoreOpen, Notification::StoreClose, PopUpType::Store},
    {Notification::RestorePurchaseSuccessful, Notification::RestorePurchaseSuccessHide,
     PopUpType::RestorePurchaseSuccess},
    {Notification::RestorePurchaseFailed, Notification::RestoredPurchaseFailedHide,
     PopUpType::RestorePurchaseFail},
    {Notification::AdsRemovedShow, Notification::AdsRemovedHide, PopUpType::RemoveAds},
    {Notification::PurchaseFailedShow, Notification::PurchaseFailedHide, PopUpType::PurchaseFailed},
    {Notification::PerpetualHydrationShow, Notification::PerpetualHydrationHide,
     PopUpType::PermanentHydration},
    {Notification::DealPurchasedShow, Notification::DealPurchasedHide,
     PopUpType::DiamondsAddedDeal},
    {Notification::NoWeightGainedShow, Notification::NoWeightGainedHide, PopUpType::OfflineWeight},
    {Notification::OpenBodyScoreSection, Notification::CloseBodyScoreSection,
     PopUpType::BodyScoreSection},
    {Notification::OpenSurePopUp, Notification::CloseSurePopUp, PopUpType::SurePopUp},
    {Notification::OpenTrainerPopUp, Notification::CloseTrainerPopUp, PopUpType::TrainerPopUp},
    {Notification::RateUsShow, Notification::RateUsHide, PopUpType::RateUsPopUp},
    {Notification::OpenMusicPopUp, Notification::CloseMusicPopUp, PopUpType::MusicPopUp},
    {Notification::RRVOpenPopUp, Notification::RRVClosePopUp, PopUpType::RRVPopUp},
    {Notification::PopularityAddedShow, Notification::PopularityAddedHide,
     PopUpType::PopularityAdded},
    {Notification::NotEnoughPopularityShow, Notification::NotEnoughPopularityHide,
     PopUpType::NoEnoughPopularity},
    {Notification::OpenAccessoriesPopUp, Notification::CloseAccessoriesPopUp,
     PopUpType::Accessories},
    {Notification::ShowAdComplianceScreen, Notification::HideAdComplianceScreen,
     PopUpType::AdCompliance},
    {Notification::ShowDailyRewardsPopUp, Notification::HideDailyRewardsPopUp,
     PopUpType::DailyRewards},
    {Notification::ShowCollectPreviousDayPopUp, Notification::HideCollectPreviousDayPopUp,
     PopUpType::CollectPreviousDayReward},
    {Notification::ShowTriviaQuestion, Notification::HideTriviaQuestion, PopUpType::TriviaView},
    {Notification::ShowTriviaWon, Notification::HideTriviaWon, PopUpType::TriviaWonView},
    {Notification::ShowTriviaMax, Notification::HideTriviaMax, PopUpType::TriviaMaxView},
    {Notification::MuscleTrainingPopUpShow, Notification::MuscleTrainingPopUpHide,
     PopUpType::MuscleTrainingPopUp},
};

// Every notification passes the pop-up rows: the row of a notification is
// found by one look into a table built at compile time, not a walk of the rows.
constexpr std::size_t kPlainIndexSize = [] {
    std::size_t largest = 0;
    for (const PlainRow& row : kPlainRows) {
        largest = std::max(
            {largest, static_cast<std::size_t>(row.open), static_cast<std::size_t>(row.close)});
    }
    return largest + 1;
}();
constexpr auto kPlainIndex = [] {
    std::array<std::int8_t, kPlainIndexSize> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < std::size(kPlainRows); ++i) {
        index[static_cast<std::size_t>(kPlainRows[i].open)] = static_cast<std::int8_t>(i);
        index[static_cast<std::size_t>(kPlainRows[i].close)] = static_cast<std::int8_t>(i);
    }
    return index;
}();
static_assert(std::size(kPlainRows) < 128, "the row index is a signed byte");

const PlainRow* PlainRowOf(Notification n) {
    const auto value = static_cast<std::size_t>(n);
    if (value >= kPlainIndexSize || kPlainIndex[value] < 0) {
        return nullptr;
    }
    return &kPlainRows[static_cast<std::size_t>(kPlainIndex[value])];
}

}  // namespace

void UiController::PopUpAction(PopUpType popUp, AddRemoveAction action) {
    auto& open = App()->GetLevelData()->popUps;
    const auto it = std::find(open.begin(), open.end(), popUp);
    if (action == AddRemoveAction::Add) {
        if (it == open.end()) {
            open.push_back(popUp);
        }
        ShowPopUpOnTop(popUp);
    } else if (it != open.end()) {
        open.erase(it);
    }
    if (open.empty()) {
        ShowHiddenObjects();
    } else {
        HideHiddenObjects();
    }
}

void UiController::ShowPopUpOnTop(PopUpType popUp) {
    auto* app = App();
    auto* ui = app->GetUiElements();
    const int mode = Mode();
    if (ui == nullptr || (mode != 0 && mode != 1)) {
        return;
    }
    const bool c = mode == 0;
    Dovrak::Engine::Core::GameElement* view = nullptr;
    auto pick = [&view](auto* cardio, auto* muscle, bool first) {
        view = first ? static_cast<Dovrak::Engine::Core::GameElement*>(cardio)
                     : static_cast<Dovrak::Engine::Core::GameElement*>(muscle);
    };
    auto* tutorial = app->GetTutorialData();
    switch (popUp) {
        case PopUpType::OfflinePopUp:
        case PopUpType::OfflineWeight:
            pick(ui->offlineViewer.Get(), ui->offlineMuscleViewer.Get(), c);
            break;
        case PopUpType::Settings:
            view = ui->settingsView.Get();
            break;
        case PopUpType::RehydrationFill:
            pick(ui->rehydrationPopUpView.Get(), ui->reenergizePopUpView.Get(), c);
            break;
        case PopUpType::UnlockNewExercise:
            view = ui->unlockExerciseView.Get();
            break;
        case PopUpType::TimeTravel:
            if (c) {
                pick(ui->ttView.Get(), ui->ttTutorialView.Get(),
                     tutorial->IsTutorialComplete(TutorialType::TimeTravel));
            } else {
                pick(ui->ttMuscleView.Get(), ui->ttTutorialViewMuscle.Get(),
                     tutorial->IsTutorialComplete(TutorialType::TimeTravelMuscle));
            }
            break;
        case PopUpType::TimeTravelFinished:
            pick(ui->ttPopUpView.Get(), ui->ttMusclePopUpView.Get(), c);
            break;
        case PopUpType::TimeTravelTutorialPopUp:
            pick(ui->ttTutorialView.Get(), ui->ttTutorialViewMuscle.Get(), c);
            break;
        case PopUpType::DehydrationPopUp:
            pick(ui->dehydrationPopUpView.Get(), ui->exhaustedPopUpView.Get(), c);
            break;
        case PopUpType::NotEnoughStamina:
            pick(ui->staminaNotEnoughView.Get(), ui->energyNotEnoughView.Get(), c);
            break;
        case PopUpType::NotEnoughDiamonds:
            view = ui->diamondsNotEnoughView.Get();
            break;
        case PopUpType::ChooseClient:
            view = ui->chooseClientPopUp.Get();
            break;
        case PopUpType::CoolDownPopUp:
            view = ui->coolDownPopUp.Get();
            break;
        case PopUpType::NoAdsAvailablePopUp:
            view = ui->noAdsAvailablePopUp.Get();
            break;
        case PopUpType::DiamondsAdded:
            view = ui->diamondsAddedPopUp.Get();
            break;
        case PopUpType::WeekClaimPopUp:
            view = ui->claimWeekPopUp.Get();
            break;
        default:
            break;  // views of features not on this screen
    }
    if (auto* holder = ui->popUpShowOnTop.Get(); holder != nullptr && view != nullptr) {
        holder->BringForth(view->GetSceneObject());
    }
}

void UiController::HideHiddenObjects() {
    if (auto* ui = App()->GetUiElements()) {
        HideAll(ui->objectToHideWhenShowingPopUp);
    }
}

void UiController::ShowHiddenObjects() {
    if (auto* ui = App()->GetUiElements()) {
        ShowAll(ui->objectToHideWhenShowingPopUp);
    }
}

void UiController::CloseAllPopUp() {
    auto* app = App();
    for (Notification n : kCloseAll) {
        app->Notify(n);
    }
    app->GetLevelData()->popUps = {};
}

void UiController::StartDailyRewardsWait() {
    auto* app = App();
    Platform::Ref<UiController> self(this);
    auto waited = std::make_shared<float>(0.0f);
    app->GetUpdater()->AddAction(
        [self, waited] {
            UiController* controller = self.Get();
            if (controller == nullptr) {
                return;
            }
            *waited += controller->GetTime().unscaledDeltaTime;
            if (*waited > kDailyRewardsWait) {
                auto* a = controller->App();
                a->Notify(Notification::CloseAllPopUp);
                a->GetUpdater()->RemoveAction("waitAndShowDailyrewards");
                a->Notify(Notification::ShowDailyRewardsPopUp);
            }
        },
        "waitAndShowDailyrewards", Idle::UpdateType::Update);
}

bool UiController::HandlePopUp(Notification n, const Dovrak::Engine::Core::NotificationParam*) {
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* ui = app->GetUiElements();
    // Most notifications are none of these rows: the mode and the level are
    // looked up only by the rows that use them.
    const auto mode = [this] { return Mode(); };
    const auto level = [app] { return app->GetIdleData()->GetCurrentLevel(); };
    using A = AddRemoveAction;

    if (const auto exercise = LockedExercise(n)) {
        PopUpAction(PopUpType::UnlockNewExercise, A::Add);
        if (ui != nullptr) {
            OnView(ui->unlockExerciseView, [&](auto& v) { v.ShowUnlockScreen(*exercise); });
        }
        return true;
    }
    if (const PlainRow* row = PlainRowOf(n)) {
        PopUpAction(row->type, n == row->open ? A::Add : A::Remove);
        if (n == Notification::CloseSurePopUp) {
            app->Notify(Notification::MuscleTrainingPopUpHide);
        }
        return true;
    }
    switch (n) {
        case Notification::ShowOfflineTimer:
            if (!data->IsSequentialTutorialsOver()) {
                return true;
            }
            PopUpAction(PopUpType::OfflinePopUp, A::Add);
            if (ui != nullptr && level() != nullptr) {
                OnModeView(mode(), ui->offlineViewer, ui->offlineMuscleViewer,
                           [&](auto& v) { v.ShowTime(level()->lastDateTimeSeconds); });
            }
            return true;
        case Notification::OfflineClosed:
            PopUpAction(PopUpType::OfflinePopUp, A::Remove);
            if (ui != nullptr) {
                OnModeView(mode(), ui->offlineViewer, ui->offlineMuscleViewer,
                           [](auto& v) { v.HideObject(); });
            }
            if (data->isRewardViewToBeShown) {
                StartDailyRewardsWait();
            }
            return true;
        case Notification::SettingsOpen:
        case Notification::SettingsClose: {
            const bool open = n == Notification::SettingsOpen;
            PopUpAction(PopUpType::Settings, open ? A::Add : A::Remove);
            if (ui != nullptr) {
                OnView(ui->settingsView,
                       [open](auto& v) { open ? v.ShowSettings() : v.HideSettings(); });
            }
            return true;
        }
        case Notification::HydrationRefilled:
        case Notification::HydrationPopUpClose: {
            const bool open = n == Notification::HydrationRefilled;
            PopUpAction(PopUpType::RehydrationFill, open ? A::Add : A::Remove);
            if (ui != nullptr) {
                OnModeView(mode(), ui->rehydrationPopUpView, ui->reenergizePopUpView,
                           [open](auto& v) { open ? v.ShowRehydration() : v.HideRehydration(); });
            }
            return true;
        }
        case Notification::UnlockPopUpClose:
            PopUpAction(PopUpType::UnlockNewExercise, A::Remove);
            if (ui != nullptr) {
                OnView(ui->unlockExerciseView, [](auto& v) { v.HideUnlockScreen(); });
            }
            return true;
        case Notification::TimeTravelStarted:
            app->Notify(Notification::CloseAllPopUp);
            PopUpAction(PopUpType::TimeTravel, A::Add);
            if (ui != nullptr) {
                const auto seconds = static_cast<std::int32_t>(data->currenttt);
                OnModeView(mode(), ui->ttView, ui->ttMuscleView,
                           [seconds](auto& v) { v.StartSpinning(seconds); });
            }
            return true;
        case Notification::TimeTravelComplete:
            PopUpAction(PopUpType::TimeTravel, A::Remove);
            PopUpAction(PopUpType::TimeTravelFinished, A::Add);
            if (ui != nullptr) {
                const std::string earned = ShortOf(data->currentEarningFromTT);
                OnModeView(mode(), ui->ttPopUpView, ui->ttMusclePopUpView,
                           [&earned](auto& v) { v.ShowPopUp(earned); });
            }
            return true;
        case Notification::TimeTravelPopUpClose:
            PopUpAction(PopUpType::TimeTravelFinished, A::Remove);
            if (ui != nullptr) {
                OnModeView(mode(), ui->ttPopUpView, ui->ttMusclePopUpView,
                           [](auto& v) { v.HidePopUp(); });
            }
            return true;
        case Notification::TimeTravelPopUpShow:
            PopUpAction(PopUpType::TimeTravelTutorialPopUp, A::Add);
            if (ui != nullptr) {
                const auto seconds = static_cast<std::int32_t>(data->currenttt);
                const std::string earned = ShortOf(data->currentEarningFromTT);
                OnModeView(mode(), ui->ttTutorialView, ui->ttTutorialViewMuscle,
                           [&](auto& v) { v.ShowPopUp(seconds, earned); });
            }
            return true;
        case Notification::TimeTravelPopUpHide:
            PopUpAction(PopUpType::TimeTravelTutorialPopUp, A::Remove);
            if (ui != nullptr) {
                for (auto* v : {ui->ttTutorialView.Get(), ui->ttTutorialViewMuscle.Get()}) {
                    if (v != nullptr) {
                        v->HidePopUp();
                    }
                }
            }
            return true;
        case Notification::ShowDehydrationPopUp:
        case Notification::HideDehydrationPopUp: {
            const bool open = n == Notification::ShowDehydrationPopUp;
            PopUpAction(PopUpType::DehydrationPopUp, open ? A::Add : A::Remove);
            if (ui != nullptr) {
                OnModeView(mode(), ui->dehydrationPopUpView, ui->exhaustedPopUpView,
                           [open](auto& v) { open ? v.ShowPopUp() : v.HidePopUp(); });
                if (auto* handler = ui->exerciseStatusHandler.Get(); open && handler != nullptr) {
                    handler->ShowStartButton();
                }
            }
            return true;
        }
        case Notification::NotEnoughStaminaShow:
            PopUpAction(PopUpType::NotEnoughStamina, A::Add);
            if (ui != nullptr) {
                OnModeView(mode(), ui->staminaNotEnoughView, ui->energyNotEnoughView,
                           [](auto& v) { v.ShowPopUp(); });
            }
            return true;
        case Notification::NotEnoughDiamondsShow:
            PopUpAction(PopUpType::NotEnoughDiamonds, A::Add);
            if (ui != nullptr) {
                OnView(ui->diamondsNotEnoughView, [](auto& v) { v.ShowPopUp(); });
            }
            return true;
        case Notification::NotEnoughPopUpHide:
            PopUpAction(PopUpType::NotEnoughStamina, A::Remove);
            PopUpAction(PopUpType::NotEnoughDiamonds, A::Remove);
            if (ui != nullptr) {
                for (auto* v : {ui->staminaNotEnoughView.Get(), ui->diamondsNotEnoughView.Get(),
                                ui->energyNotEnoughView.Get()}) {
                    if (v != nullptr) {
                        v->HidePopUp();
                    }
                }
            }
            return true;
        case Notification::ShowLoading:
        case Notification::HideLoading:
        case Notification::ShowServerFetch:
        case Notification::HideServerFetch: {
            const bool loading = n == Notification::ShowLoading || n == Notification::HideLoading;
            const bool open = n == Notification::ShowLoading || n == Notification::ShowServerFetch;
            PopUpAction(loading ? PopUpType::LoadingScreen : PopUpType::ServerLoadingFetchScreen,
                        open ? A::Add : A::Remove);
            if (ui != nullptr) {
                SetActive(loading ? ui->loadingCardio : ui->loadingServerFetch, open);
            }
            return true;
        }
        case Notification::ShowChooseClientPopUp:
        case Notification::HideChooseClientPopUp: {
            const bool open = n == Notification::ShowChooseClientPopUp;
            PopUpAction(PopUpType::ChooseClient, open ? A::Add : A::Remove);
            if (ui != nullptr) {
                OnView(ui->chooseClientPopUp,
                       [open](auto& v) { open ? v.ShowPopUp() : v.HidePopUp(); });
            }
            return true;
        }
        case Notification::OpenCoolDown:
        case Notification::CloseCoolDown: {
            const bool open = n == Notification::OpenCoolDown;
            PopUpAction(PopUpType::CoolDownPopUp, open ? A::Add : A::Remove);
            if (ui != nullptr) {
                OnView(ui->coolDownPopUp,
                       [open](auto& v) { open ? v.ShowPopUp() : v.HidePopUp(); });
            }
            return true;
        }
        case Notification::NoAdsShow:
        case Notification::NoAdsHide: {
            const bool open = n == Notification::NoAdsShow;
            PopUpAction(PopUpType::NoAdsAvailablePopUp, open ? A::Add : A::Remove);
            if (ui != nullptr) {
                OnView(ui->noAdsAvailablePopUp,
                       [open](auto& v) { open ? v.ShowPopUp() : v.HidePopUp(); });
            }
            return true;
        }
        case Notification::DiamondsAddedShow:
            // Shown first, then counted open.
            if (ui != nullptr) {
                const std::string amount = ShortOf(data->diamondsToBeAdded);
                OnView(ui->diamondsAddedPopUp, [&amount](auto& v) { v.ShowPopUp(amount); });
            }
            PopUpAction(PopUpType::DiamondsAdded, A::Add);
            return true;
        case Notification::DiamondsAddedHide:
            PopUpAction(PopUpType::DiamondsAdded, A::Remove);
            if (ui != nullptr) {
                OnView(ui->diamondsAddedPopUp, [](auto& v) { v.HidePopUp(); });
            }
            return true;
        case Notification::ShowWeekCompleted:
            if (ui != nullptr) {
                SetActiveAll(ui->weekCardioElements, mode() == 0);
                SetActiveAll(ui->weekMuscleElements, mode() == 1);
                // Shown on the claim, which has already counted the day just trained.
                if (level() != nullptr) {
                    SetTexts(ui->weekText, "You have completed\n<color=#90F682>Day " +
                                               std::to_string(std::max(level()->week, 1)) +
                                               "</color> of Training!");
                }
                OnView(ui->claimWeekPopUp, [](auto& v) { v.ShowPopUp(); });
            }
            PopUpAction(PopUpType::WeekClaimPopUp, A::Add);
            return true;
        case Notification::HideWeekCompleted:
            PopUpAction(PopUpType::WeekClaimPopUp, A::Remove);
            if (ui != nullptr) {
                OnView(ui->claimWeekPopUp, [](auto& v) { v.HidePopUp(); });
            }
            return true;
        case Notification::StoreOpenTimeMachine:
            data->timeMachinePopup = true;
            PopUpAction(PopUpType::Store, A::Add);
            return true;
        case Notification::CloseAllPopUp:
            CloseAllPopUp();
            return true;
        default:
            return false;
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

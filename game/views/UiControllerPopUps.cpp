// The pop-up side of the UI controller: the registry of open pop-ups, the
// draw order, the group hidden while any is open, close-all, and the handlers
// that open and close each pop-up view.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/BodyScoreViews.hpp"
#include "game/views/DailyRewardViews.hpp"
#include "game/views/ExerciseViews.hpp"
#include "game/views/FigureHandlers.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/RewardPopUpViews.hpp"
#include "game/views/TrainerNotificationView.hpp"
#include "game/views/UiController.hpp"
#include "game/views/UnlockViews.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/view/ScrollView.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using PopUpType = UiController::PopUpType;
using Data::TutorialType;

namespace {

// Real seconds that the trainer's client strip stays hidden after the pop-up opens.
constexpr float kTrainerScrollerWait = 0.5f;

// Each opening shows the clients from the first: the strip is hidden while the
// panel grows in, then put back at its start. Real time: a paused game (time
// scale 0) would otherwise leave the strip hidden for good.
Platform::Routine ResetTrainerScroller(Platform::Ref<Platform::SceneObject> scroller) {
    // The reference is a by-value parameter, so the coroutine keeps its own copy across the wait
    // and doesn't depend on the caller's.
    Dovrak::Engine::Core::Hide(scroller.Get());
    co_await Platform::WaitForSecondsRealtime{kTrainerScrollerWait};
    // Fetched again after the wait, because the object may have been destroyed in that half
    // second; the empty reference then ends the routine.
    Platform::SceneObject* object = scroller.Get();
    if (object == nullptr) {
        co_return;
    }
    if (auto* scroll = object->GetComponent<Platform::ScrollView>()) {
        scroll->SetOffset({0, scroll->GetOffset().y});
    }
    // Shown even when it carries no ScrollView, as otherwise the hiding above would not be undone.
    Dovrak::Engine::Core::Show(object);
}

// Calls `fn` on the view of the mode: the first for fat burning, the second
// for muscle building, none for another mode or a missing view.
template <class T, class Fn>
void OnModeView(UiController& ui, PopUpType type, std::optional<Idle::IdleLevelType> mode,
                const Platform::Ref<T>& cardio, const Platform::Ref<T>& muscle, Fn&& fn) {
    T* view = mode == Idle::IdleLevelType::FatBurning       ? cardio.Get()
              : mode == Idle::IdleLevelType::MuscleBuilding ? muscle.Get()
                                                            : nullptr;
    if (view != nullptr) {
        fn(*view);
    } else if (mode) {
        // A known mode without its view is reported. With no mode there is no telling which view
        // was wanted, so nothing is logged.
        ui.ReportMissingView(type);
    }
}

// For a pop-up that both games share: a missing view is reported whatever the mode is.
template <class T, class Fn>
void OnView(UiController& ui, PopUpType type, const Platform::Ref<T>& view, Fn&& fn) {
    if (T* v = view.Get()) {
        fn(*v);
    } else {
        ui.ReportMissingView(type);
    }
}

// The front view of the muscle game's offer: the one of the weight goal once the
// videos are watched, the weight is 201 or less or the game is open; by the
// client's sex; none for another client type.
MiscellaneousPopUpView* MuscleTrainingView(Data::UiElementsHolder& ui, const Idle::IdleLevel& l) {
    // Any one of the three is enough. A client weighing 230 with 1 of 3 videos watched and the
    // game still locked gets the plain view; at 201, or with 3 of 3 watched, the weight view is
    // chosen. It is worked out at each call, so the answer can change while the pop-up is open.
    const bool weight = l.currentAdsWatchedForMuscleGame >= l.muscleVideosUnlock ||
                        l.weightOfPlayer <= 201 || l.isMuscleUnlocked;
    using C = Idle::IdleLevelClientType;
    if (l.playerClientType == C::Female || l.playerClientType == C::BlackFemale) {
        return weight ? ui.muscleTrainingPopUpFemaleWeight.Get()
                      : ui.muscleTrainingPopUpFemale.Get();
    }
    if (l.playerClientType == C::Male || l.playerClientType == C::BlackMale) {
        return weight ? ui.muscleTrainingPopUpMaleWeight.Get() : ui.muscleTrainingPopUpMale.Get();
    }
    return nullptr;
}

std::string ShortOf(Idle::IdleCurrency amount) {
    return amount.ToShortString("#.##");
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

}  // namespace

// Add looks for the type before it appends, so a pop-up opened twice is listed once and a single
// Remove closes it. Other handlers call this for the registry and talk to their view themselves.
void UiController::PopUpAction(PopUpType popUp, AddRemoveAction action) {
    auto& open = App()->GetLevelData()->popUps;
    const auto it = std::find(open.begin(), open.end(), popUp);
    if (action == AddRemoveAction::Add) {
        if (it == open.end()) {
            open.push_back(popUp);
        }
        // Done for a type already in the list too, so opening an open pop-up again brings it to
        // the front.
        ShowPopUpOnTop(popUp);
    } else if (it != open.end()) {
        // Reached only for a listed type. A Remove for one that is not open changes nothing, which
        // is normal, since close-all sends hides for pop-ups that were not opened.
        open.erase(it);
    }
    // Looked at after each action, because pop-ups can lie over each other. With Settings and
    // Store open, removing Settings leaves one entry and the group stays hidden; removing Store
    // empties the list and the group returns.
    if (open.empty()) {
        ShowHiddenObjects();
    } else {
        HideHiddenObjects();
    }
}

void UiController::ReportMissingView(PopUpType popUp) {
    const auto index = static_cast<std::size_t>(popUp);
    // The type's number is its bit. Numbers 0 to 63 are remembered after the first report; one
    // outside the 64 bits can't be marked and is logged at each call.
    if (index < missingViewReported_.size() && missingViewReported_.test(index)) {
        return;
    }
    if (index < missingViewReported_.size()) {
        missingViewReported_.set(index);
    }
    const std::string_view known = Dovrak::Engine::Editable::DataRelated::PopUpTypeName(popUp);
    const std::string name = known.empty() ? std::to_string(index) : std::string(known);
    Dovrak::Utilities::D::LogError("the pop-up view to show or hide is null: " + name +
                                   " has no view on this screen (said once)");
}

// Finds the view that belongs to the type and hands its object to BringForth. This settles the
// draw order only; showing and hiding the view is left to the handlers.
void UiController::ShowPopUpOnTop(PopUpType popUp) {
    auto* app = App();
    auto* ui = app->GetUiElements();
    const auto mode = Mode();
    // A pop-up shared by both games needs a mode here as well: without a known one nothing is
    // raised, though PopUpAction has already listed it.
    if (ui == nullptr || !mode) {
        return;
    }
    const bool c = mode == Idle::IdleLevelType::FatBurning;
    Dovrak::Engine::Core::GameElement* view = nullptr;
    // The two candidates may be of different classes, so both are cast to their common base before
    // one is chosen. The flag is usually the mode, but a case may pass another condition.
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
            // The flag passed to pick is the tutorial here, as the outer test has settled the
            // mode: the regular view once that game's time travel tutorial is complete, the
            // tutorial's view until then.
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
        case PopUpType::PopularityAdded:
            view = ui->popularityAddedPopUp.Get();
            break;
        case PopUpType::NoEnoughPopularity:
            view = ui->popularityNotEnoughView.Get();
            break;
        case PopUpType::WeekClaimPopUp:
            view = ui->claimWeekPopUp.Get();
            break;
        case PopUpType::RateUsPopUp:
            view = ui->rateUsPopUp.Get();
            break;
        case PopUpType::DailyRewards:
            view = ui->dailyRewardsPopUp.Get();
            break;
        case PopUpType::CollectPreviousDayReward:
            view = ui->collectPreviousDayPopUp.Get();
            break;
        case PopUpType::TrainerPopUp:
            // The trainer's pop-up is two panels: the clients above, the goals below.
            if (auto* holder = ui->popUpShowOnTop.Get(); holder != nullptr) {
                // The clients are raised at once and the goals after the switch, so the goals
                // panel is raised last.
                if (auto* clients = ui->clientPanelPopUp.Get()) {
                    holder->BringForth(clients->GetSceneObject());
                }
            }
            view = ui->trainerPopUp.Get();
            break;
        case PopUpType::MuscleTrainingPopUp:
            if (const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel()) {
                view = MuscleTrainingView(*ui, *level);
            }
            break;
        case PopUpType::SurePopUp:
            view = ui->surePopUp.Get();
            break;
        case PopUpType::MusicPopUp:
            view = ui->musicPopUp.Get();
            break;
        case PopUpType::BodyScoreSection:
            pick(ui->bodyScorePopUp.Get(), ui->bodyScoreMusclePopUp.Get(), c);
            break;
        case PopUpType::TriviaView:
            view = ui->triviaQuestionPopUp.Get();
            break;
        case PopUpType::TriviaWonView:
            view = ui->triviaWonPopUp.Get();
            break;
        case PopUpType::TriviaMaxView:
            view = ui->triviaMaxPopUp.Get();
            break;
        default:
            break;  // views of features not on this screen
    }
    // A type with no case or no bound view arrives here with null and isn't raised, but it still
    // counts as open in the registry.
    if (auto* holder = ui->popUpShowOnTop.Get(); holder != nullptr && view != nullptr) {
        holder->BringForth(view->GetSceneObject());
    }
}

// Keeps no count of its own. PopUpAction calls it while the list has an entry, so a call on a
// group that is already hidden is normal.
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

// Sends the hides instead of touching views, so each pop-up is closed by whoever handles its
// notification. The list is sent in full whatever is open, so a hide handler has to accept a
// pop-up that was not shown.
void UiController::CloseAllPopUp() {
    auto* app = App();
    for (Notification n : kCloseAll) {
        app->Notify(n);
    }
    // Takes out what the hides left behind, such as LoadingScreen, for which kCloseAll has no
    // entry.
    app->GetLevelData()->popUps = {};
}

void UiController::StartDailyRewardsWait() {
    auto* app = App();
    // The action holds a reference that turns empty if the controller is destroyed, where a
    // captured this would be left dangling.
    Platform::Ref<UiController> self(this);
    // Shared through a pointer because the lambda is not mutable and could not add to a float
    // captured by value; copies of the action also share the one sum.
    auto waited = std::make_shared<float>(0.0f);
    auto added = app->GetUpdater()->AddAction(
        [self, waited] {
            UiController* controller = self.Get();
            if (controller == nullptr) {
                return;
            }
            *waited += controller->GetTime().unscaledDeltaTime;
            // Unscaled time is summed, so a pause at time scale 0 does not stop the wait. With
            // frames of 0.5 seconds the fifth gives 2.5, which is not above the limit, and the
            // sixth fires.
            if (*waited > kDailyRewardsWait) {
                auto* a = controller->App();
                a->Notify(Notification::CloseAllPopUp);
                // Ends the action before the rewards open, so it doesn't fire again on the next
                // frame. After this only the locals controller and a are used, in case the reset
                // releases the lambda and its captures.
                controller->dailyRewardsWait_.Reset();
                a->Notify(Notification::ShowDailyRewardsPopUp);
            }
        },
        "waitAndShowDailyrewards", Idle::UpdateType::Update);
    // An empty result isn't stored, so a wait already held is not overwritten and lost.
    if (added) {
        dailyRewardsWait_ = std::move(added);
    }
}

void UiController::ShowUnlockScreen(Idle::IdleUnitType unitType) {
    PopUpAction(PopUpType::UnlockNewExercise, AddRemoveAction::Add);
    if (auto* ui = App()->GetUiElements()) {
        OnModeView(*this, PopUpType::UnlockNewExercise, Mode(), ui->unlockExerciseView,
                   ui->unlockMuscleExerciseView,
                   [unitType](auto& v) { v.ShowUnlockScreen(unitType); });
    }
}

void UiController::OnMuscleTrainingPopUpShow(Param) {
    auto* ui = App()->GetUiElements();
    if (ui != nullptr) {
        if (auto* labels = ui->screenElementsUpdater.Get()) {
            // Written for both sexes before a view is picked, so the counts are in place whichever
            // one opens.
            labels->UpdateMuscleGameAdsMale();
            labels->UpdateMuscleGameAdsFemale();
        }
        const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
        if (MiscellaneousPopUpView* view =
                level == nullptr ? nullptr : MuscleTrainingView(*ui, *level)) {
            view->ShowPopUp();
        } else {
            ReportMissingView(PopUpType::MuscleTrainingPopUp);
        }
    }
    // Outside the check on the holder, so the pop-up is counted open in a game without screens
    // too.
    PopUpAction(PopUpType::MuscleTrainingPopUp, AddRemoveAction::Add);
}

void UiController::OnMuscleTrainingPopUpHide(Param) {
    PopUpAction(PopUpType::MuscleTrainingPopUp, AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        // All four are hidden, not the one MuscleTrainingView would pick now: the videos watched
        // or the weight may have changed since the opening, and the choice with them.
        for (auto* v :
             {ui->muscleTrainingPopUpMale.Get(), ui->muscleTrainingPopUpMaleWeight.Get(),
              ui->muscleTrainingPopUpFemale.Get(), ui->muscleTrainingPopUpFemaleWeight.Get()}) {
            if (v != nullptr) {
                v->HidePopUp();
            }
        }
    }
}

void UiController::OnOpenSurePopUp(Param) {
    PopUpAction(PopUpType::SurePopUp, AddRemoveAction::Add);
    if (auto* ui = App()->GetUiElements()) {
        OnView(*this, PopUpType::SurePopUp, ui->surePopUp, [](auto& v) { v.ShowPopUp(); });
    }
}

void UiController::OnCloseSurePopUp(Param) {
    PopUpAction(PopUpType::SurePopUp, AddRemoveAction::Remove);
    // Part of every close-all: a screen without the confirmation has nothing to hide.
    if (auto* ui = App()->GetUiElements(); ui != nullptr && ui->surePopUp) {
        ui->surePopUp->HidePopUp();
    }
    // Closing the confirmation closes the offer as well. In a close-all the offer's hide thus goes
    // out twice, from the list and from here, and the second time there is no entry left to
    // remove.
    App()->Notify(Notification::MuscleTrainingPopUpHide);
}

void UiController::OnOpenBodyScoreSection(Param) {
    PopUpAction(PopUpType::BodyScoreSection, AddRemoveAction::Add);
    if (auto* ui = App()->GetUiElements()) {
        OnModeView(*this, PopUpType::BodyScoreSection, Mode(), ui->bodyScorePopUp,
                   ui->bodyScoreMusclePopUp, [](auto& v) { v.ShowPopUp(); });
    }
}

void UiController::OnCloseBodyScoreSection(Param) {
    PopUpAction(PopUpType::BodyScoreSection, AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        // Both games' views are hidden without asking for the mode, so closing works after a
        // change of game and an unbound view isn't reported.
        for (auto* v : {ui->bodyScorePopUp.Get(), ui->bodyScoreMusclePopUp.Get()}) {
            if (v != nullptr) {
                v->HidePopUp();
            }
        }
    }
}

void UiController::OnPopulateBodyScoreView(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (auto* cardio = ui->bodyScoreView.Get()) {
            cardio->Populate();
        }
        if (auto* muscle = ui->bodyScoreMuscleView.Get()) {
            muscle->Populate();
        }
    }
}

void UiController::OnSetPerspiration(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (auto* sweat = ui->perspirationHandler.Get()) {
            sweat->HandlePerspiration();
        }
    }
}

void UiController::OnShowOfflineTimer(Param) {
    auto* app = App();
    if (!app->GetLevelData()->IsSequentialTutorialsOver()) {
        return;
    }
    PopUpAction(PopUpType::OfflinePopUp, AddRemoveAction::Add);
    auto* ui = app->GetUiElements();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    if (ui != nullptr && level != nullptr) {
        OnModeView(*this, PopUpType::OfflinePopUp, Mode(), ui->offlineViewer,
                   ui->offlineMuscleViewer,
                   [level](auto& v) { v.ShowTime(level->lastDateTimeSeconds); });
    }
}

void UiController::OnOfflineClosed(Param) {
    PopUpAction(PopUpType::OfflinePopUp, AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        OnModeView(*this, PopUpType::OfflinePopUp, Mode(), ui->offlineViewer,
                   ui->offlineMuscleViewer, [](auto& v) { v.HideObject(); });
    }
    // The rewards give way to the offline pop-up and follow once it is closed. The flag is only
    // read here; OnTutorialSequenceOver clears it.
    if (App()->GetLevelData()->isRewardViewToBeShown) {
        StartDailyRewardsWait();
    }
}

void UiController::OnSettingsOpen(Param) {
    Settings(true);
}

void UiController::OnSettingsClose(Param) {
    Settings(false);
}

// One flag picks both the registry action and the view call, so the two can't disagree. Close-all
// comes here with the settings perhaps already closed; Remove then finds nothing and the view is
// told to hide again.
void UiController::Settings(bool open) {
    PopUpAction(PopUpType::Settings, open ? AddRemoveAction::Add : AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        OnView(*this, PopUpType::Settings, ui->settingsView,
               [open](auto& v) { open ? v.ShowSettings() : v.HideSettings(); });
    }
}

void UiController::OnHydrationRefilled(Param) {
    Rehydration(true);
}

void UiController::OnHydrationPopUpClose(Param) {
    Rehydration(false);
}

void UiController::Rehydration(bool open) {
    PopUpAction(PopUpType::RehydrationFill, open ? AddRemoveAction::Add : AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        OnModeView(*this, PopUpType::RehydrationFill, Mode(), ui->rehydrationPopUpView,
                   ui->reenergizePopUpView,
                   [open](auto& v) { open ? v.ShowRehydration() : v.HideRehydration(); });
    }
}

void UiController::OnUnlockPopUpClose(Param) {
    PopUpAction(PopUpType::UnlockNewExercise, AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        OnModeView(*this, PopUpType::UnlockNewExercise, Mode(), ui->unlockExerciseView,
                   ui->unlockMuscleExerciseView, [](auto& v) { v.HideUnlockScreen(); });
    }
}

void UiController::OnTimeTravelStarted(Param) {
    auto* app = App();
    // Must come before the Add. Close-all ends by emptying the list, so in the reverse order
    // TimeTravel would be struck off as soon as it was entered.
    app->Notify(Notification::CloseAllPopUp);
    PopUpAction(PopUpType::TimeTravel, AddRemoveAction::Add);
    if (auto* ui = app->GetUiElements()) {
        const auto seconds = static_cast<std::int32_t>(app->GetLevelData()->currenttt);
        OnModeView(*this, PopUpType::TimeTravel, Mode(), ui->ttView, ui->ttMuscleView,
                   [seconds](auto& v) { v.StartSpinning(seconds); });
    }
}

void UiController::OnTimeTravelComplete(Param) {
    // The running time travel gives way to its result. If this empties the list the hidden group
    // is shown, and the Add on the next line hides it again within the same call.
    PopUpAction(PopUpType::TimeTravel, AddRemoveAction::Remove);
    PopUpAction(PopUpType::TimeTravelFinished, AddRemoveAction::Add);
    if (auto* ui = App()->GetUiElements()) {
        const std::string earned = ShortOf(App()->GetLevelData()->currentEarningFromTT);
        OnModeView(*this, PopUpType::TimeTravelFinished, Mode(), ui->ttPopUpView,
                   ui->ttMusclePopUpView, [&earned](auto& v) { v.ShowPopUp(earned); });
    }
}

// Takes out the result only. The running time travel leaves the list in OnTimeTravelComplete, and
// the tutorial's pop-up in OnTimeTravelPopUpHide.
void UiController::OnTimeTravelPopUpClose(Param) {
    PopUpAction(PopUpType::TimeTravelFinished, AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        OnModeView(*this, PopUpType::TimeTravelFinished, Mode(), ui->ttPopUpView,
                   ui->ttMusclePopUpView, [](auto& v) { v.HidePopUp(); });
    }
}

// The tutorial's view gets the time and the earnings together, where the regular run gives them to
// two views, one in OnTimeTravelStarted and one in OnTimeTravelComplete.
void UiController::OnTimeTravelPopUpShow(Param) {
    PopUpAction(PopUpType::TimeTravelTutorialPopUp, AddRemoveAction::Add);
    if (auto* ui = App()->GetUiElements()) {
        const auto* data = App()->GetLevelData();
        const auto seconds = static_cast<std::int32_t>(data->currenttt);
        const std::string earned = ShortOf(data->currentEarningFromTT);
        OnModeView(*this, PopUpType::TimeTravelTutorialPopUp, Mode(), ui->ttTutorialView,
                   ui->ttTutorialViewMuscle, [&](auto& v) { v.ShowPopUp(seconds, earned); });
    }
}

void UiController::OnTimeTravelPopUpHide(Param) {
    PopUpAction(PopUpType::TimeTravelTutorialPopUp, AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        for (auto* v : {ui->ttTutorialView.Get(), ui->ttTutorialViewMuscle.Get()}) {
            if (v != nullptr) {
                v->HidePopUp();
            }
        }
    }
}

void UiController::OnShowDehydrationPopUp(Param) {
    Dehydration(true);
}

void UiController::OnHideDehydrationPopUp(Param) {
    Dehydration(false);
}

void UiController::Dehydration(bool open) {
    PopUpAction(PopUpType::DehydrationPopUp, open ? AddRemoveAction::Add : AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        OnModeView(*this, PopUpType::DehydrationPopUp, Mode(), ui->dehydrationPopUpView,
                   ui->exhaustedPopUpView,
                   [open](auto& v) { open ? v.ShowPopUp() : v.HidePopUp(); });
        // Done only on opening; closing the pop-up leaves the exercise buttons as they are.
        if (auto* handler = ui->exerciseStatusHandler.Get(); open && handler != nullptr) {
            handler->ShowStartButton();
        }
    }
}

void UiController::OnNotEnoughStaminaShow(Param) {
    PopUpAction(PopUpType::NotEnoughStamina, AddRemoveAction::Add);
    if (auto* ui = App()->GetUiElements()) {
        OnModeView(*this, PopUpType::NotEnoughStamina, Mode(), ui->staminaNotEnoughView,
                   ui->energyNotEnoughView, [](auto& v) { v.ShowPopUp(); });
    }
}

void UiController::OnNotEnoughDiamondsShow(Param) {
    PopUpAction(PopUpType::NotEnoughDiamonds, AddRemoveAction::Add);
    if (auto* ui = App()->GetUiElements()) {
        OnView(*this, PopUpType::NotEnoughDiamonds, ui->diamondsNotEnoughView,
               [](auto& v) { v.ShowPopUp(); });
    }
}

// One hide serves both shortages, so both types are removed although one or neither may be open.
// Three views follow from two types, because the energy view shares the stamina type.
void UiController::OnNotEnoughPopUpHide(Param) {
    PopUpAction(PopUpType::NotEnoughStamina, AddRemoveAction::Remove);
    PopUpAction(PopUpType::NotEnoughDiamonds, AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        for (auto* v : {ui->staminaNotEnoughView.Get(), ui->diamondsNotEnoughView.Get(),
                        ui->energyNotEnoughView.Get()}) {
            if (v != nullptr) {
                v->HidePopUp();
            }
        }
    }
}

// The loading screens are plain objects switched with SetActive, not pop-up views, and a missing
// one isn't reported here. Their types have no case in ShowPopUpOnTop, so an entry hides the group
// but raises nothing.
void UiController::LoadingScreen(bool loading, bool open) {
    PopUpAction(loading ? PopUpType::LoadingScreen : PopUpType::ServerLoadingFetchScreen,
                open ? AddRemoveAction::Add : AddRemoveAction::Remove);
    if (auto* ui = App()->GetUiElements()) {
        SetActive(loading ? ui->loadingCardio : ui->loadingServerFetch, open);
    }
}

void UiController::OnDiamondsAddedShow(Param) {
    // Shown first, then counted open.
    if (auto* ui = App()->GetUiElements()) {
        // Read when the pop-up is shown, so diamondsToBeAdded has to be set before the
        // notification is sent.
        const std::string amount = ShortOf(App()->GetLevelData()->diamondsToBeAdded);
        OnView(*this, PopUpType::DiamondsAdded, ui->diamondsAddedPopUp,
               [&amount](auto& v) { v.ShowPopUp(amount); });
    }
    PopUpAction(PopUpType::DiamondsAdded, AddRemoveAction::Add);
}

void UiController::OnPopularityAddedShow(Param) {
    if (auto* ui = App()->GetUiElements()) {
        const std::string amount = ShortOf(App()->GetLevelData()->popularityToBeAdded);
        OnView(*this, PopUpType::PopularityAdded, ui->popularityAddedPopUp,
               [&amount](auto& v) { v.ShowPopUp(amount); });
    }
    PopUpAction(PopUpType::PopularityAdded, AddRemoveAction::Add);
}

void UiController::OnShowWeekCompleted(Param) {
    if (auto* ui = App()->GetUiElements()) {
        // The comparison is the show flag: each group is on in its own game and off in the other,
        // and with no mode both are off.
        SetActiveAll(ui->weekCardioElements, Mode() == Idle::IdleLevelType::FatBurning);
        SetActiveAll(ui->weekMuscleElements, Mode() == Idle::IdleLevelType::MuscleBuilding);
        // Shown on the claim, which has already counted the day just trained.
        if (const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel()) {
            // Held at 1 or more, so a level whose week is still 0 reads Day 1, while 4 reads Day
            // 4. The field is named week but is shown as a day.
            SetTexts(ui->weekText, "You have completed\n<color=#90F682>Day " +
                                       std::to_string(std::max(level->week, 1)) +
                                       "</color> of Training!");
        }
        OnView(*this, PopUpType::WeekClaimPopUp, ui->claimWeekPopUp,
               [](auto& v) { v.ShowPopUp(); });
    }
    PopUpAction(PopUpType::WeekClaimPopUp, AddRemoveAction::Add);
}

void UiController::OnStoreOpenTimeMachine(Param) {
    // Only the flag and the registry are set; the store's own view isn't opened here, and Store
    // has no case in ShowPopUpOnTop.
    App()->GetLevelData()->timeMachinePopup = true;
    PopUpAction(PopUpType::Store, AddRemoveAction::Add);
}

void UiController::OnCloseAllPopUp(Param) {
    CloseAllPopUp();
}

void UiController::OnOpenTrainerPopUp(Param) {
    auto* ui = App()->GetUiElements();
    // The player found the corner: the hand has done its job.
    if (ui != nullptr) {
        for (auto* badge :
             {ui->trainerNotificationView.Get(), ui->trainerNotificationViewMuscle.Get()}) {
            if (badge != nullptr) {
                badge->ResetHandTrainer();
            }
        }
    }
    PopUpAction(PopUpType::TrainerPopUp, AddRemoveAction::Add);
    if (ui != nullptr) {
        OnView(*this, PopUpType::TrainerPopUp, ui->trainerPopUp, [](auto& v) { v.ShowPopUp(); });
        // Started after ShowPopUp, and the handler doesn't wait for it: the strip comes back half
        // a second later on its own.
        StartRoutine(ResetTrainerScroller(ui->trainerScroller));
    }
}

void UiController::OnSecondTick(Param) {
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    // Both badges are evaluated whatever the mode. The level is passed as it is, null when there
    // is none.
    for (auto* badge :
         {ui->trainerNotificationView.Get(), ui->trainerNotificationViewMuscle.Get()}) {
        if (badge != nullptr) {
            badge->EvaluateNotificationView(level);
        }
    }
}

}  // namespace Brawnex::Scripts::ViewRelated

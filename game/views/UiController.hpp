// Turns the game's notifications into view changes: the set-up of the play
// screen on SetUi (which ends with UiSet), the registry of open pop-ups, and
// one handler of view calls per state change. Views it refers to come from the
// UiElementsHolder; without them (a headless game) every handler still sends what
// the rest of the game waits for and keeps the registry.
#pragma once

#include <bitset>
#include <optional>

#include "engine/core/Controller.hpp"
#include "engine/editable/PopUpType.hpp"
#include "engine/editable/ToggleType.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Subscription.hpp"

namespace Brawnex::Scripts::ViewRelated {

class ReadyMuscleBuildingView;
class UpdateScreenElements;

enum class AddRemoveAction : std::int32_t { Add = 0, Remove = 1 };

class UiController : public Dovrak::Engine::Core::Controller {
public:
    using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;

    UiController() { type = Dovrak::Engine::Core::ControllerType::UiController; }

    // Scene data.
    Platform::Ref<ReadyMuscleBuildingView> readyMuscleBuildingView;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // The registry: Add appends a type not yet open and raises its view; Remove
    // takes it out. Either way the hide-while-open group follows the list.
    void PopUpAction(PopUpType type, AddRemoveAction action);
    void ShowPopUpOnTop(PopUpType type);
    void HideHiddenObjects();
    void ShowHiddenObjects();
    // A pop-up shown or hidden with no view bound (a screen without it, or a
    // run with no screens): logged by its type, once, not on every close-all.
    void ReportMissingView(PopUpType type);

    // Real seconds from closing the offline pop-up to the daily rewards.
    static constexpr float kDailyRewardsWait = 2.5f;
    // The id of the wait from the end of the tutorial to the first quotes.
    static constexpr const char* kQuoteWait = "quoteUpdater";

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    using Notification = Dovrak::Engine::Core::Notification;

    void SetUi();
    void OnSetUi(Param);
    void OnSetUpMuscleGame(Param);
    void OnFatThinned(Param);

    // Pop-up handlers (UiControllerPopUps.cpp); those that differ only in
    // their pop-up and view are templates over the tables of UiControllerRows.cpp.
    template <PopUpType P>
    void OnRegistryOpen(Param) {
        PopUpAction(P, AddRemoveAction::Add);
    }
    template <PopUpType P>
    void OnRegistryClose(Param) {
        PopUpAction(P, AddRemoveAction::Remove);
    }
    template <PopUpType P, auto View, bool Open>
    void OnViewPopUp(Param);
    template <Dovrak::IdleGameEngine::IdleUnitType U>
    void OnLockButton(Param) {
        ShowUnlockScreen(U);
    }
    void ShowUnlockScreen(Dovrak::IdleGameEngine::IdleUnitType unitType);
    void OnCloseSurePopUp(Param);
    void OnOpenSurePopUp(Param);
    void OnMuscleTrainingPopUpShow(Param);
    void OnMuscleTrainingPopUpHide(Param);
    void OnOpenBodyScoreSection(Param);
    void OnCloseBodyScoreSection(Param);
    void OnPopulateBodyScoreView(Param);
    void OnSetPerspiration(Param);
    void OnShowOfflineTimer(Param);
    void OnOfflineClosed(Param);
    void OnSettingsOpen(Param);
    void OnSettingsClose(Param);
    void Settings(bool open);
    void OnHydrationRefilled(Param);
    void OnHydrationPopUpClose(Param);
    void Rehydration(bool open);
    void OnUnlockPopUpClose(Param);
    void OnTimeTravelStarted(Param);
    void OnTimeTravelComplete(Param);
    void OnTimeTravelPopUpClose(Param);
    void OnTimeTravelPopUpShow(Param);
    void OnTimeTravelPopUpHide(Param);
    void OnShowDehydrationPopUp(Param);
    void OnHideDehydrationPopUp(Param);
    void Dehydration(bool open);
    void OnNotEnoughStaminaShow(Param);
    void OnNotEnoughDiamondsShow(Param);
    void OnNotEnoughPopUpHide(Param);
    template <bool Loading, bool Open>
    void OnLoading(Param) {
        LoadingScreen(Loading, Open);
    }
    void LoadingScreen(bool loading, bool open);
    void OnDiamondsAddedShow(Param);
    void OnPopularityAddedShow(Param);
    void OnShowWeekCompleted(Param);
    void OnStoreOpenTimeMachine(Param);
    void OnCloseAllPopUp(Param);
    void OnOpenTrainerPopUp(Param);
    void OnSecondTick(Param);

    // Trivia and quotes (UiControllerTrivia.cpp).
    void OnShowTriviaQuestion(Param);
    void OnShowTriviaWon(Param);
    void OnSetUpTrivia(Param param);
    void OnRemoveTriviaButton(Param);
    void OnTriviaTimerComplete(Param);
    // Handlers that only pass the turn on: to one, or to two in order.
    template <Notification Then>
    void OnSend(Param);
    template <Notification First, Notification Then>
    void OnSendBoth(Param);
    void OnSequentialTutorialFinished(Param param);
    void StartQuotes();
    void StartQuoteWait();
    Platform::Subscription quoteWait_;

    // Screen handlers (UiController.cpp): nothing to do without the views.
    template <void (UpdateScreenElements::*Method)()>
    void OnLabels(Param);
    void OnUnitsUpdated(Param);
    void OnUnitsRateUpdated(Param);
    void OnToggleOn(Param param);
    void OnToggleOff(Param param);
    void Toggle(Param param, bool show);
    void OnExerciseUnlocked(Param);
    void OnPlayerWeightChanged(Param);
    void OnUpdateExerciseSpeed(Param);
    void OnStopExercise(Param);
    void OnExerciseStopped(Param);
    void OnHydrationUpdated(Param);
    void OnUpdateTappersView(Param);
    void OnPrepareCoolDownView(Param);
    void OnObjectivesUpdated(Param);
    void OnObjectivesRefreshed(Param);
    void OnShowExercise(Param);
    void OnExerciseChanged(Param);
    void OnExpandExercise(Param);
    void OnHideExpansionObjects(Param);
    void Expansion(bool expanded);
    void OnCollapseExercise(Param);
    void OnPlayWeightConfetti(Param);
    template <Notification N>
    void OnSpeed(Param) {
        SpeedSelector(N);
    }
    void OnWeekCompleted(Param);
    void OnWeekUpgradePressed(Param);
    void OnWeekClaimedView(Param);
    void OnShowStaminaAnimation(Param);
    void OnMuscleWeightUpdated(Param);
    void OnMuscleGameAdsAndDiamondsUpdated(Param);
    void OnTutorialSequenceOver(Param);
    void OnRaiseTopSection(Param);
    void OnLowerTopSection(Param);
    void TopSection(bool raise);
    void OnLowerBottomSection(Param);
    void OnRaiseBottomSection(Param);
    // The daily-reward views: the gift button's timer, the calendar's cards,
    // and the note that an earlier day is to be claimed first.
    void OnUpdateRewardView(Param);
    void OnUpdateRewardStatus(Param);
    void OnClaimRewardUnlock(Param);
    void BottomSection(bool lower);

    void CloseAllPopUp();
    void StartDailyRewardsWait();
    Platform::Subscription dailyRewardsWait_;
    std::bitset<64> missingViewReported_;  // by pop-up type
    void SpeedSelector(Dovrak::Engine::Core::Notification notification);
    void ShowHideSections(Dovrak::Engine::Editable::ToggleType toggleType, bool show);
    void RestoreAfterCollapse();
    // The current level's game, or nothing when there is no level or its mode is another.
    std::optional<Dovrak::IdleGameEngine::IdleLevelType> Mode() const;
};

}  // namespace Brawnex::Scripts::ViewRelated

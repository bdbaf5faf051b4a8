// The UI controller's handlers, and those that are data: a pop-up only
// counted open, a pop-up with a plain show/hide view, a lock button, a label
// refresh.
#include <array>
#include <cstddef>
#include <iterator>
#include <tuple>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/DailyRewardViews.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/UiController.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::TypedHandlerRow;

namespace {

using N = Dovrak::Engine::Core::Notification;
using P = Dovrak::Engine::Editable::DataRelated::PopUpType;
using H = Data::UiElementsHolder;

// A pop-up whose view belongs to a feature not on this screen: only counted
// open (interstitials and the rating prompt wait for it). None where another
// handler does that part.
struct RegistryPopUp {
    // Listened to by OnRegistryOpen, which Handlers() instantiates with this row's popUp.
    N open;
    // Paired with OnRegistryClose for the same popUp. A row needs the true partner of open here,
    // because the two handlers share nothing but the popUp value that ties them together.
    N close;
    P popUp;
};
// Handlers() expands each row into two handler rows, one for open and one for close. The array has
// to stay constexpr because popUp is used as a template argument there. A new pop-up of this kind
// needs only a new line, as the expansion takes its length from std::size.
constexpr RegistryPopUp kRegistryPopUps[] = {
    {N::StoreOpen, N::StoreClose, P::Store},
    {N::RestorePurchaseSuccessful, N::RestorePurchaseSuccessHide, P::RestorePurchaseSuccess},
    {N::RestorePurchaseFailed, N::RestoredPurchaseFailedHide, P::RestorePurchaseFail},
    {N::AdsRemovedShow, N::AdsRemovedHide, P::RemoveAds},
    {N::PurchaseFailedShow, N::PurchaseFailedHide, P::PurchaseFailed},
    {N::PerpetualHydrationShow, N::PerpetualHydrationHide, P::PermanentHydration},
    {N::DealPurchasedShow, N::DealPurchasedHide, P::DiamondsAddedDeal},
    {N::NoWeightGainedShow, N::NoWeightGainedHide, P::OfflineWeight},
    {N::OpenMusicPopUp, N::CloseMusicPopUp, P::MusicPopUp},
    {N::RRVOpenPopUp, N::RRVClosePopUp, P::RRVPopUp},
    {N::OpenAccessoriesPopUp, N::CloseAccessoriesPopUp, P::Accessories},
    {N::ShowAdComplianceScreen, N::HideAdComplianceScreen, P::AdCompliance},
};

// A pop-up with a plain show/hide view: counted open while shown. None where
// another handler shows it (with its text).
template <class View>
struct ViewPopUp {
    // With None here, the table supplies only the working hide half. The real show notification
    // then has its own row in kWritten: DiamondsAddedHide is handled from this table, for example,
    // while DiamondsAddedShow goes to OnDiamondsAddedShow.
    N show;
    N hide;
    P popUp;
    // A pointer to a member of the elements holder, not to a view. It can be fixed at compile
    // time, and the live view is looked up through the current holder each time a notification
    // arrives.
    View H::*view;
};
// Spelled out: aggregates deduce their arguments only from C++20 compilers on.
template <class View>
ViewPopUp(N, N, P, View H::*) -> ViewPopUp<View>;
// A tuple and not an array, because each row's type depends on the type of its view member. It is
// constexpr so that popUp and view can become template arguments of OnViewPopUp. Each view type
// listed must offer both ShowPopUp and HidePopUp, since both handlers are instantiated for every
// row, even one whose show is None.
constexpr std::tuple kViewPopUps{
    ViewPopUp{N::ShowChooseClientPopUp, N::HideChooseClientPopUp, P::ChooseClient,
              &H::chooseClientPopUp},
    ViewPopUp{N::OpenCoolDown, N::CloseCoolDown, P::CoolDownPopUp, &H::coolDownPopUp},
    ViewPopUp{N::NoAdsShow, N::NoAdsHide, P::NoAdsAvailablePopUp, &H::noAdsAvailablePopUp},
    ViewPopUp{N::NotEnoughPopularityShow, N::NotEnoughPopularityHide, P::NoEnoughPopularity,
              &H::popularityNotEnoughView},
    ViewPopUp{N::None, N::PopularityAddedHide, P::PopularityAdded, &H::popularityAddedPopUp},
    ViewPopUp{N::None, N::DiamondsAddedHide, P::DiamondsAdded, &H::diamondsAddedPopUp},
    ViewPopUp{N::None, N::HideWeekCompleted, P::WeekClaimPopUp, &H::claimWeekPopUp},
    ViewPopUp{N::RateUsShow, N::RateUsHide, P::RateUsPopUp, &H::rateUsPopUp},
    ViewPopUp{N::ShowDailyRewardsPopUp, N::HideDailyRewardsPopUp, P::DailyRewards,
              &H::dailyRewardsPopUp},
    ViewPopUp{N::ShowCollectPreviousDayPopUp, N::HideCollectPreviousDayPopUp,
              P::CollectPreviousDayReward, &H::collectPreviousDayPopUp},
    // The question and the prize open with more than their view (UiControllerTrivia.cpp).
    ViewPopUp{N::None, N::HideTriviaQuestion, P::TriviaView, &H::triviaQuestionPopUp},
    ViewPopUp{N::None, N::HideTriviaWon, P::TriviaWonView, &H::triviaWonPopUp},
    ViewPopUp{N::ShowTriviaMax, N::HideTriviaMax, P::TriviaMaxView, &H::triviaMaxPopUp},
    // The trainer's pop-up opens with more than its view (UiControllerPopUps.cpp).
    ViewPopUp{N::None, N::CloseTrainerPopUp, P::TrainerPopUp, &H::trainerPopUp},
};

}  // namespace

// One function is generated per pop-up and direction, so the handler needs no lookup at run time.
// OpenCoolDown, for example, reaches OnViewPopUp with P::CoolDownPopUp, &H::coolDownPopUp and
// true, and CloseCoolDown reaches the same with false. Inside this template P is the pop-up value
// and hides the file's alias P for the enum type.
template <UiController::PopUpType P, auto View, bool Open>
void UiController::OnViewPopUp(Param) {
    // Done before any lookup, so the count of open pop-ups changes even when there is no elements
    // holder or no view to act on.
    PopUpAction(P, Open ? AddRemoveAction::Add : AddRemoveAction::Remove);
    auto* ui = App()->GetUiElements();
    // No holder ends the handler quietly, whereas a holder without the wanted view is reported
    // below.
    if (ui == nullptr) {
        return;
    }
    // Applies the member pointer to the holder to reach this row's view reference, then asks it
    // for the object, which can be null.
    if (auto* view = (ui->*View).Get()) {
        // Decided at compile time, so each instantiation holds just one of the two calls.
        if constexpr (Open) {
            view->ShowPopUp();
        } else {
            view->HidePopUp();
        }
    } else {
        ReportMissingView(P);
    }
}

// Refreshes only the button that leads to the daily rewards; the reward cards are refreshed
// separately by OnUpdateRewardStatus. With no holder or no button the notification has no effect.
void UiController::OnUpdateRewardView(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (DailyRewardsButtonView* button = ui->dailyRewardsButtonView.Get()) {
            button->UpdateView();
        }
    }
}

// Sets the reward cards up again through their holder, and does nothing while the holder or the
// cards are absent.
void UiController::OnUpdateRewardStatus(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (DailyRewardsViewHolder* cards = ui->dailyRewardsViewHolder.Get()) {
            cards->SetUpRewards();
        }
    }
}

// Opens no view itself. The notification it sends matches the CollectPreviousDayReward row of
// kViewPopUps, so OnViewPopUp does both the counting and the showing.
void UiController::OnClaimRewardUnlock(Param) {
    App()->Notify(N::ShowCollectPreviousDayPopUp);
}

// Turns a label method without arguments into a notification handler, so a label refresh needs
// only a row in kWritten. CaloriesChanged, for example, runs SetCaloriesBurntMeter. The payload is
// ignored, so the method must find its values by itself, and a refresh that arrives without a
// holder or an updater is dropped.
template <void (UpdateScreenElements::*Method)()>
void UiController::OnLabels(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (UpdateScreenElements* labels = ui->screenElementsUpdater.Get()) {
            (labels->*Method)();
        }
    }
}

// Translates one notification into another. TriviaWon becomes ShowTriviaWon, which has its own row
// and handler. A row must not send the notification it listens to, directly or through a chain, or
// it would keep triggering itself.
template <Dovrak::Engine::Core::Notification Then>
void UiController::OnSend(Param) {
    App()->Notify(Then);
}

// Sends two notifications in the order of the template arguments. RewardMultiplyForTrivia sends
// HideTriviaWon and then ShowTriviaMax, so the old pop-up is told to close before the next is told
// to open. Swapping the arguments in a row would reverse that.
template <Dovrak::Engine::Core::Notification First, Dovrak::Engine::Core::Notification Then>
void UiController::OnSendBoth(Param) {
    App()->Notify(First);
    App()->Notify(Then);
}

// Builds the controller's whole notification map at compile time from four parts: the rows written
// by hand and those expanded from the exercise catalogue, kRegistryPopUps and kViewPopUps. The
// handler templates defined above are instantiated here, through the rows that name them.
Dovrak::Engine::Core::HandlerTable UiController::Handlers() const {
    using C = UiController;
    using L = UpdateScreenElements;
    using Dovrak::Engine::Core::ExpandRows;
    // A lock button presents its exercise for unlocking (from the catalogue).
    static constexpr auto kLockRows =
        ExpandRows<C, Dovrak::IdleGameEngine::kExerciseCatalogue.size()>([]<std::size_t I>() {
            // The index is a template parameter, not a function argument, which keeps the entry a
            // constant expression and lets e.type select the OnLockButton instantiation. An
            // exercise added to the catalogue gets its lock row without a change here.
            constexpr const auto& e = Dovrak::IdleGameEngine::kExerciseCatalogue[I];
            return std::array<TypedHandlerRow<C>, 1>{
                {{e.notifications.lock, Handle<&C::OnLockButton<e.type>>}}};
        });
    static constexpr auto kRegistryRows =
        ExpandRows<C, std::size(kRegistryPopUps)>([]<std::size_t I>() {
            // A constexpr reference is allowed because the array it binds to has static storage.
            // The Store row, for example, gives StoreOpen with OnRegistryOpen and StoreClose with
            // OnRegistryClose, both for P::Store.
            constexpr const RegistryPopUp& r = kRegistryPopUps[I];
            return std::array<TypedHandlerRow<C>, 2>{{
                {r.open, Handle<&C::OnRegistryOpen<r.popUp>>},
                {r.close, Handle<&C::OnRegistryClose<r.popUp>>},
            }};
        });
    static constexpr auto kViewRows =
        ExpandRows<C, std::tuple_size_v<decltype(kViewPopUps)>>([]<std::size_t I>() {
            constexpr auto v = std::get<I>(kViewPopUps);
            return std::array<TypedHandlerRow<C>, 2>{{
                {v.show, Handle<&C::OnViewPopUp<v.popUp, v.view, true>>},
                {v.hide, Handle<&C::OnViewPopUp<v.popUp, v.view, false>>},
            }};
        });
    // Rows whose handlers need code of their own, or that reuse a template with arguments picked
    // by hand. In the OnLoading rows the first flag separates the loading pair (true) from the
    // server fetch pair (false), and the second is true for show and false for hide.
    static constexpr auto kWritten = Dovrak::Engine::Core::HandlerList<C>({
        {N::SetUi, Handle<&C::OnSetUi>},
        {N::SetUpMuscleGame, Handle<&C::OnSetUpMuscleGame>},
        {N::FatThinned, Handle<&C::OnFatThinned>},

        // The other pop-ups.
        {N::MuscleTrainingPopUpShow, Handle<&C::OnMuscleTrainingPopUpShow>},
        {N::MuscleTrainingPopUpHide, Handle<&C::OnMuscleTrainingPopUpHide>},
        {N::OpenSurePopUp, Handle<&C::OnOpenSurePopUp>},
        {N::CloseSurePopUp, Handle<&C::OnCloseSurePopUp>},
        {N::OpenBodyScoreSection, Handle<&C::OnOpenBodyScoreSection>},
        {N::CloseBodyScoreSection, Handle<&C::OnCloseBodyScoreSection>},
        {N::PopulateBodyScoreView, Handle<&C::OnPopulateBodyScoreView>},
        {N::SetPerspiration, Handle<&C::OnSetPerspiration>},
        {N::ShowOfflineTimer, Handle<&C::OnShowOfflineTimer>},
        {N::OfflineClosed, Handle<&C::OnOfflineClosed>},
        {N::SettingsOpen, Handle<&C::OnSettingsOpen>},
        {N::SettingsClose, Handle<&C::OnSettingsClose>},
        {N::HydrationRefilled, Handle<&C::OnHydrationRefilled>},
        {N::HydrationPopUpClose, Handle<&C::OnHydrationPopUpClose>},
        {N::UnlockPopUpClose, Handle<&C::OnUnlockPopUpClose>},
        {N::TimeTravelStarted, Handle<&C::OnTimeTravelStarted>},
        {N::TimeTravelComplete, Handle<&C::OnTimeTravelComplete>},
        {N::TimeTravelPopUpClose, Handle<&C::OnTimeTravelPopUpClose>},
        {N::TimeTravelPopUpShow, Handle<&C::OnTimeTravelPopUpShow>},
        {N::TimeTravelPopUpHide, Handle<&C::OnTimeTravelPopUpHide>},
        {N::ShowDehydrationPopUp, Handle<&C::OnShowDehydrationPopUp>},
        {N::HideDehydrationPopUp, Handle<&C::OnHideDehydrationPopUp>},
        {N::NotEnoughStaminaShow, Handle<&C::OnNotEnoughStaminaShow>},
        {N::NotEnoughDiamondsShow, Handle<&C::OnNotEnoughDiamondsShow>},
        {N::NotEnoughPopUpHide, Handle<&C::OnNotEnoughPopUpHide>},
        {N::ShowLoading, Handle<&C::OnLoading<true, true>>},
        {N::HideLoading, Handle<&C::OnLoading<true, false>>},
        {N::ShowServerFetch, Handle<&C::OnLoading<false, true>>},
        {N::HideServerFetch, Handle<&C::OnLoading<false, false>>},
        {N::DiamondsAddedShow, Handle<&C::OnDiamondsAddedShow>},
        {N::PopularityAddedShow, Handle<&C::OnPopularityAddedShow>},
        {N::ShowWeekCompleted, Handle<&C::OnShowWeekCompleted>},
        {N::StoreOpenTimeMachine, Handle<&C::OnStoreOpenTimeMachine>},
        {N::CloseAllPopUp, Handle<&C::OnCloseAllPopUp>},
        {N::OpenTrainerPopUp, Handle<&C::OnOpenTrainerPopUp>},
        {N::SecondTick, Handle<&C::OnSecondTick>},

        // Trivia.
        {N::ShowTriviaQuestion, Handle<&C::OnShowTriviaQuestion>},
        {N::ShowTriviaWon, Handle<&C::OnShowTriviaWon>},
        {N::SetUpTrivia, Handle<&C::OnSetUpTrivia>},
        {N::RemoveTriviaButton, Handle<&C::OnRemoveTriviaButton>},
        {N::TriviaTimerComplete, Handle<&C::OnTriviaTimerComplete>},
        {N::RewardMultiplyForTrivia, Handle<&C::OnSendBoth<N::HideTriviaWon, N::ShowTriviaMax>>},
        {N::RewardTriviaRejected,
         Handle<&C::OnSendBoth<N::HideTriviaWon, N::ShowStaminaAnimation>>},
        {N::MaxTriviaObtained, Handle<&C::OnSendBoth<N::HideTriviaMax, N::ShowStaminaAnimation>>},
        {N::TriviaWon, Handle<&C::OnSend<N::ShowTriviaWon>>},
        {N::TriviaComplete, Handle<&C::OnSend<N::HideTriviaQuestion>>},

        // Label refreshes.
        {N::CaloriesChanged, Handle<&C::OnLabels<&L::SetCaloriesBurntMeter>>},
        {N::DiamondsChanged, Handle<&C::OnLabels<&L::SetDiamondValues>>},
        {N::StaminaBoosted, Handle<&C::OnLabels<&L::SetAll>>},
        {N::IdleButtonsUpdated, Handle<&C::OnLabels<&L::SetAll>>},
        {N::TapperPressed, Handle<&C::OnLabels<&L::SetAll>>},
        {N::UpdateHydrationEnergyView, Handle<&C::OnLabels<&L::UpdateHydrationPrice>>},
        {N::WeekUpdated, Handle<&C::OnLabels<&L::UpdateWeek>>},
        {N::ObjectiveClockUpdated, Handle<&C::OnLabels<&L::UpdateCurrentObjectiveClock>>},
        {N::PopularityChanged, Handle<&C::OnLabels<&L::SetPopularityTexts>>},

        // The rest of the screen.
        {N::UnitsUpdated, Handle<&C::OnUnitsUpdated>},
        {N::UnitsRateUpdated, Handle<&C::OnUnitsRateUpdated>},
        {N::ToggleOn, Handle<&C::OnToggleOn>},
        {N::ToggleOff, Handle<&C::OnToggleOff>},
        {N::ExerciseUnlocked, Handle<&C::OnExerciseUnlocked>},
        {N::PlayerWeightChanged, Handle<&C::OnPlayerWeightChanged>},
        {N::UpdateExerciseSpeed, Handle<&C::OnUpdateExerciseSpeed>},
        {N::StopExercise, Handle<&C::OnStopExercise>},
        {N::ExerciseStopped, Handle<&C::OnExerciseStopped>},
        {N::HydrationUpdated, Handle<&C::OnHydrationUpdated>},
        {N::UpdateTappersView, Handle<&C::OnUpdateTappersView>},
        {N::PrepareCoolDownView, Handle<&C::OnPrepareCoolDownView>},
        {N::ObjectivesUpdated, Handle<&C::OnObjectivesUpdated>},
        {N::ObjectivesRefreshed, Handle<&C::OnObjectivesRefreshed>},
        {N::ShowExercise, Handle<&C::OnShowExercise>},
        {N::ExerciseChanged, Handle<&C::OnExerciseChanged>},
        {N::ExpandExercise, Handle<&C::OnExpandExercise>},
        {N::HideExpansionObjects, Handle<&C::OnHideExpansionObjects>},
        {N::CollapseExercise, Handle<&C::OnCollapseExercise>},
        {N::PlayWeightConfetti, Handle<&C::OnPlayWeightConfetti>},
        {N::x1Pressed, Handle<&C::OnSpeed<N::x1Pressed>>},
        {N::x2Pressed, Handle<&C::OnSpeed<N::x2Pressed>>},
        {N::x3Pressed, Handle<&C::OnSpeed<N::x3Pressed>>},
        {N::SpinPausePressed, Handle<&C::OnSpeed<N::SpinPausePressed>>},
        {N::WeekCompleted, Handle<&C::OnWeekCompleted>},
        {N::WeekUpgradePressed, Handle<&C::OnWeekUpgradePressed>},
        {N::WeekClaimedView, Handle<&C::OnWeekClaimedView>},
        {N::ShowStaminaAnimation, Handle<&C::OnShowStaminaAnimation>},
        {N::MuscleWeightUpdated, Handle<&C::OnMuscleWeightUpdated>},
        {N::MuscleGameAdsAndDiamondsUpdated, Handle<&C::OnMuscleGameAdsAndDiamondsUpdated>},
        {N::SequentialTutorialFinished, Handle<&C::OnSequentialTutorialFinished>},
        {N::MuscleIntroductionComplete, Handle<&C::OnTutorialSequenceOver>},
        {N::RaiseTopSection, Handle<&C::OnRaiseTopSection>},
        {N::LowerTopSection, Handle<&C::OnLowerTopSection>},
        {N::LowerBottomSection, Handle<&C::OnLowerBottomSection>},
        {N::RaiseBottomSection, Handle<&C::OnRaiseBottomSection>},
        {N::UpdateRewardView, Handle<&C::OnUpdateRewardView>},
        {N::UpdateRewardStatus, Handle<&C::OnUpdateRewardStatus>},
        {N::ClaimRewardUnlock, Handle<&C::OnClaimRewardUnlock>},
    });
    // A group of rows takes effect only when it is joined here, so a further table must be added
    // to this call as well.
    static constexpr auto kRows =
        Dovrak::Engine::Core::JoinHandlerRows(kWritten, kLockRows, kRegistryRows, kViewRows);
    // kRows is static, so whatever the returned table refers to in it outlives this call.
    return kRows.Table();
}

}  // namespace Brawnex::Scripts::ViewRelated

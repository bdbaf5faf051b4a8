// The table of the UI controller's rows, and the rows that are data: a
// pop-up only counted open, a pop-up with a plain show/hide view, a label
// refresh.
#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/UiController.hpp"
#include "game/views/UpdateScreenElements.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::HandlerRows;

template <UiController::PopUpType P, auto View, bool Open>
void UiController::OnViewPopUp(Param) {
    PopUpAction(P, Open ? AddRemoveAction::Add : AddRemoveAction::Remove);
    auto* ui = App()->GetUiElements();
    if (ui == nullptr) {
        return;
    }
    if (auto* view = (ui->*View).Get()) {
        if constexpr (Open) {
            view->ShowPopUp();
        } else {
            view->HidePopUp();
        }
    } else {
        Dovrak::Utilities::D::LogError("the pop-up view to show or hide is null");
    }
}

template <void (UpdateScreenElements::*Method)()>
void UiController::OnLabels(Param) {
    if (auto* ui = App()->GetUiElements()) {
        if (UpdateScreenElements* labels = ui->screenElementsUpdater.Get()) {
            (labels->*Method)();
        }
    }
}

Dovrak::Engine::Core::HandlerTable UiController::Handlers() const {
    using C = UiController;
    using N = Notification;
    using P = PopUpType;
    using L = UpdateScreenElements;
    using H = Data::UiElementsHolder;
    using U = Dovrak::IdleGameEngine::IdleUnitType;
    static constexpr auto kRows = HandlerRows<C>({
        {N::SetUi, Handle<&C::OnSetUi>},
        {N::SetUpMuscleGame, Handle<&C::OnSetUpMuscleGame>},
        {N::FatThinned, Handle<&C::OnFatThinned>},

        // Lock buttons present their exercise for unlocking.
        {N::StairClimbingLockButtonPressed, Handle<&C::OnLockButton<U::StairClimbing>>},
        {N::CrossTrainingLockButtonPressed, Handle<&C::OnLockButton<U::CrossTraining>>},
        {N::SkippingLockButtonPressed, Handle<&C::OnLockButton<U::Skipping>>},
        {N::CyclingLockButtonPressed, Handle<&C::OnLockButton<U::Cycling>>},
        {N::LegsLockButtonPressed, Handle<&C::OnLockButton<U::Legs>>},
        {N::ChestLockButtonPressed, Handle<&C::OnLockButton<U::Chest>>},
        {N::AbsLockButtonPressed, Handle<&C::OnLockButton<U::Abs>>},
        {N::BackLockButtonPressed, Handle<&C::OnLockButton<U::Back>>},
        {N::ShoulderLockButtonPressed, Handle<&C::OnLockButton<U::Shoulders>>},

        // Pop-ups whose views belong to features not on this screen: only
        // counted open (interstitials and the rating prompt wait for them).
        {N::StoreOpen, Handle<&C::OnRegistryOpen<P::Store>>},
        {N::StoreClose, Handle<&C::OnRegistryClose<P::Store>>},
        {N::RestorePurchaseSuccessful, Handle<&C::OnRegistryOpen<P::RestorePurchaseSuccess>>},
        {N::RestorePurchaseSuccessHide, Handle<&C::OnRegistryClose<P::RestorePurchaseSuccess>>},
        {N::RestorePurchaseFailed, Handle<&C::OnRegistryOpen<P::RestorePurchaseFail>>},
        {N::RestoredPurchaseFailedHide, Handle<&C::OnRegistryClose<P::RestorePurchaseFail>>},
        {N::AdsRemovedShow, Handle<&C::OnRegistryOpen<P::RemoveAds>>},
        {N::AdsRemovedHide, Handle<&C::OnRegistryClose<P::RemoveAds>>},
        {N::PurchaseFailedShow, Handle<&C::OnRegistryOpen<P::PurchaseFailed>>},
        {N::PurchaseFailedHide, Handle<&C::OnRegistryClose<P::PurchaseFailed>>},
        {N::PerpetualHydrationShow, Handle<&C::OnRegistryOpen<P::PermanentHydration>>},
        {N::PerpetualHydrationHide, Handle<&C::OnRegistryClose<P::PermanentHydration>>},
        {N::DealPurchasedShow, Handle<&C::OnRegistryOpen<P::DiamondsAddedDeal>>},
        {N::DealPurchasedHide, Handle<&C::OnRegistryClose<P::DiamondsAddedDeal>>},
        {N::NoWeightGainedShow, Handle<&C::OnRegistryOpen<P::OfflineWeight>>},
        {N::NoWeightGainedHide, Handle<&C::OnRegistryClose<P::OfflineWeight>>},
        {N::OpenTrainerPopUp, Handle<&C::OnRegistryOpen<P::TrainerPopUp>>},
        {N::CloseTrainerPopUp, Handle<&C::OnRegistryClose<P::TrainerPopUp>>},
        {N::RateUsShow, Handle<&C::OnRegistryOpen<P::RateUsPopUp>>},
        {N::RateUsHide, Handle<&C::OnRegistryClose<P::RateUsPopUp>>},
        {N::OpenMusicPopUp, Handle<&C::OnRegistryOpen<P::MusicPopUp>>},
        {N::CloseMusicPopUp, Handle<&C::OnRegistryClose<P::MusicPopUp>>},
        {N::RRVOpenPopUp, Handle<&C::OnRegistryOpen<P::RRVPopUp>>},
        {N::RRVClosePopUp, Handle<&C::OnRegistryClose<P::RRVPopUp>>},
        {N::PopularityAddedShow, Handle<&C::OnRegistryOpen<P::PopularityAdded>>},
        {N::PopularityAddedHide, Handle<&C::OnRegistryClose<P::PopularityAdded>>},
        {N::NotEnoughPopularityShow, Handle<&C::OnRegistryOpen<P::NoEnoughPopularity>>},
        {N::NotEnoughPopularityHide, Handle<&C::OnRegistryClose<P::NoEnoughPopularity>>},
        {N::OpenAccessoriesPopUp, Handle<&C::OnRegistryOpen<P::Accessories>>},
        {N::CloseAccessoriesPopUp, Handle<&C::OnRegistryClose<P::Accessories>>},
        {N::ShowAdComplianceScreen, Handle<&C::OnRegistryOpen<P::AdCompliance>>},
        {N::HideAdComplianceScreen, Handle<&C::OnRegistryClose<P::AdCompliance>>},
        {N::ShowDailyRewardsPopUp, Handle<&C::OnRegistryOpen<P::DailyRewards>>},
        {N::HideDailyRewardsPopUp, Handle<&C::OnRegistryClose<P::DailyRewards>>},
        {N::ShowCollectPreviousDayPopUp, Handle<&C::OnRegistryOpen<P::CollectPreviousDayReward>>},
        {N::HideCollectPreviousDayPopUp, Handle<&C::OnRegistryClose<P::CollectPreviousDayReward>>},
        {N::ShowTriviaQuestion, Handle<&C::OnRegistryOpen<P::TriviaView>>},
        {N::HideTriviaQuestion, Handle<&C::OnRegistryClose<P::TriviaView>>},
        {N::ShowTriviaWon, Handle<&C::OnRegistryOpen<P::TriviaWonView>>},
        {N::HideTriviaWon, Handle<&C::OnRegistryClose<P::TriviaWonView>>},
        {N::ShowTriviaMax, Handle<&C::OnRegistryOpen<P::TriviaMaxView>>},
        {N::HideTriviaMax, Handle<&C::OnRegistryClose<P::TriviaMaxView>>},

        // Pop-ups with a plain show/hide view.
        {N::ShowChooseClientPopUp,
         Handle<&C::OnViewPopUp<P::ChooseClient, &H::chooseClientPopUp, true>>},
        {N::HideChooseClientPopUp,
         Handle<&C::OnViewPopUp<P::ChooseClient, &H::chooseClientPopUp, false>>},
        {N::OpenCoolDown, Handle<&C::OnViewPopUp<P::CoolDownPopUp, &H::coolDownPopUp, true>>},
        {N::CloseCoolDown, Handle<&C::OnViewPopUp<P::CoolDownPopUp, &H::coolDownPopUp, false>>},
        {N::NoAdsShow,
         Handle<&C::OnViewPopUp<P::NoAdsAvailablePopUp, &H::noAdsAvailablePopUp, true>>},
        {N::NoAdsHide,
         Handle<&C::OnViewPopUp<P::NoAdsAvailablePopUp, &H::noAdsAvailablePopUp, false>>},
        {N::DiamondsAddedHide,
         Handle<&C::OnViewPopUp<P::DiamondsAdded, &H::diamondsAddedPopUp, false>>},
        {N::HideWeekCompleted,
         Handle<&C::OnViewPopUp<P::WeekClaimPopUp, &H::claimWeekPopUp, false>>},

        // The other pop-ups.
        {N::MuscleTrainingPopUpShow, Handle<&C::OnMuscleTrainingPopUpShow>},
        {N::MuscleTrainingPopUpHide, Handle<&C::OnMuscleTrainingPopUpHide>},
        {N::OpenSurePopUp, Handle<&C::OnOpenSurePopUp>},
        {N::CloseSurePopUp, Handle<&C::OnCloseSurePopUp>},
        {N::OpenBodyScoreSection, Handle<&C::OnOpenBodyScoreSection>},
        {N::CloseBodyScoreSection, Handle<&C::OnCloseBodyScoreSection>},
        {N::PopulateBodyScoreView, Handle<&C::OnPopulateBodyScoreView>},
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
        {N::ShowWeekCompleted, Handle<&C::OnShowWeekCompleted>},
        {N::StoreOpenTimeMachine, Handle<&C::OnStoreOpenTimeMachine>},
        {N::CloseAllPopUp, Handle<&C::OnCloseAllPopUp>},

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
        {N::SequentialTutorialFinished, Handle<&C::OnTutorialSequenceOver>},
        {N::MuscleIntroductionComplete, Handle<&C::OnTutorialSequenceOver>},
        {N::RaiseTopSection, Handle<&C::OnRaiseTopSection>},
        {N::LowerTopSection, Handle<&C::OnLowerTopSection>},
        {N::LowerBottomSection, Handle<&C::OnLowerBottomSection>},
        {N::RaiseBottomSection, Handle<&C::OnRaiseBottomSection>},
    });
    return kRows;
}

}  // namespace Brawnex::Scripts::ViewRelated

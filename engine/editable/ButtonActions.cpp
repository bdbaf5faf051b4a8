// The action of every button, in ButtonType order. A row names what the
// press sends after ButtonPressed; rewarded-video rows name what the video is
// for, which the ad flow reads back from the level data when the video ends.
#include "engine/editable/ButtonActions.hpp"

#include <algorithm>
#include <array>

#include "idle_engine/ExerciseCatalogue.hpp"

namespace Dovrak::Engine::Editable {
namespace {

using B = ButtonType;
using K = ButtonActionKind;
using N = Core::Notification;
using P = Brawnex::Scripts::Data::RewardPlacementType;
using RV = Brawnex::Scripts::Data::RVType;
using IdleGameEngine::TapperType;

// Fills in the button alone, so the other fields keep the defaults of ButtonAction. The controller
// returns on this kind before it reads any of them. FindButtonAction also uses it to answer for a
// value that has no row.
constexpr ButtonAction Nothing(B b) {
    return {.button = b};
}
// Fits only a notification that works without a parameter, since the controller passes none. Such
// a row is carried out before the level data is fetched, so it does not depend on the scene having
// any.
constexpr ButtonAction Send(B b, N n) {
    return {.button = b, .kind = K::Send, .notification = n};
}
// The tutorial state is read from the level data at each press, not when the table is built.
// Without level data the press logs an error and `n` is not sent, though ButtonPressed has gone
// out by then.
constexpr ButtonAction SendIfTutorialOver(B b, N n) {
    return {.button = b, .kind = K::SendIfTutorialOver, .notification = n};
}
// ShowRewardVideo is sent without a parameter, so `rv` and `p` travel through the level data: the
// controller stores both there before it notifies.
constexpr ButtonAction Video(B b, RV rv, P p) {
    return {.button = b,
            .kind = K::RewardVideo,
            .notification = N::ShowRewardVideo,
            .rvType = rv,
            .placement = p};
}
// The row keeps both placements, and the mode of the current level picks one at press time.
// `fatBurning` is also the fallback for any mode other than MuscleBuilding. HydrationFillRV thus
// gets EnergyExhausted in muscle building and Dehydration otherwise. Both parameters have the same
// type, so swapping them would still compile.
constexpr ButtonAction VideoByMode(B b, RV rv, P fatBurning, P muscleBuilding) {
    return {.button = b,
            .kind = K::RewardVideoByMode,
            .notification = N::ShowRewardVideo,
            .rvType = rv,
            .placement = fatBurning,
            .musclePlacement = muscleBuilding};
}
// Holds the same fields as Video; the kind alone makes the controller write the offer first. If no
// offer can be priced, the press ends there and no video is asked for.
constexpr ButtonAction TimeTravelVideo(B b, RV rv, P p) {
    return {.button = b,
            .kind = K::TimeTravelVideo,
            .notification = N::ShowRewardVideo,
            .rvType = rv,
            .placement = p};
}
// The controller turns `tapper` into the one integer of the parameter, which lets four buttons
// share one notification. OpenCoolDownSpeed, for example, sends TapperCoolDownPrepare with the
// number of TapperType::Speed.
constexpr ButtonAction CoolDown(B b, TapperType tapper) {
    return {.button = b,
            .kind = K::TapperCoolDown,
            .notification = N::TapperCoolDownPrepare,
            .tapper = tapper};
}

// The length is deduced from the rows, so a missing or extra row changes size() and is caught
// below instead of being padded with a default row. Being constexpr, the table can be checked
// while compiling. A new row belongs where the number of its ButtonType puts it, which need not be
// the end.
constexpr std::array kActions{
    Nothing(B::None),
    Send(B::Play, N::PlayGame),
    Nothing(B::Pause),
    Send(B::Settings, N::SettingsOpen),
    Nothing(B::SoundButtonToggle),
    Nothing(B::SFXButtonToggle),
    Send(B::RestorePurchase, N::RestorePurchase),
    SendIfTutorialOver(B::PopUpClose, N::ClosePopUp),
    Send(B::Store, N::StoreOpen),
    SendIfTutorialOver(B::Home, N::HomeButtonPressed),
    Nothing(B::Coin1),
    Nothing(B::Coin2),
    Nothing(B::Coin3),
    Nothing(B::Coin4),
    Nothing(B::Coin5),
    Nothing(B::Coin6),
    Send(B::RemoveAds, N::RemoveAds),
    Send(B::WatchVideoAd, N::ShowRewardVideo),
    Send(B::ChangeLevel, N::ChangeLevel),
    Send(B::ExpandExercise, N::ExpandExercise),
    Send(B::CollapseExercise, N::CollapseExercise),
    Send(B::TreadmillButton, N::TreadmillButtonPressed),
    Send(B::CyclingButton, N::CyclingButtonPressed),
    Send(B::CrossTrainingButton, N::CrossTrainingButtonPressed),
    Send(B::SkippingButton, N::SkippingButtonPressed),
    Send(B::StairClimbingButton, N::StairClimbingButtonPressed),
    Send(B::StartExercise, N::ExerciseStarted),
    Send(B::StopExercise, N::StopExercise),
    Send(B::StaminaTapperButton, N::StaminaTapperTapped),
    Send(B::StaminaIncrementButton, N::StaminaIncrementButtonTapped),
    Send(B::SpinX1, N::x1Pressed),
    Send(B::SpinX2, N::x2Pressed),
    Send(B::SpinX3, N::x3Pressed),
    Send(B::SpinPause, N::SpinPausePressed),
    Send(B::CloseOffline, N::OfflineClosed),
    Send(B::TreadmillUpgrade, N::TreadmillUpdated),
    Send(B::CrossTrainingUpgrade, N::CrossTrainingUpdated),
    Send(B::CyclingUpgrade, N::CyclingUpdated),
    Send(B::SkippingUpgrade, N::SkippingUpdated),
    Send(B::StairsClimbingUpgrade, N::StairClimbingUpdated),
    Nothing(B::StatsButton),
    Send(B::SpeedTapperButton, N::SpeedTapperTapped),
    Video(B::OfflineStaminaRV, RV::StaminaOfflineRV, P::OfflineEarning),
    Video(B::DiamondsRV, RV::FreeDiamonds, P::FreeDiamonds),
    Nothing(B::Stamina2xRV),
    Nothing(B::CaloryBurn2xRV),
    TimeTravelVideo(B::TimeTravelRV, RV::FreeTimeTravel, P::FreeTimeTravel),
    VideoByMode(B::HydrationFillRV, RV::HydrationFill, P::Dehydration, P::EnergyExhausted),
    Send(B::SettingsClose, N::SettingsClose),
    Send(B::StoreClose, N::StoreClose),
    Send(B::StoreOpenTimeMachine, N::StoreOpenTimeMachine),
    Send(B::DisabledUpgradeButton, N::DisabledUpgradePressed),
    Send(B::HydrationPopUpClose, N::HydrationPopUpClose),
    Send(B::TimeTravelPopUpClose, N::TimeTravelPopUpClose),
    Send(B::ChangeToFemale, N::ChangeToFemale),
    Send(B::ChangeToMale, N::ChangeToMale),
    Send(B::CyclingButtonLock, N::CyclingLockButtonPressed),
    Send(B::CrossTrainingButtonLock, N::CrossTrainingLockButtonPressed),
    Send(B::SkippingButtonLock, N::SkippingLockButtonPressed),
    Send(B::StairClimbingButtonLock, N::StairClimbingLockButtonPressed),
    Send(B::UnlockPopUpClose, N::UnlockPopUpClose),
    Send(B::TimeTravelTutorialPopUpShow, N::SetUpTutorialTimeTravel),
    Send(B::TimeTravelTutorialPopUpHide, N::TimeTravelPopUpHide),
    Send(B::StartTimeTravel, N::TimeTravelStarted),
    Send(B::CloseNotEnoughPopUp, N::NotEnoughPopUpHide),
    Send(B::ShowStaminaAnimation, N::ShowStaminaAnimation),
    Send(B::OfflineDiamonds, N::OfflineDiamondsPressed),
    Send(B::CrossTrainingUnlock, N::CrossTrainingUnlock),
    Send(B::CyclingUnlock, N::CyclingUnlock),
    Send(B::SkippingUnlock, N::SkippingUnlock),
    Send(B::StairClimbingUnlock, N::StairClimbingUnlock),
    Send(B::HideRestoreSuccess, N::RestorePurchaseSuccessHide),
    Send(B::HideRestoreFailed, N::RestoredPurchaseFailedHide),
    Send(B::HideAdRemove, N::AdsRemovedHide),
    Send(B::HidePurchaseFailed, N::PurchaseFailedHide),
    Send(B::HidePerpetualHydration, N::PerpetualHydrationHide),
    Send(B::HideDealPurchased, N::DealPurchasedHide),
    Send(B::HideDiamondAdded, N::DiamondsAddedHide),
    Send(B::ClaimDeal, N::ClaimDealTT),
    Send(B::Diamond1, N::Diamonds1),
    Send(B::Diamond2, N::Diamonds2),
    Send(B::Diamond3, N::Diamonds3),
    Send(B::Diamond4, N::Diamonds4),
    Send(B::Diamond5, N::Diamonds5),
    Send(B::DiamondPack, N::DiamondsPack),
    Send(B::PerpetualHydration, N::PermanentHydration),
    Send(B::NoWeightGainedOffline, N::NoWeightGainedOffline),
    Send(B::HideNoWeightGainedOffline, N::NoWeightGainedHide),
    Send(B::OpenMuscleTrainingPopup, N::MuscleTrainingPopUpShow),
    Send(B::CloseMuscleTrainingPopup, N::MuscleTrainingPopUpHide),
    Send(B::HideDehydrationPopUp, N::HideDehydrationPopUp),
    Send(B::RehydrationByDiamonds, N::RehydrationByDiamonds),
    Send(B::OpenBodyScoreSection, N::OpenBodyScoreSection),
    Send(B::CloseBodyScoreSection, N::CloseBodyScoreSection),
    Send(B::HydrationTapperButton, N::HydrationTapperTapped),
    Send(B::WatchAdsForMuscleGame, N::UnlockMuscleGameAds),
    Send(B::UnlockMuscleGameDiamonds, N::UnlockMuscleGameDiamonds),
    Send(B::UnlockMuscleGameAds, N::UnlockMuscleGameAds),
    Send(B::UnlockMuscleGame, N::UnlockMuscleGame),
    Send(B::CloseSurePopUp, N::CloseSurePopUp),
    Send(B::UnlockMuscleGameByWeight, N::UnlockMuscleGameByWeight),
    Send(B::Arms, N::ArmsButtonPressed),
    Nothing(B::ArmsLock),
    Send(B::Legs, N::LegsButtonPressed),
    Nothing(B::LegsLock),
    Send(B::Chest, N::ChestButtonPressed),
    Nothing(B::ChestLock),
    Send(B::Abs, N::AbsButtonPressed),
    Nothing(B::AbsLock),
    Send(B::Back, N::BackButtonPressed),
    Nothing(B::BackLock),
    Send(B::Shoulder, N::ShoulderButtonPressed),
    Nothing(B::ShoulderLock),
    Send(B::EnergyTapperButton, N::EnergyTapperTapped),
    Send(B::EnergyIncrementButton, N::EnergyIncrementButtonTapped),
    Send(B::ArmsUpgrade, N::ArmsUpdated),
    Send(B::LegsUpgrade, N::LegsUpdated),
    Send(B::ChestUpgrade, N::ChestUpdated),
    Send(B::AbsUpgrade, N::AbsUpdated),
    Send(B::BackUpgrade, N::BackUpdated),
    Send(B::ShouldersUpgrade, N::ShoulderUpdated),
    Send(B::ExerciseTapper, N::ExerciseTapperTapped),
    Send(B::LegsUnlock, N::LegsUnlocked),
    Send(B::ChestUnlock, N::ChestUnlocked),
    Send(B::AbsUnlock, N::AbsUnlocked),
    Send(B::BackUnlock, N::BackUnlocked),
    Send(B::ShoulderUnlock, N::ShoulderUnlocked),
    Send(B::LegsLockButton, N::LegsLockButtonPressed),
    Send(B::ChestLockButton, N::ChestLockButtonPressed),
    Send(B::AbsLockButton, N::AbsLockButtonPressed),
    Send(B::BackLockButton, N::BackLockButtonPressed),
    Send(B::ShoulderLockButton, N::ShoulderLockButtonPressed),
    Send(B::NoAdsHide, N::NoAdsHide),
    Send(B::ShowInterstitial, N::AttemptToShowInterstitial),
    Send(B::MusicButton, N::OpenMusicPopUp),
    Send(B::CloseMusic, N::CloseMusicPopUp),
    Nothing(B::OpenCameraMenu),
    Nothing(B::CloseCameraMenu),
    Send(B::WeekClaim, N::WeekClaimedView),
    Video(B::WeekClaim5x, RV::ClaimWeekRV, P::ClaimWeek5x),
    Send(B::CloseRateUs, N::RateUsHide),
    Send(B::RateUs, N::RateUsClicked),
    Send(B::OpenRateUs, N::RateUsShow),
    Video(B::TapperCoolDownRV, RV::TapperCoolDown, P::TapperCoolDown),
    CoolDown(B::OpenCoolDownStamina, TapperType::Stamina),
    CoolDown(B::OpenCoolDownEnergy, TapperType::Energy),
    CoolDown(B::OpenCoolDownSpeed, TapperType::Speed),
    CoolDown(B::OpenCoolDownPower, TapperType::Power),
    Send(B::CloseCoolDown, N::CloseCoolDown),
    Send(B::OpenTrainerPopUp, N::OpenTrainerPopUp),
    Send(B::CloseTrainerPopUp, N::CloseTrainerPopUp),
    Video(B::RefreshObjectives, RV::RefreshObjectives, P::RefreshObjectives),
    Video(B::RRVClaim, RV::ClaimRRV, P::ClaimRRV),
    Send(B::RRVDiamond, N::RRVClaimDiamond),
    Send(B::RRVNoThanks, N::RRVClosePopUp),
    Send(B::ClosePopularityAddedPopUp, N::PopularityAddedHide),
    Send(B::CloseNonEnoughPopularityPopUp, N::NotEnoughPopularityHide),
    Send(B::PerpetualTapperStamina, N::PerpetualBuyStamina),
    Send(B::PerpetualTapperSpeed, N::PerpetualBuySpeed),
    Send(B::PerpetualTapperEnergy, N::PerpetualBuyEnergy),
    Send(B::PerpetualTapperPower, N::PerpetualBuyPower),
    Send(B::OpenAccessoriesPopUp, N::OpenAccessoriesPopUp),
    Send(B::CloseAccessoriesPopUp, N::CloseAccessoriesPopUp),
    Send(B::Diamond6, N::Diamonds6),
    Send(B::WeekButton, N::WeekUpgradePressed),
    Send(B::TapperCoolDownDiamonds, N::TapperDiamondClicked),
    Send(B::ShowDailyRewardsPopUp, N::ShowDailyRewardsPopUp),
    Send(B::HideDailyRewardsPopUp, N::HideDailyRewardsPopUp),
    Send(B::HideCollectPreviousDayPopUp, N::HideCollectPreviousDayPopUp),
    Send(B::ShowMediationDebugger, N::ShowMediationDebugger),
    Send(B::OpenTriviaPanel, N::ShowTriviaQuestion),
    Video(B::MultiplyTriviaRV, RV::MultiplyTriviaVideo, P::TriviaRewardVideo),
    Send(B::RejectTriviaMultiplier, N::RewardTriviaRejected),
    Send(B::MaxTriviaObtained, N::MaxTriviaObtained),
    Send(B::TimeTravelDiamond1, N::TimeTravelDiamond1),
    Send(B::TimeTravelDiamond2, N::TimeTravelDiamond2),
    Send(B::TimeTravelDiamond3, N::TimeTravelDiamond3),
    Send(B::TimeTravelDiamond4, N::TimeTravelDiamond4),
};
// The count alone would accept a forgotten row if another stood twice; together with the strict
// order checked below it means 178 different buttons. A new ButtonType therefore needs a row here,
// an entry in the name table of ButtonType.cpp, and a higher count in both places.
static_assert(kActions.size() == 178, "one row for every ButtonType");

// Comparing neighbours is enough: if each row is below the next, the whole table ascends and no
// button occurs twice. The loop starts at 1 so that row i - 1 exists.
constexpr bool SortedByButton() {
    for (std::size_t i = 1; i < kActions.size(); ++i) {
        // Equal neighbours fail too, because a search would find only the first of two rows for
        // the same button.
        if (kActions[i - 1].button >= kActions[i].button) {
            return false;
        }
    }
    return true;
}
// The binary search in FindButtonAction drops half of the remaining rows at each step and trusts
// this order. A misplaced row could be missed, and its button would then quietly do nothing beyond
// ButtonPressed, so the build stops instead.
static_assert(SortedByButton(), "the table is searched by button");

// The exercise catalogue names each exercise's buttons and what their presses
// send; this table must send exactly that.
constexpr bool SendsWhatTheCatalogueSays(B button, N notification) {
    // A catalogue entry may leave out a button by naming None, and must then name no notification
    // for it either. This needs a case of its own, because the row for None has the kind Nothing
    // and would fail the test for Send below.
    if (button == B::None) {
        return notification == N::None;
    }
    // A plain scan is enough, as this runs only while compiling, and it gives the right answer
    // without relying on the order of the rows.
    for (const ButtonAction& row : kActions) {
        if (row.button == button) {
            // The kind has to match as well as the notification: a SendIfTutorialOver row with the
            // right notification would still hold it back during the tutorial. The first hit
            // decides, since a button has only one row.
            return row.kind == K::Send && row.notification == notification;
        }
    }
    // A catalogue button that has no row counts as a mismatch.
    return false;
}
// Ties together two lists that are edited apart: a button or notification changed in one but not
// in the other fails the build. The check runs from the catalogue to the table only, so rows for
// buttons that no exercise names are not looked at.
constexpr bool MatchesExerciseCatalogue() {
    for (const IdleGameEngine::ExerciseEntry& e : IdleGameEngine::kExerciseCatalogue) {
        // Each exercise is checked for four pairs, and the first mismatch ends the search. An
        // entry whose select button is TreadmillButton, for instance, passes only if its select
        // notification is TreadmillButtonPressed.
        if (!SendsWhatTheCatalogueSays(e.buttons.select, e.notifications.select) ||
            !SendsWhatTheCatalogueSays(e.buttons.step, e.notifications.step) ||
            !SendsWhatTheCatalogueSays(e.buttons.unlock, e.notifications.unlock) ||
            !SendsWhatTheCatalogueSays(e.buttons.lock, e.notifications.lock)) {
            return false;
        }
    }
    return true;
}
// The message cannot say which exercise differs, so compare the catalogue entry or the row that
// was changed last.
static_assert(MatchesExerciseCatalogue(), "exercise buttons send what the catalogue says");

}  // namespace

// A binary search, so 178 rows take about eight comparisons. The row is returned as a copy, and
// the caller holds no reference into the table.
ButtonAction FindButtonAction(ButtonType button) {
    const auto it =
        std::lower_bound(kActions.begin(), kActions.end(), button,
                         [](const ButtonAction& row, ButtonType b) { return row.button < b; });
    // The search yields the first row not below `button`, which is not yet a match: a number in a
    // gap yields the next higher row, and one past the last row yields end(). The test for end()
    // has to come first, because end() must not be dereferenced. The fallback row carries the
    // value asked for, not None, so a log can still name what was pressed if it has a name.
    return it != kActions.end() && it->button == button ? *it : Nothing(button);
}

}  // namespace Dovrak::Engine::Editable

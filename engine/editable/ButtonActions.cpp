// The action of every button, in ButtonType order: the written ones and the
// exercises' presses from the exercise catalogue. An action names what the
// press sends after ButtonPressed; rewarded-video rows name what the video is
// for, which the ad flow reads back from the level data when the video ends.
#include "engine/editable/ButtonActions.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "idle_engine/ExerciseCatalogue.hpp"

namespace Dovrak::Engine::Editable {
namespace {

using B = ButtonType;
using K = ButtonActionKind;
using N = Core::Notification;
using P = Brawnex::Scripts::Data::RewardPlacementType;
using RV = Brawnex::Scripts::Data::RVType;
using IdleGameEngine::TapperType;

// Only the button is set and the rest keeps the struct's defaults. It serves both for listed
// buttons that send nothing more and as the answer to a lookup that finds no row.
constexpr ButtonAction Nothing(B b) {
    return {.button = b};
}
// The plain case: one button, one notification. The exercises' presses are built with it too, so
// they behave like the written rows of this kind.
constexpr ButtonAction Send(B b, N n) {
    return {.button = b, .kind = K::Send, .notification = n};
}
// The row only records the condition. Nothing here looks at the tutorial, so the code that carries
// out this kind has to test it before sending.
constexpr ButtonAction SendIfTutorialOver(B b, N n) {
    return {.button = b, .kind = K::SendIfTutorialOver, .notification = n};
}
// Every video row sends the same ShowRewardVideo, so the notification alone cannot tell two videos
// apart; rvType and placement do. DiamondsRV, for example, carries FreeDiamonds in both fields.
constexpr ButtonAction Video(B b, RV rv, P p) {
    return {.button = b,
            .kind = K::RewardVideo,
            .notification = N::ShowRewardVideo,
            .rvType = rv,
            .placement = p};
}
// A button may have only one row, so a video whose placement depends on the game mode carries both
// placements and leaves the choice to the moment of the press. HydrationFillRV holds Dehydration
// for fat burning and EnergyExhausted for muscle building, with the same rvType for both.
constexpr ButtonAction VideoByMode(B b, RV rv, P fatBurning, P muscleBuilding) {
    return {.button = b,
            .kind = K::RewardVideoByMode,
            .notification = N::ShowRewardVideo,
            .rvType = rv,
            .placement = fatBurning,
            .musclePlacement = muscleBuilding};
}
// Fills the same fields as Video and differs only in the kind, which is what lets the code acting
// on the row treat a time travel press separately.
constexpr ButtonAction TimeTravelVideo(B b, RV rv, P p) {
    return {.button = b,
            .kind = K::TimeTravelVideo,
            .notification = N::ShowRewardVideo,
            .rvType = rv,
            .placement = p};
}
// The cool-down buttons share one notification, and the tapper field says which of them was
// pressed: OpenCoolDownSpeed gives TapperCoolDownPrepare with TapperType::Speed.
constexpr ButtonAction CoolDown(B b, TapperType tapper) {
    return {.button = b,
            .kind = K::TapperCoolDown,
            .notification = N::TapperCoolDownPrepare,
            .tapper = tapper};
}

// Every button but the exercises' own, whose presses the exercise catalogue names.
constexpr std::array kWrittenActions{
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
    Send(B::StartExercise, N::ExerciseStarted),
    Send(B::StopExercise, N::StopExercise),
    Send(B::StaminaTapperButton, N::StaminaTapperTapped),
    Send(B::StaminaIncrementButton, N::StaminaIncrementButtonTapped),
    Send(B::SpinX1, N::x1Pressed),
    Send(B::SpinX2, N::x2Pressed),
    Send(B::SpinX3, N::x3Pressed),
    Send(B::SpinPause, N::SpinPausePressed),
    Send(B::CloseOffline, N::OfflineClosed),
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
    Send(B::UnlockPopUpClose, N::UnlockPopUpClose),
    Send(B::TimeTravelTutorialPopUpShow, N::SetUpTutorialTimeTravel),
    Send(B::TimeTravelTutorialPopUpHide, N::TimeTravelPopUpHide),
    Send(B::StartTimeTravel, N::TimeTravelStarted),
    Send(B::CloseNotEnoughPopUp, N::NotEnoughPopUpHide),
    Send(B::ShowStaminaAnimation, N::ShowStaminaAnimation),
    Send(B::OfflineDiamonds, N::OfflineDiamondsPressed),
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
    Nothing(B::ArmsLock),
    Nothing(B::LegsLock),
    Nothing(B::ChestLock),
    Nothing(B::AbsLock),
    Nothing(B::BackLock),
    Nothing(B::ShoulderLock),
    Send(B::EnergyTapperButton, N::EnergyTapperTapped),
    Send(B::EnergyIncrementButton, N::EnergyIncrementButtonTapped),
    Send(B::ExerciseTapper, N::ExerciseTapperTapped),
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
// The presses of every exercise's buttons, as the catalogue names them.
constexpr std::size_t kExercisePresses = [] {
    // Counted at compile time because the size of the joined array must be a constant. The count
    // has to follow the same rule as the loop that fills the array below, so a change to one needs
    // the same change in the other.
    std::size_t n = 0;
    for (const IdleGameEngine::ExerciseEntry& e : IdleGameEngine::kExerciseCatalogue) {
        for (const B b : {e.buttons.select, e.buttons.step, e.buttons.unlock, e.buttons.lock}) {
            // None marks a press the exercise does not have, and it takes no row. An exercise with
            // select and step but neither unlock nor lock adds 2.
            n += b != B::None ? 1 : 0;
        }
    }
    return n;
}();

// The written actions and the exercises' presses, in ButtonType order.
constexpr auto kActions = [] {
    std::array<ButtonAction, kWrittenActions.size() + kExercisePresses> all{};
    // The next free row, carried on from the written actions to the exercises' presses. Were the
    // count above too small, writing past the end would stop the build, since this runs as a
    // constant expression.
    std::size_t at = 0;
    for (const ButtonAction& action : kWrittenActions) {
        all[at++] = action;
    }
    for (const IdleGameEngine::ExerciseEntry& e : IdleGameEngine::kExerciseCatalogue) {
        const auto& b = e.buttons;
        const auto& n = e.notifications;
        // Pairs each button with the notification of the same role. A new role in the catalogue
        // needs a pair here and a place in the counting loop above.
        for (const auto& [button, notification] :
             {std::pair{b.select, n.select}, std::pair{b.step, n.step},
              std::pair{b.unlock, n.unlock}, std::pair{b.lock, n.lock}}) {
            // The same test as in the count, so the rows written match the rows reserved.
            if (button != B::None) {
                all[at++] = Send(button, notification);
            }
        }
    }
    // The exercises' rows were appended after the written ones, while their ButtonType values may
    // fall anywhere between them. Sorting here means neither source has to be kept in order by
    // hand. Should a button occur twice, its rows end up side by side, where the check below finds
    // them.
    std::sort(all.begin(), all.end(),
              [](const ButtonAction& x, const ButtonAction& y) { return x.button < y.button; });
    return all;
}();
// The total covers both sources, so it moves when a row is added above and also when an exercise
// in the catalogue gains or loses a press. A new button needs its row and this number raised by
// one, or the build stops.
static_assert(kActions.size() == 178, "one row for every ButtonType");

// Strictly: a button written here that the catalogue also names would be two rows.
constexpr bool SortedByButton() {
    // Starts at 1 because each row is compared with the one before it; a table of one row or none
    // passes.
    for (std::size_t i = 1; i < kActions.size(); ++i) {
        // After the sort only equality can still fail here. Buttons with the values 3, 5, 5 are in
        // order, yet the last two meet as 5 >= 5 and the answer is false.
        if (kActions[i - 1].button >= kActions[i].button) {
            return false;
        }
    }
    return true;
}
// The lookup rests on this. With two rows for one button it would return the first it met and the
// other would never take effect, so a duplicate stops the build instead.
static_assert(SortedByButton(), "the table is searched by button, one row each");

}  // namespace

// Finds the row by binary search, at most eight comparisons for 178 rows, using the same order the
// table was sorted by. The row is returned by value, so a caller may change its copy without
// touching the table.
ButtonAction FindButtonAction(ButtonType button) {
    const auto it =
        std::lower_bound(kActions.begin(), kActions.end(), button,
                         [](const ButtonAction& row, ButtonType b) { return row.button < b; });
    // The search stops at the first row whose button is not below the one asked for, which may be
    // the end of the table or a later button. The end is tested first, as it must not be
    // dereferenced. Either miss gives a row that does nothing but still names the button asked
    // for, so callers need no separate case for an unknown button.
    return it != kActions.end() && it->button == button ? *it : Nothing(button);
}

}  // namespace Dovrak::Engine::Editable

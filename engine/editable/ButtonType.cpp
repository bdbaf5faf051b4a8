/*
 * Translates between ButtonType values and their names with a single table fixed at compile time.
 * Finding a name is a binary search by number and depends on the ascending order asserted below,
 * while finding a value compares the names one after another. The plain list of values is derived
 * from the same table, so the three functions cannot disagree about which buttons exist.
 */
#include "engine/editable/ButtonType.hpp"

#include <algorithm>
#include <array>

namespace Dovrak::Engine::Editable {
namespace {

// The name views a string literal, which lives as long as the program, so it can be handed out
// without a copy.
struct Entry {
    ButtonType value;
    std::string_view name;
};

// Takes value and text from one word: B(Play) becomes an Entry of ButtonType::Play and "Play". The
// two cannot drift apart, and a misspelt enumerator does not compile. The macro is undefined right
// after the table, so its short name cannot disturb later code.
#define B(name)                 \
    Entry {                     \
        ButtonType::name, #name \
    }
// The size is written out, so an entry too many does not compile. One too few would leave a zeroed
// entry at the end, which breaks the ascending order checked below.
constexpr std::array<Entry, 178> kEntries{{
    B(None),
    B(Play),
    B(Pause),
    B(Settings),
    B(SoundButtonToggle),
    B(SFXButtonToggle),
    B(RestorePurchase),
    B(PopUpClose),
    B(Store),
    B(Home),
    B(Coin1),
    B(Coin2),
    B(Coin3),
    B(Coin4),
    B(Coin5),
    B(Coin6),
    B(RemoveAds),
    B(WatchVideoAd),
    B(ChangeLevel),
    B(ExpandExercise),
    B(CollapseExercise),
    B(TreadmillButton),
    B(CyclingButton),
    B(CrossTrainingButton),
    B(SkippingButton),
    B(StairClimbingButton),
    B(StartExercise),
    B(StopExercise),
    B(StaminaTapperButton),
    B(StaminaIncrementButton),
    B(SpinX1),
    B(SpinX2),
    B(SpinX3),
    B(SpinPause),
    B(CloseOffline),
    B(TreadmillUpgrade),
    B(CrossTrainingUpgrade),
    B(CyclingUpgrade),
    B(SkippingUpgrade),
    B(StairsClimbingUpgrade),
    B(StatsButton),
    B(SpeedTapperButton),
    B(OfflineStaminaRV),
    B(DiamondsRV),
    B(Stamina2xRV),
    B(CaloryBurn2xRV),
    B(TimeTravelRV),
    B(HydrationFillRV),
    B(SettingsClose),
    B(StoreClose),
    B(StoreOpenTimeMachine),
    B(DisabledUpgradeButton),
    B(HydrationPopUpClose),
    B(TimeTravelPopUpClose),
    B(ChangeToFemale),
    B(ChangeToMale),
    B(CyclingButtonLock),
    B(CrossTrainingButtonLock),
    B(SkippingButtonLock),
    B(StairClimbingButtonLock),
    B(UnlockPopUpClose),
    B(TimeTravelTutorialPopUpShow),
    B(TimeTravelTutorialPopUpHide),
    B(StartTimeTravel),
    B(CloseNotEnoughPopUp),
    B(ShowStaminaAnimation),
    B(OfflineDiamonds),
    B(CrossTrainingUnlock),
    B(CyclingUnlock),
    B(SkippingUnlock),
    B(StairClimbingUnlock),
    B(HideRestoreSuccess),
    B(HideRestoreFailed),
    B(HideAdRemove),
    B(HidePurchaseFailed),
    B(HidePerpetualHydration),
    B(HideDealPurchased),
    B(HideDiamondAdded),
    B(ClaimDeal),
    B(Diamond1),
    B(Diamond2),
    B(Diamond3),
    B(Diamond4),
    B(Diamond5),
    B(DiamondPack),
    B(PerpetualHydration),
    B(NoWeightGainedOffline),
    B(HideNoWeightGainedOffline),
    B(OpenMuscleTrainingPopup),
    B(CloseMuscleTrainingPopup),
    B(HideDehydrationPopUp),
    B(RehydrationByDiamonds),
    B(OpenBodyScoreSection),
    B(CloseBodyScoreSection),
    B(HydrationTapperButton),
    B(WatchAdsForMuscleGame),
    B(UnlockMuscleGameDiamonds),
    B(UnlockMuscleGameAds),
    B(UnlockMuscleGame),
    B(CloseSurePopUp),
    B(UnlockMuscleGameByWeight),
    B(Arms),
    B(ArmsLock),
    B(Legs),
    B(LegsLock),
    B(Chest),
    B(ChestLock),
    B(Abs),
    B(AbsLock),
    B(Back),
    B(BackLock),
    B(Shoulder),
    B(ShoulderLock),
    B(EnergyTapperButton),
    B(EnergyIncrementButton),
    B(ArmsUpgrade),
    B(LegsUpgrade),
    B(ChestUpgrade),
    B(AbsUpgrade),
    B(BackUpgrade),
    B(ShouldersUpgrade),
    B(ExerciseTapper),
    B(LegsUnlock),
    B(ChestUnlock),
    B(AbsUnlock),
    B(BackUnlock),
    B(ShoulderUnlock),
    B(LegsLockButton),
    B(ChestLockButton),
    B(AbsLockButton),
    B(BackLockButton),
    B(ShoulderLockButton),
    B(NoAdsHide),
    B(ShowInterstitial),
    B(MusicButton),
    B(CloseMusic),
    B(OpenCameraMenu),
    B(CloseCameraMenu),
    B(WeekClaim),
    B(WeekClaim5x),
    B(CloseRateUs),
    B(RateUs),
    B(OpenRateUs),
    B(TapperCoolDownRV),
    B(OpenCoolDownStamina),
    B(OpenCoolDownEnergy),
    B(OpenCoolDownSpeed),
    B(OpenCoolDownPower),
    B(CloseCoolDown),
    B(OpenTrainerPopUp),
    B(CloseTrainerPopUp),
    B(RefreshObjectives),
    B(RRVClaim),
    B(RRVDiamond),
    B(RRVNoThanks),
    B(ClosePopularityAddedPopUp),
    B(CloseNonEnoughPopularityPopUp),
    B(PerpetualTapperStamina),
    B(PerpetualTapperSpeed),
    B(PerpetualTapperEnergy),
    B(PerpetualTapperPower),
    B(OpenAccessoriesPopUp),
    B(CloseAccessoriesPopUp),
    B(Diamond6),
    B(WeekButton),
    B(TapperCoolDownDiamonds),
    B(ShowDailyRewardsPopUp),
    B(HideDailyRewardsPopUp),
    B(HideCollectPreviousDayPopUp),
    B(ShowMediationDebugger),
    B(OpenTriviaPanel),
    B(MultiplyTriviaRV),
    B(RejectTriviaMultiplier),
    B(MaxTriviaObtained),
    B(TimeTravelDiamond1),
    B(TimeTravelDiamond2),
    B(TimeTravelDiamond3),
    B(TimeTravelDiamond4),
}};
#undef B

constexpr bool SortedByNumber() {
    for (std::size_t i = 1; i < kEntries.size(); ++i) {
        // Equality fails as well: if two enumerators shared a number, the search could only ever
        // return the first one's name.
        if (kEntries[i - 1].value >= kEntries[i].value) {
            return false;
        }
    }
    return true;
}
// Entries follow the numbers of the enumeration, not the alphabet. With one out of place the
// search could pass over it and ButtonTypeName would return an empty name for a valid button.
static_assert(SortedByNumber(), "the table is searched by number");

// A span needs the values next to each other in memory, and in kEntries the names lie between
// them, so the values are copied out once while compiling.
constexpr std::array<ButtonType, kEntries.size()> MakeValues() {
    std::array<ButtonType, kEntries.size()> values{};
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        values[i] = kEntries[i].value;
    }
    return values;
}
// Lives as long as the program, which keeps the span from AllButtonTypes valid for any caller.
constexpr auto kValues = MakeValues();

}  // namespace

std::string_view ButtonTypeName(ButtonType button) {
    const auto it = std::lower_bound(kEntries.begin(), kEntries.end(), button,
                                     [](const Entry& e, ButtonType b) { return e.value < b; });
    // The search may stop at the next higher number or at the end; both give an empty view. The
    // end is tested first, as it must not be dereferenced.
    return it != kEntries.end() && it->value == button ? it->name : std::string_view{};
}

// The match is exact and minds the case: "Play" gives ButtonType::Play, "play" gives nothing.
// "None" is a valid name and gives ButtonType::None, so callers must tell that apart from an empty
// result. The table is not sorted by name, hence the scan.
std::optional<ButtonType> ButtonTypeFromName(std::string_view name) {
    for (const Entry& e : kEntries) {
        if (e.name == name) {
            return e.value;
        }
    }
    return std::nullopt;
}

// The values ascend by number and begin with None, which a caller that wants only real buttons has
// to skip.
std::span<const ButtonType> AllButtonTypes() {
    return kValues;
}

}  // namespace Dovrak::Engine::Editable

// The pop-ups of the game, by number; the list of open ones is kept in the
// level data and saved nowhere.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Dovrak::Engine::Editable::DataRelated {

// The values from 0 to 40 run without a gap, and PopUpTypeName relies on that: it uses the number
// as an index into its list of names. A value added to this run needs its name at the same
// position in that list. Renaming a value here leaves the text there as it was, so the two have to
// be changed together.
enum class PopUpType : std::int32_t {
    OfflinePopUp = 0,
    Settings = 1,
    RehydrationFill = 2,
    UnlockNewExercise = 3,
    Store = 4,
    TimeTravel = 5,
    TimeTravelFinished = 6,
    TimeTravelTutorialPopUp = 7,
    DehydrationPopUp = 8,
    NotEnoughStamina = 9,
    NotEnoughDiamonds = 10,
    RestorePurchaseSuccess = 11,
    RestorePurchaseFail = 12,
    RemoveAds = 13,
    PurchaseFailed = 14,
    PermanentHydration = 15,
    DiamondsAdded = 16,
    DiamondsAddedDeal = 17,
    LoadingScreen = 18,
    OfflineWeight = 19,
    MuscleTrainingPopUp = 20,
    BodyScoreSection = 21,
    SurePopUp = 22,
    NoAdsAvailablePopUp = 23,
    WeekClaimPopUp = 24,
    TrainerPopUp = 25,
    RateUsPopUp = 26,
    CoolDownPopUp = 27,
    MusicPopUp = 28,
    RRVPopUp = 29,
    PopularityAdded = 30,
    NoEnoughPopularity = 31,
    Accessories = 32,
    ChooseClient = 33,
    AdCompliance = 34,
    DailyRewards = 35,
    CollectPreviousDayReward = 36,
    ServerLoadingFetchScreen = 37,
    TriviaView = 38,
    TriviaWonView = 39,
    // The last number of the unbroken run. A next value of 41 would need a 42nd name and an array
    // size of 42; until then PopUpTypeName would answer with an empty name for it.
    TriviaMaxView = 40,
    // Far above the list: pop-ups added on the side take numbers of their
    // own, so two added at once never share one.
    Statistics = 1000,
};

// The type's name, for logs and tools; empty for a number that names none.
constexpr std::string_view PopUpTypeName(PopUpType type) {
    // Position is the number: Store is 4 and "Store" is the fifth text, kNames[4]. A name inserted
    // or dropped in the middle would shift every later one. The declared size guards one side
    // only: a 42nd text does not compile, but with 40 texts the last element would silently be an
    // empty view.
    constexpr std::array<std::string_view, 41> kNames = {"OfflinePopUp",
                                                         "Settings",
                                                         "RehydrationFill",
                                                         "UnlockNewExercise",
                                                         "Store",
                                                         "TimeTravel",
                                                         "TimeTravelFinished",
                                                         "TimeTravelTutorialPopUp",
                                                         "DehydrationPopUp",
                                                         "NotEnoughStamina",
                                                         "NotEnoughDiamonds",
                                                         "RestorePurchaseSuccess",
                                                         "RestorePurchaseFail",
                                                         "RemoveAds",
                                                         "PurchaseFailed",
                                                         "PermanentHydration",
                                                         "DiamondsAdded",
                                                         "DiamondsAddedDeal",
                                                         "LoadingScreen",
                                                         "OfflineWeight",
                                                         "MuscleTrainingPopUp",
                                                         "BodyScoreSection",
                                                         "SurePopUp",
                                                         "NoAdsAvailablePopUp",
                                                         "WeekClaimPopUp",
                                                         "TrainerPopUp",
                                                         "RateUsPopUp",
                                                         "CoolDownPopUp",
                                                         "MusicPopUp",
                                                         "RRVPopUp",
                                                         "PopularityAdded",
                                                         "NoEnoughPopularity",
                                                         "Accessories",
                                                         "ChooseClient",
                                                         "AdCompliance",
                                                         "DailyRewards",
                                                         "CollectPreviousDayReward",
                                                         "ServerLoadingFetchScreen",
                                                         "TriviaView",
                                                         "TriviaWonView",
                                                         "TriviaMaxView"};
    const auto at = static_cast<std::int32_t>(type);
    // Statistics is 1000, far outside the array, so it is answered before the range check;
    // otherwise it would come out as an empty name.
    if (type == PopUpType::Statistics) {
        return "Statistics";
    }
    // The enum has a fixed underlying type, so it can hold any 32-bit number, for example one cast
    // from stored data. Both ends are therefore checked: -1, 41 and 999 give an empty view, 40
    // gives "TriviaMaxView". The test for negatives must come before the cast to size_t, which
    // would turn -1 into a huge index. The returned view stays valid after kNames is gone, because
    // it points at a string literal.
    return at >= 0 && at < static_cast<std::int32_t>(kNames.size())
               ? kNames[static_cast<std::size_t>(at)]
               : std::string_view{};
}

}  // namespace Dovrak::Engine::Editable::DataRelated

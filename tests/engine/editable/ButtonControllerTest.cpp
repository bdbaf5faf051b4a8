// The button controller: the fixed ButtonType numbers, every row of the
// action table, the pause that drops a press whole, and the notifications it
// answers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/D.hpp"
#include "engine/core/PauseResumeController.hpp"
#include "engine/core/TestGame.hpp"
#include "engine/editable/ButtonController.hpp"
#include "engine/editable/ButtonType.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Editable::ButtonController;
using Dovrak::Engine::Editable::ButtonType;
using Dovrak::Engine::Editable::LevelCommonData;
using Dovrak::IdleGameEngine::IdleCommonData;
using Dovrak::IdleGameEngine::IdleLevel;
using Dovrak::IdleGameEngine::IdleLevelType;
using B = ButtonType;
using P = Brawnex::Scripts::Data::RewardPlacementType;
using RV = Brawnex::Scripts::Data::RVType;
using Strings = std::vector<std::string>;

// ---- The enumeration ----

TEST(ButtonType, NumbersAreFixed) {
    const auto all = Dovrak::Engine::Editable::AllButtonTypes();
    // 174 dense values plus 4 tiers make 178. It is an assertion because the loops below index up
    // to 177.
    ASSERT_EQ(all.size(), 178u);
    // 0 to 173 without a gap, then the four time-travel diamond tiers.
    for (std::size_t i = 0; i < 174; ++i) {
        // In the dense part a value's position equals its number, so the array's order is checked
        // along with the numbers.
        EXPECT_EQ(static_cast<std::int32_t>(all[i]), static_cast<std::int32_t>(i));
    }
    for (std::size_t i = 174; i < 178; ++i) {
        // Position 174 maps to 2000 and position 177 to 2003.
        EXPECT_EQ(static_cast<std::int32_t>(all[i]), static_cast<std::int32_t>(2000 + i - 174));
    }
    // The loops prove which numbers exist but not which name carries which. These samples tie
    // names to numbers and would catch two entries that traded places.
    struct Spot {
        ButtonType button;
        std::int32_t number;
    };
    for (const Spot& s : {Spot{B::None, 0}, Spot{B::PopUpClose, 7}, Spot{B::TreadmillUpgrade, 35},
                          Spot{B::TimeTravelRV, 46}, Spot{B::HydrationFillRV, 47},
                          Spot{B::WatchAdsForMuscleGame, 95}, Spot{B::Shoulder, 111},
                          Spot{B::OpenCoolDownStamina, 144}, Spot{B::MaxTriviaObtained, 173},
                          Spot{B::TimeTravelDiamond1, 2000}, Spot{B::TimeTravelDiamond4, 2003}}) {
        EXPECT_EQ(static_cast<std::int32_t>(s.button), s.number) << ButtonTypeName(s.button);
    }
}

// Going from value to name and back must return the same value, which also means that no two
// buttons can share a name.
TEST(ButtonType, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const ButtonType b : Dovrak::Engine::Editable::AllButtonTypes()) {
        const std::string_view name = ButtonTypeName(b);
        ASSERT_FALSE(name.empty()) << static_cast<int>(b);
        EXPECT_EQ(Dovrak::Engine::Editable::ButtonTypeFromName(name), b) << name;
    }
    EXPECT_EQ(ButtonTypeName(B::StairsClimbingUpgrade), "StairsClimbingUpgrade");
    // 174 and 1999 are the two edges of the gap between the dense part and the tiers; both must
    // have an empty name.
    EXPECT_EQ(ButtonTypeName(static_cast<ButtonType>(174)), "");
    EXPECT_EQ(ButtonTypeName(static_cast<ButtonType>(1999)), "");
    // The refused names are the empty one, a wrong case, a trailing space, an unknown word and a
    // tier one past the last, so the match has to be exact.
    for (const char* bad : {"", "play", "Play ", "NoSuchButton", "TimeTravelDiamond5"}) {
        EXPECT_FALSE(Dovrak::Engine::Editable::ButtonTypeFromName(bad).has_value()) << bad;
    }
}

// ---- The controller in a small scene ----

// What was delivered, with what the level data said about the rewarded video
// at that moment and the param's integers.
struct Delivery {
    std::string name;
    // Copied when the notification goes out, because a test that reads the level data after the
    // press cannot tell whether it was written before or after the send.
    RV rvType;
    P placement;
    // Empty both for a notification without a param and for a param without integers.
    std::vector<std::int32_t> ints;
};

// Builds the data, the pause controller and the button controller, starts them, and then records
// every delivery. The observer keeps a pointer to this object, so a ButtonScene must not be copied
// or moved.
class ButtonScene {
public:
    ButtonScene() {
        auto& data = game.runtime.GetScene()->CreateObject("Data");
        level = &data.AddComponent<LevelCommonData>();
        idle = &data.AddComponent<IdleCommonData>();
        // Linked before activation, so the controllers find the data from their first call on.
        game.app->levelCommonData = level;
        game.app->idleCommonData = idle;
        // One client is enough for the rows that need one, and it makes Client() valid.
        idle->idleLevels.resize(1);
        pause = &game.Add<PauseResumeController>("PauseResumeController");
        buttons = &game.Add<ButtonController>("ButtonController");
        game.Activate();
        // Start-up and the first frame run before the observer is set, so their notifications do
        // not show up in delivered.
        game.runtime.Frame(0.01);
        // An observer is used instead of a recorder because it sees a notification before the ones
        // nested in it. ButtonPressed thus comes ahead of the haptic it causes, while a recorder
        // at the end of the list would log the haptic first.
        game.center->SetDeliveryObserver([this](Notification n, const NotificationParam* p, int) {
            Delivery d{std::string(NotificationName(n)), level->rvType, level->rvPlacementType, {}};
            if (p != nullptr) {
                // Reads the integer list whatever the mode, which works because that list is
                // present even for mode 0.
                d.ints.assign(p->intData.begin(), p->intData.end());
            }
            delivered.push_back(std::move(d));
        });
    }

    // Valid only while idleLevels has an entry; a test that clears the list must not call it.
    IdleLevel& Client() { return idle->idleLevels[0]; }
    Strings Names() const {
        Strings names;
        for (const Delivery& d : delivered) {
            names.push_back(d.name);
        }
        return names;
    }
    // The names after the press's own ButtonPressed and its haptic.
    Strings NamesAfterPress() const {
        const Strings all = Names();
        // The size is checked first, so the two reads stay in range.
        if (all.size() < 2 || all[0] != "ButtonPressed" || all[1] != "HapticImpactHeavy") {
            // ADD_FAILURE marks the test as failed but does not stop it. The full list is then
            // returned, so the caller's comparison prints what was really sent.
            ADD_FAILURE() << "a press starts with ButtonPressed, HapticImpactHeavy";
            return all;
        }
        // For ButtonPressed, HapticImpactHeavy, PlayGame this leaves just PlayGame; a button
        // without an action leaves an empty list.
        return Strings(all.begin() + 2, all.end());
    }
    // Returns a copy of the first match, so it stays usable after delivered is cleared. Later
    // deliveries of the same name are ignored.
    std::optional<Delivery> Find(const std::string& name) const {
        for (const Delivery& d : delivered) {
            if (d.name == name) {
                return d;
            }
        }
        return std::nullopt;
    }

    TestGame game;
    // These pointers refer to components in the game's scene and are valid as long as game is.
    LevelCommonData* level = nullptr;
    IdleCommonData* idle = nullptr;
    PauseResumeController* pause = nullptr;
    ButtonController* buttons = nullptr;
    std::vector<Delivery> delivered;
};

// ---- Every row of the action table ----

struct Video {
    RV rvType = RV::None;
    P placement = P::None;
};

// One button and all that its press may cause. The fields left out default to no video and no
// integers, and the test checks those defaults as well.
struct ActionRow {
    ButtonType button;
    Strings sent;                         // after ButtonPressed and its haptic
    Video video = {};                     // what the level data says when ShowRewardVideo goes out
    std::vector<std::int32_t> ints = {};  // the integers of the row's notification
};

// GoogleTest finds this overload by argument type and prints the button's name in place of the raw
// bytes of the row.
void PrintTo(const ActionRow& row, std::ostream* os) {
    *os << ButtonTypeName(row.button);
}

// One row for each button, in the order of AllButtonTypes; a test below compares the two
// sequences. An empty list means that the press sends ButtonPressed and its haptic but no action.
const ActionRow kActionRows[] = {
    {B::None, {}},
    {B::Play, {"PlayGame"}},
    {B::Pause, {}},
    {B::Settings, {"SettingsOpen"}},
    {B::SoundButtonToggle, {}},
    {B::SFXButtonToggle, {}},
    {B::RestorePurchase, {"RestorePurchase"}},
    {B::PopUpClose, {"ClosePopUp"}},
    {B::Store, {"StoreOpen"}},
    {B::Home, {"HomeButtonPressed"}},
    {B::Coin1, {}},
    {B::Coin2, {}},
    {B::Coin3, {}},
    {B::Coin4, {}},
    {B::Coin5, {}},
    {B::Coin6, {}},
    {B::RemoveAds, {"RemoveAds"}},
    {B::WatchVideoAd, {"ShowRewardVideo"}},
    {B::ChangeLevel, {"ChangeLevel"}},
    {B::ExpandExercise, {"ExpandExercise"}},
    {B::CollapseExercise, {"CollapseExercise"}},
    {B::TreadmillButton, {"TreadmillButtonPressed"}},
    {B::CyclingButton, {"CyclingButtonPressed"}},
    {B::CrossTrainingButton, {"CrossTrainingButtonPressed"}},
    {B::SkippingButton, {"SkippingButtonPressed"}},
    {B::StairClimbingButton, {"StairClimbingButtonPressed"}},
    {B::StartExercise, {"ExerciseStarted"}},
    {B::StopExercise, {"StopExercise"}},
    {B::StaminaTapperButton, {"StaminaTapperTapped"}},
    {B::StaminaIncrementButton, {"StaminaIncrementButtonTapped"}},
    {B::SpinX1, {"x1Pressed"}},
    {B::SpinX2, {"x2Pressed"}},
    {B::SpinX3, {"x3Pressed"}},
    {B::SpinPause, {"SpinPausePressed"}},
    {B::CloseOffline, {"OfflineClosed"}},
    {B::TreadmillUpgrade, {"TreadmillUpdated"}},
    {B::CrossTrainingUpgrade, {"CrossTrainingUpdated"}},
    {B::CyclingUpgrade, {"CyclingUpdated"}},
    {B::SkippingUpgrade, {"SkippingUpdated"}},
    {B::StairsClimbingUpgrade, {"StairClimbingUpdated"}},
    {B::StatsButton, {}},
    {B::SpeedTapperButton, {"SpeedTapperTapped"}},
    {B::OfflineStaminaRV, {"ShowRewardVideo"}, {RV::StaminaOfflineRV, P::OfflineEarning}},
    {B::DiamondsRV, {"ShowRewardVideo"}, {RV::FreeDiamonds, P::FreeDiamonds}},
    {B::Stamina2xRV, {}},
    {B::CaloryBurn2xRV, {}},
    {B::TimeTravelRV, {"ShowRewardVideo"}, {RV::FreeTimeTravel, P::FreeTimeTravel}},
    {B::HydrationFillRV, {"ShowRewardVideo"}, {RV::HydrationFill, P::Dehydration}},  // fat burning
    {B::SettingsClose, {"SettingsClose"}},
    {B::StoreClose, {"StoreClose"}},
    {B::StoreOpenTimeMachine, {"StoreOpenTimeMachine"}},
    {B::DisabledUpgradeButton, {"DisabledUpgradePressed"}},
    {B::HydrationPopUpClose, {"HydrationPopUpClose"}},
    {B::TimeTravelPopUpClose, {"TimeTravelPopUpClose"}},
    {B::ChangeToFemale, {"ChangeToFemale"}},
    {B::ChangeToMale, {"ChangeToMale"}},
    {B::CyclingButtonLock, {"CyclingLockButtonPressed"}},
    {B::CrossTrainingButtonLock, {"CrossTrainingLockButtonPressed"}},
    {B::SkippingButtonLock, {"SkippingLockButtonPressed"}},
    {B::StairClimbingButtonLock, {"StairClimbingLockButtonPressed"}},
    {B::UnlockPopUpClose, {"UnlockPopUpClose"}},
    {B::TimeTravelTutorialPopUpShow, {"SetUpTutorialTimeTravel"}},
    {B::TimeTravelTutorialPopUpHide, {"TimeTravelPopUpHide"}},
    {B::StartTimeTravel, {"TimeTravelStarted"}},
    {B::CloseNotEnoughPopUp, {"NotEnoughPopUpHide"}},
    {B::ShowStaminaAnimation, {"ShowStaminaAnimation"}},
    {B::OfflineDiamonds, {"OfflineDiamondsPressed"}},
    {B::CrossTrainingUnlock, {"CrossTrainingUnlock"}},
    {B::CyclingUnlock, {"CyclingUnlock"}},
    {B::SkippingUnlock, {"SkippingUnlock"}},
    {B::StairClimbingUnlock, {"StairClimbingUnlock"}},
    {B::HideRestoreSuccess, {"RestorePurchaseSuccessHide"}},
    {B::HideRestoreFailed, {"RestoredPurchaseFailedHide"}},
    {B::HideAdRemove, {"AdsRemovedHide"}},
    {B::HidePurchaseFailed, {"PurchaseFailedHide"}},
    {B::HidePerpetualHydration, {"PerpetualHydrationHide"}},
    {B::HideDealPurchased, {"DealPurchasedHide"}},
    {B::HideDiamondAdded, {"DiamondsAddedHide"}},
    {B::ClaimDeal, {"ClaimDealTT"}},
    {B::Diamond1, {"Diamonds1"}},
    {B::Diamond2, {"Diamonds2"}},
    {B::Diamond3, {"Diamonds3"}},
    {B::Diamond4, {"Diamonds4"}},
    {B::Diamond5, {"Diamonds5"}},
    {B::DiamondPack, {"DiamondsPack"}},
    {B::PerpetualHydration, {"PermanentHydration"}},
    {B::NoWeightGainedOffline, {"NoWeightGainedOffline"}},
    {B::HideNoWeightGainedOffline, {"NoWeightGainedHide"}},
    {B::OpenMuscleTrainingPopup, {"MuscleTrainingPopUpShow"}},
    {B::CloseMuscleTrainingPopup, {"MuscleTrainingPopUpHide"}},
    {B::HideDehydrationPopUp, {"HideDehydrationPopUp"}},
    {B::RehydrationByDiamonds, {"RehydrationByDiamonds"}},
    {B::OpenBodyScoreSection, {"OpenBodyScoreSection"}},
    {B::CloseBodyScoreSection, {"CloseBodyScoreSection"}},
    {B::HydrationTapperButton, {"HydrationTapperTapped"}},
    {B::WatchAdsForMuscleGame, {"UnlockMuscleGameAds"}},
    {B::UnlockMuscleGameDiamonds, {"UnlockMuscleGameDiamonds"}},
    {B::UnlockMuscleGameAds, {"UnlockMuscleGameAds"}},
    {B::UnlockMuscleGame, {"UnlockMuscleGame"}},
    {B::CloseSurePopUp, {"CloseSurePopUp"}},
    {B::UnlockMuscleGameByWeight, {"UnlockMuscleGameByWeight"}},
    {B::Arms, {"ArmsButtonPressed"}},
    {B::ArmsLock, {}},
    {B::Legs, {"LegsButtonPressed"}},
    {B::LegsLock, {}},
    {B::Chest, {"ChestButtonPressed"}},
    {B::ChestLock, {}},
    {B::Abs, {"AbsButtonPressed"}},
    {B::AbsLock, {}},
    {B::Back, {"BackButtonPressed"}},
    {B::BackLock, {}},
    {B::Shoulder, {"ShoulderButtonPressed"}},
    {B::ShoulderLock, {}},
    {B::EnergyTapperButton, {"EnergyTapperTapped"}},
    {B::EnergyIncrementButton, {"EnergyIncrementButtonTapped"}},
    {B::ArmsUpgrade, {"ArmsUpdated"}},
    {B::LegsUpgrade, {"LegsUpdated"}},
    {B::ChestUpgrade, {"ChestUpdated"}},
    {B::AbsUpgrade, {"AbsUpdated"}},
    {B::BackUpgrade, {"BackUpdated"}},
    {B::ShouldersUpgrade, {"ShoulderUpdated"}},
    {B::ExerciseTapper, {"ExerciseTapperTapped"}},
    {B::LegsUnlock, {"LegsUnlocked"}},
    {B::ChestUnlock, {"ChestUnlocked"}},
    {B::AbsUnlock, {"AbsUnlocked"}},
    {B::BackUnlock, {"BackUnlocked"}},
    {B::ShoulderUnlock, {"ShoulderUnlocked"}},
    {B::LegsLockButton, {"LegsLockButtonPressed"}},
    {B::ChestLockButton, {"ChestLockButtonPressed"}},
    {B::AbsLockButton, {"AbsLockButtonPressed"}},
    {B::BackLockButton, {"BackLockButtonPressed"}},
    {B::ShoulderLockButton, {"ShoulderLockButtonPressed"}},
    {B::NoAdsHide, {"NoAdsHide"}},
    {B::ShowInterstitial, {"AttemptToShowInterstitial"}},
    {B::MusicButton, {"OpenMusicPopUp"}},
    {B::CloseMusic, {"CloseMusicPopUp"}},
    {B::OpenCameraMenu, {}},
    {B::CloseCameraMenu, {}},
    {B::WeekClaim, {"WeekClaimedView"}},
    {B::WeekClaim5x, {"ShowRewardVideo"}, {RV::ClaimWeekRV, P::ClaimWeek5x}},
    {B::CloseRateUs, {"RateUsHide"}},
    {B::RateUs, {"RateUsClicked"}},
    {B::OpenRateUs, {"RateUsShow"}},
    {B::TapperCoolDownRV, {"ShowRewardVideo"}, {RV::TapperCoolDown, P::TapperCoolDown}},
    {B::OpenCoolDownStamina, {"TapperCoolDownPrepare"}, {}, {2}},
    {B::OpenCoolDownEnergy, {"TapperCoolDownPrepare"}, {}, {3}},
    {B::OpenCoolDownSpeed, {"TapperCoolDownPrepare"}, {}, {1}},
    {B::OpenCoolDownPower, {"TapperCoolDownPrepare"}, {}, {4}},
    {B::CloseCoolDown, {"CloseCoolDown"}},
    {B::OpenTrainerPopUp, {"OpenTrainerPopUp"}},
    {B::CloseTrainerPopUp, {"CloseTrainerPopUp"}},
    {B::RefreshObjectives, {"ShowRewardVideo"}, {RV::RefreshObjectives, P::RefreshObjectives}},
    {B::RRVClaim, {"ShowRewardVideo"}, {RV::ClaimRRV, P::ClaimRRV}},
    {B::RRVDiamond, {"RRVClaimDiamond"}},
    {B::RRVNoThanks, {"RRVClosePopUp"}},
    {B::ClosePopularityAddedPopUp, {"PopularityAddedHide"}},
    {B::CloseNonEnoughPopularityPopUp, {"NotEnoughPopularityHide"}},
    {B::PerpetualTapperStamina, {"PerpetualBuyStamina"}},
    {B::PerpetualTapperSpeed, {"PerpetualBuySpeed"}},
    {B::PerpetualTapperEnergy, {"PerpetualBuyEnergy"}},
    {B::PerpetualTapperPower, {"PerpetualBuyPower"}},
    {B::OpenAccessoriesPopUp, {"OpenAccessoriesPopUp"}},
    {B::CloseAccessoriesPopUp, {"CloseAccessoriesPopUp"}},
    {B::Diamond6, {"Diamonds6"}},
    {B::WeekButton, {"WeekUpgradePressed"}},
    {B::TapperCoolDownDiamonds, {"TapperDiamondClicked"}},
    {B::ShowDailyRewardsPopUp, {"ShowDailyRewardsPopUp"}},
    {B::HideDailyRewardsPopUp, {"HideDailyRewardsPopUp"}},
    {B::HideCollectPreviousDayPopUp, {"HideCollectPreviousDayPopUp"}},
    {B::ShowMediationDebugger, {"ShowMediationDebugger"}},
    {B::OpenTriviaPanel, {"ShowTriviaQuestion"}},
    {B::MultiplyTriviaRV, {"ShowRewardVideo"}, {RV::MultiplyTriviaVideo, P::TriviaRewardVideo}},
    {B::RejectTriviaMultiplier, {"RewardTriviaRejected"}},
    {B::MaxTriviaObtained, {"MaxTriviaObtained"}},
    {B::TimeTravelDiamond1, {"TimeTravelDiamond1"}},
    {B::TimeTravelDiamond2, {"TimeTravelDiamond2"}},
    {B::TimeTravelDiamond3, {"TimeTravelDiamond3"}},
    {B::TimeTravelDiamond4, {"TimeTravelDiamond4"}},
};

class ButtonActionTable : public ::testing::TestWithParam<ActionRow> {};

// Every row gets a fresh scene, so what one button writes to the level data cannot leak into the
// next row.
TEST_P(ButtonActionTable, PressSendsButtonPressedThenTheRowsNotifications) {
    const ActionRow& row = GetParam();
    ButtonScene scene;
    // PopUpClose and Home send nothing during the tutorial, so their rows hold only once it is
    // over.
    scene.level->SetIsTutorialOver(true);
    // Drops anything the setter above may have delivered, since the press must come first in the
    // list.
    scene.delivered.clear();

    scene.buttons->OnButtonPressed(row.button);

    EXPECT_EQ(scene.NamesAfterPress(), row.sent);
    // Nothing but the rewarded-video rows touches what a video is for.
    EXPECT_EQ(scene.level->rvType, row.video.rvType);
    // Rows without a video expect None here, which is also how a fresh scene starts, so a stray
    // write by a plain button fails.
    EXPECT_EQ(scene.level->rvPlacementType, row.video.placement);
    if (row.video.rvType != RV::None) {
        // The snapshot taken at the send proves the order. The two checks above would pass even if
        // the values were written after ShowRewardVideo went out.
        const auto show = scene.Find("ShowRewardVideo");
        ASSERT_TRUE(show.has_value());
        EXPECT_EQ(show->rvType, row.video.rvType) << "written before ShowRewardVideo";
        EXPECT_EQ(show->placement, row.video.placement) << "written before ShowRewardVideo";
    }
    // For a button without an action the last delivery is the haptic, which is not the row's own,
    // so there is nothing to compare.
    if (!row.sent.empty()) {
        // The row's notification is the last one delivered. For OpenCoolDownStamina it is
        // TapperCoolDownPrepare with the single integer 2.
        EXPECT_EQ(scene.delivered.back().ints, row.ints);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryButton, ButtonActionTable, ::testing::ValuesIn(kActionRows),
                         [](const ::testing::TestParamInfo<ActionRow>& row) {
                             // GoogleTest needs unique, non-empty names made of letters, digits or
                             // underscores, and the button names serve as such.
                             return std::string(ButtonTypeName(row.param.button));
                         });

TEST(ButtonController, TheTableCoversEveryButtonOnce) {
    std::vector<ButtonType> listed;
    for (const ActionRow& row : kActionRows) {
        listed.push_back(row.button);
    }
    const auto all = Dovrak::Engine::Editable::AllButtonTypes();
    // Compares whole sequences, so a missing, repeated or misplaced row fails. A new button
    // therefore needs its row at the matching place.
    EXPECT_EQ(listed, std::vector<ButtonType>(all.begin(), all.end()));
}

// ---- Rows that depend on the state ----

TEST(ButtonController, PopUpCloseAndHomeWaitForTheEndOfTheTutorial) {
    for (const auto& [button, notification] :
         {std::pair{B::PopUpClose, "ClosePopUp"}, std::pair{B::Home, "HomeButtonPressed"}}) {
        ButtonScene scene;
        scene.level->SetIsTutorialOver(false);
        scene.delivered.clear();
        scene.buttons->OnButtonPressed(button);
        // The press itself still counts during the tutorial: ButtonPressed and the haptic go out,
        // and only the action is held back.
        EXPECT_EQ(scene.Names(), (Strings{"ButtonPressed", "HapticImpactHeavy"}));

        scene.level->SetIsTutorialOver(true);
        scene.delivered.clear();
        scene.buttons->OnButtonPressed(button);
        // The same scene is used again, so the flag alone decides; the press made earlier is not
        // made up for later.
        EXPECT_EQ(scene.NamesAfterPress(), Strings{notification});
    }
}

TEST(ButtonController, HydrationVideoIsPlacedByTheMode) {
    for (const auto& [mode, placement] :
         {std::pair{IdleLevelType::FatBurning, P::Dehydration},
          std::pair{IdleLevelType::MuscleBuilding, P::EnergyExhausted}}) {
        ButtonScene scene;
        // The action table covers this button in the default mode only, so both modes are set
        // explicitly here.
        scene.Client().mode = mode;
        scene.buttons->OnButtonPressed(B::HydrationFillRV);
        const auto show = scene.Find("ShowRewardVideo");
        ASSERT_TRUE(show.has_value());
        EXPECT_EQ(show->rvType, RV::HydrationFill);
        EXPECT_EQ(show->placement, placement);
    }
}

TEST(ButtonController, TimeTravelVideoOffersTheProductionOfTheModeForTheVideosSeconds) {
    struct Row {
        IdleLevelType mode;
        double expected;
    };
    for (const Row& r : {Row{IdleLevelType::FatBurning, 5.0 * 120},
                         Row{IdleLevelType::MuscleBuilding, 7.0 * 120}}) {
        ButtonScene scene;
        scene.Client().mode = r.mode;
        // The two rates differ so that reading the wrong one shows. Over 120 seconds fat burning
        // must offer 5 * 120 = 600 and muscle building 7 * 120 = 840.
        scene.Client().unitPerSecond = Dovrak::IdleGameEngine::IdleCurrency(5.0);
        scene.Client().energyUnitPerSecond = Dovrak::IdleGameEngine::IdleCurrency(7.0);
        scene.level->videott = 120;
        scene.buttons->OnButtonPressed(B::TimeTravelRV);
        EXPECT_DOUBLE_EQ(static_cast<double>(scene.level->currentEarningFromTT), r.expected);
        // The video's length is copied to currenttt along with the earning.
        EXPECT_FLOAT_EQ(scene.level->currenttt, 120.0f);
        EXPECT_EQ(scene.NamesAfterPress(), Strings{"ShowRewardVideo"});
    }
}

TEST(ButtonController, VideosThatNeedAClientDoNotStartWithoutOne) {
    for (const ButtonType button : {B::TimeTravelRV, B::HydrationFillRV}) {
        ButtonScene scene;
        // Removes the only client, so the mode and the production rates have nowhere to come from.
        scene.idle->idleLevels.clear();
        // A value the press would not produce by itself; finding 3 afterwards shows that the row
        // stopped before writing anything.
        scene.level->currenttt = 3;
        scene.buttons->OnButtonPressed(button);
        EXPECT_EQ(scene.Names(), (Strings{"ButtonPressed", "HapticImpactHeavy"}))
            << ButtonTypeName(button);
        EXPECT_EQ(scene.level->rvType, RV::None);
        EXPECT_FLOAT_EQ(scene.level->currenttt, 3.0f);
    }
}

TEST(ButtonController, RowsThatReadTheLevelDataDoNothingWithoutIt) {
    // A bare TestGame sets neither level data nor idle data on the hub, unlike ButtonScene.
    TestGame game;
    auto& buttons = game.Add<ButtonController>("ButtonController");
    game.Activate();
    Strings names;
    game.center->SetDeliveryObserver([&names](Notification n, const NotificationParam*, int) {
        names.emplace_back(NotificationName(n));
    });
    // The three buttons read the level data for different ends: the tutorial flag, the video
    // fields and the time travel values.
    for (const ButtonType button : {B::PopUpClose, B::DiamondsRV, B::TimeTravelRV}) {
        names.clear();
        buttons.OnButtonPressed(button);
        EXPECT_EQ(names, (Strings{"ButtonPressed", "HapticImpactHeavy"})) << ButtonTypeName(button);
    }
    names.clear();
    buttons.OnButtonPressed(B::Play);  // a plain row needs no data
    EXPECT_EQ(names, (Strings{"ButtonPressed", "HapticImpactHeavy", "PlayGame"}));
}

// ---- Pause and the notifications the controller answers ----

TEST(ButtonController, APausedGameDropsThePressWhole) {
    ButtonScene scene;
    std::vector<std::string> debug;
    // SetSink returns the sink it replaces. It is put back before the checks, because this one
    // refers to the local debug vector and must not outlive it.
    auto previous =
        Dovrak::Utilities::D::SetSink([&debug](Dovrak::Utilities::DebugLevel, std::string_view m,
                                               std::string_view) { debug.emplace_back(m); });
    scene.pause->Pause();
    // Pausing announces itself, so that notification is cleared before the presses.
    scene.delivered.clear();

    scene.buttons->OnButtonPressed(B::DiamondsRV);
    // A tapper notification and PressedButton are the indirect ways to press. Together with the
    // direct call above they make three attempts, all of which must be dropped.
    scene.game.app->Notify(Notification::StaminaTapped);
    Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::intData);
    param.intData.Add(static_cast<std::int32_t>(B::TreadmillUpgrade));
    scene.game.app->Notify(Notification::PressedButton, &param);
    Dovrak::Utilities::D::SetSink(std::move(previous));

    // Only the two notifications sent from outside: no ButtonPressed, no haptic, no video.
    EXPECT_EQ(scene.Names(), (Strings{"StaminaTapped", "PressedButton"}));
    EXPECT_EQ(scene.level->rvType, RV::None);
    // One message for each of the three attempts. Builds without debug logging write none, so the
    // check is compiled only where it can hold.
    if constexpr (Dovrak::Utilities::kDebugLogEnabled) {
        EXPECT_EQ(debug, (Strings{"App is paused", "App is paused", "App is paused"}));
    }

    scene.pause->Resume();
    scene.delivered.clear();
    // The same button works again after the resume. A single ShowRewardVideo shows that the
    // dropped press was not kept and replayed.
    scene.buttons->OnButtonPressed(B::DiamondsRV);
    EXPECT_EQ(scene.NamesAfterPress(), Strings{"ShowRewardVideo"});
}

// Nothing calls OnButtonPressed here, so the haptic must be the controller's answer to the
// notification. A press gets its haptic the same way, through the ButtonPressed it sends.
TEST(ButtonController, ButtonPressedFromAnySenderVibrates) {
    ButtonScene scene;
    scene.game.app->Notify(Notification::ButtonPressed);
    EXPECT_EQ(scene.Names(), (Strings{"ButtonPressed", "HapticImpactHeavy"}));
}

TEST(ButtonController, PressedButtonPressesTheTypeInItsFirstInteger) {
    ButtonScene scene;
    Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::intData);
    param.intData.Add(static_cast<std::int32_t>(B::TreadmillUpgrade));
    scene.game.app->Notify(Notification::PressedButton, &param);
    // PressedButton is the outer delivery and is seen first. The press happens inside it, so the
    // other three follow in their usual order.
    EXPECT_EQ(scene.Names(),
              (Strings{"PressedButton", "ButtonPressed", "HapticImpactHeavy", "TreadmillUpdated"}));

    // Without a type there is nothing to press; the bus carries on.
    scene.delivered.clear();
    // Two ways to lack a type: no param at all, and a param whose integer list is empty. Neither
    // may lead to a press, and the second send shows that the bus still delivers after the first.
    scene.game.app->Notify(Notification::PressedButton);
    Dovrak::Engine::Core::NotificationParam empty(Dovrak::Engine::Core::Mode::intData);
    scene.game.app->Notify(Notification::PressedButton, &empty);
    EXPECT_EQ(scene.Names(), (Strings{"PressedButton", "PressedButton"}));
}

// The press is made while the received notification is being delivered, so that one comes first
// and the full sequence of a press follows.
TEST(ButtonController, TapperNotificationsPressTheirTapper) {
    struct Row {
        Notification received;
        const char* sent;
    };
    for (const Row& r : {Row{Notification::StaminaTapped, "StaminaTapperTapped"},
                         Row{Notification::SpeedTapped, "SpeedTapperTapped"},
                         Row{Notification::PowerTapped, "SpeedTapperTapped"},
                         Row{Notification::EnergyTapped, "EnergyTapperTapped"}}) {
        ButtonScene scene;
        scene.game.app->Notify(r.received);
        EXPECT_EQ(scene.Names(), (Strings{std::string(NotificationName(r.received)),
                                          "ButtonPressed", "HapticImpactHeavy", r.sent}));
    }
}

TEST(ButtonController, OpenPopUpCarriesTheTypeAsItsFirstInteger) {
    ButtonScene scene;
    scene.buttons->OpenPopUp(12);
    // Opening a pop-up is not a press, so neither ButtonPressed nor the haptic may appear. The
    // assertion also guards the read of the first delivery.
    ASSERT_EQ(scene.Names(), Strings{"OpenPopUp"});
    EXPECT_EQ(scene.delivered[0].ints, (std::vector<std::int32_t>{12}));
}

}  // namespace

// The live state of the game: owner of the save record, whose persisted
// values it exposes as properties (every write marks the data changed and
// announces it), store of the designers' tuning values, and blackboard of
// run-time state shared by the controllers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/editable/CommonData.hpp"
#include "engine/editable/LevelTuningFields.hpp"
#include "engine/editable/LogicData.hpp"
#include "engine/editable/PopUpType.hpp"
#include "engine/editable/RatingPopUpData.hpp"
#include "game/data/AccessoryEnums.hpp"
#include "game/data/InAppPurchaseData.hpp"
#include "game/data/OfflineWeightInfo.hpp"
#include "game/data/QuoteData.hpp"
#include "game/data/RRV.hpp"
#include "game/data/RewardEnums.hpp"
#include "game/data/SaveGame.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/services/PurchaseRecord.hpp"

namespace Dovrak::Engine::Editable {

namespace Data = Brawnex::Scripts::Data;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using LogicDataList = std::vector<LogicData>;
using MusicList = std::vector<Data::Music>;

class LevelCommonData : public CommonData {
public:
    LevelCommonData() { type = DataType::LevelData; }

    // ---- Persisted values, through the live save record ----
    // One property per P entry of BRAWNEX_SAVE_GAME_FIELDS: `Name()` reads it
    // (small values by copy, the others by reference); `SetName(v)` stores the
    // value, marks the data changed and sends DataChanged, even when the value
    // is the one already stored.
    template <class T>
    using PropertyRead = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
#define BRAWNEX_SAVE_PROPERTY(Type, name, Accessor, Default)        \
    PropertyRead<decltype(Data::SaveGame::name)> Accessor() const { \
        return game.name;                                           \
    }                                                               \
    void Set##Accessor(decltype(Data::SaveGame::name) value) {      \
        game.name = std::move(value);                               \
        DataChanged();                                              \
    }
#define BRAWNEX_SAVE_NO_PROPERTY(Type, name, Default)
    BRAWNEX_SAVE_GAME_FIELDS(BRAWNEX_SAVE_PROPERTY, BRAWNEX_SAVE_NO_PROPERTY)
#undef BRAWNEX_SAVE_NO_PROPERTY
#undef BRAWNEX_SAVE_PROPERTY

    // Sets isDataChanged and sends DataChanged.
    void DataChanged();
    // A new record with the defaults of a new game.
    void SetDefault();
    // Makes `saveGame` the live record and hands its lists to the live data components.
    void LoadData(Data::SaveGame saveGame);
    // Attaches the live lists to the live record and returns it, ready to write.
    const Data::SaveGame& GetCurrentData();
    // The same pair as JSON text (idle levels whole; no day rewards).
    std::string GetDataInString();
    void SetData(const std::string& text);
    // Unfulfilled when the type is not in the list.
    LogicStatus GetLogicStatus(LogicType logicType) const;
    // Nothing once the player has rated, or when no prompt matches the count shown.
    const RatingPopUpData* GetRatingData() const;
    RatingPopUpData* GetRatingData() {
        return const_cast<RatingPopUpData*>(std::as_const(*this).GetRatingData());
    }
    void SetCurrentVersion() {}

    // The live record, for tools and tests that inspect a save.
    const Data::SaveGame& Record() const {
        return game;
    }

    // ---- Fields: scene data (tuning), declared once in LevelTuningFields.hpp ----
#define BRAWNEX_TUNING_MEMBER(Type, name, Default) Type name = Default;
    BRAWNEX_LEVEL_TUNING_FIELDS(BRAWNEX_TUNING_MEMBER)
#undef BRAWNEX_TUNING_MEMBER

    // ---- Fields: remote configuration and run-time state ----
    // The save on disk could not be read at boot: what happened, for the screens to tell.
    bool wasSaveLost = false;
    std::string saveLossReason;
    // What the player is told about the save (set aside, restored from the
    // backup, not written); the count goes up with every new notice to show.
    std::string saveNotice;
    std::uint32_t saveNoticeCount = 0;
    // The save was lost and the backup was loaded instead; when that backup was last played.
    bool wasSaveRestoredFromBackup = false;
    std::string restoredSaveDate;

    // Link to the save record and run-time flags
    std::int32_t lastDateTimeSeconds = 0;    // not used
    bool isLoaded = false;                   // the save record has been loaded or created; not read
    IdleCurrency unitsFoundInTapThisSecond;  // reset to zero for a new game; not used otherwise
    float currentMultiplier =
        0;  // set from `currentMultiplierDefault` for a new game; not used otherwise
    bool isDataChanged = false;  // some persistent value changed since the last save

    // Defaults of a new game
    bool turnOnMusic = false;  // not used
    bool turnOnSfx = false;    // not used

    // Versions
    bool isMuscleGameIntegrated =
        false;  // set by version migration once muscle building exists in the save; not read

    // Offline progress
    IdleCurrency
        staminaOffline;  // the stamina credited for the last absence (shown on the offline pop-up)
    IdleCurrency stamina150;  // extra stamina of the 150 % offline option (half the credit)
    IdleCurrency stamina200;  // extra stamina of the 200 % offline option (once more the credit)
    float actualWeightGained = 0;          // weight gained while away, last computed
    bool isWeightAffectedOffline = false;  // the last absence changed the weight
    std::int32_t lastDehydration = 0;      // dehydration before the absence
    std::int32_t currentDehydration = 0;   // dehydration after the absence
    bool canEvaluateOfflineTimer = false;  // the offline timer may evaluate the absence now

    // Rewarded videos
    bool isAppBackFromRewardAd = false;  // the application resumed from showing a rewarded video
    Data::RVType rvType =
        Data::RVType::None;  // what the rewarded video being shown pays for (`RVType`)
    Data::RewardPlacementType rvPlacementType =
        Data::RewardPlacementType::None;  // where the rewarded video was requested
                                          // (`RewardPlacementType`)
    bool isAdRewarded = false;            // the rewarded video finished with a reward

    // Time travel
    float currenttt = 0;                // seconds of the time travel under way
    IdleCurrency currentEarningFromTT;  // earnings of the time travel under way
    IdleCurrency currentTTDiamondCost;  // diamond price of the time travel offered

    // Diamond prices and grants
    IdleCurrency diamondsToBeAdded;  // diamonds shown by the next diamonds-added pop-up

    // Exercise unlock prices
    // The unlock price of an exercise that is locked by default; null for any other.
    const IdleCurrency* UnlockCost(IdleGameEngine::IdleUnitType unitType) const;

    // Pop-ups
    std::vector<DataRelated::PopUpType> popUps;  // the pop-ups open now
    bool timeMachinePopup = false;  // the store was opened from the time-machine pop-up
    Data::MuscleGameUnlockType muscleGameUnlockType =
        Data::MuscleGameUnlockType::Diamonds;  // how muscle building is unlocked
                                               // (`MuscleGameUnlockType`)
    float currentTapValue = 0;                 // current tap value of the rep bar
    float currentFillAmount = 0;               // current fill of the rep bar (0 to 1)
    float fillAmountPerTap = 0;                // rep-bar fill gained per tap
    bool isRepComplete = false;                // the current rep is complete

    // Store products
    std::vector<Data::IapValueInfo> iaps;    // not used
    Data::InAppPurchaseData currentProduct;  // copy of the store product being bought
    Platform::PurchaseRecord args;           // the store's record of the last completed purchase

    // Hydration and recovery
    IdleCurrency hydrationCurrency;  // price of a hydration drink (fat burning), computed from the
                                     // stamina table
    IdleCurrency muscleRecoveryCurrency;  // price of a recovery drink (muscle building), computed
                                          // from the energy table
    bool enableHydration = false;         // hydration is active

    // Training weeks
    std::int32_t secondsToSnoozeWeek = 0;  // not used
    float fractionOfWeekPerSecond =
        0;  // share of a week gained per second; computed as 1 / `secondsPerWeek`
    IdleCurrency weekEarning1x;   // reward of the completed week, computed when the week fills
    IdleCurrency weekEarning5x;   // reward of the completed week claimed with a rewarded video
    bool isClockRunning = false;  // the week clock runs
    bool isWeekStopped = false;   // the week is stopped
    bool isWeekRunning = false;   // a week is under way

    // Session
    std::int32_t secondsInSession = 0;  // seconds played in this session
    bool isSessionSet = false;          // the session counter has started

    // Tapper cool-down
    Idle::TapperType coolDownTapper =
        Idle::TapperType::None;  // tapper shown in the cool-down pop-up

    // Music trial
    Data::MusicType trialMusic = Data::MusicType::None;         // track being tried
    Data::MusicType lastSelectedMusic = Data::MusicType::None;  // track selected before the trial
    Data::MusicType acquireMusicAfterVideo =
        Data::MusicType::None;   // track granted after the rewarded video
    bool isTryingMusic = false;  // a track is being tried

    // Floating rewarded-video offers
    Data::RRVType currentRRV =
        Data::RRVType::None;  // current floating rewarded-video offer (`RRVType`)
    Data::RRVType nextRRV = Data::RRVType::None;  // next floating offer
    std::int32_t currentRRVValue = 0;             // value of the current floating offer
    bool isRRVOn = false;                         // a claimed floating boost is running
    std::int32_t rrvIntervalSeconds = 0;   // wait before the next floating offer, as last drawn
    std::int32_t currentRRVWaitTimer = 0;  // seconds waited for the next floating offer
    std::int32_t currentRRVTimer = 0;      // seconds left of the running floating boost
    bool isWaitRRVTimeRunning = false;     // the wait for the next floating offer runs
    Data::RRV currentRRVValues;            // record of the current floating offer (`RRV`)
    bool isRRVClicked = false;             // the floating offer was tapped
    bool disableRRV = false;               // floating offers are off

    // Objectives
    std::int32_t objectiveClaimIndex = 0;  // objective being claimed
    std::int32_t rewardAmount = 0;         // reward of the objective being claimed
    IdleCurrency popularityToBeAdded;      // popularity shown by the next popularity-added pop-up

    // Interstitials
    std::int32_t currentSecondGapOnLaunch =
        0;  // seconds left of the gap after launch before the first interstitial
    std::int32_t currentSecondsRunningForFS = 0;  // seconds left until the next interstitial is due
    std::int32_t currentCoolDownAfterRVSeconds =
        0;                                  // seconds left of the cool-down after a rewarded video
    std::int32_t currentSnoozeSeconds = 0;  // seconds left of the current interstitial snooze
    bool isButtonPressedAfterFSClose =
        false;  // a button was pressed since the last interstitial closed
    bool isButtonPressedAfterFSSet = false;  // a delayed interstitial request is pending
    bool isFSReadyToShow = false;            // an interstitial may be shown

    // Ad compliance
    float currentComplianceSecond = 0;  // seconds the ad-compliance screen has been shown
    bool isComplianceShowing = false;   // the ad-compliance screen is shown
    bool showGDPR = false;              // not used

    // Daily rewards
    std::int32_t currentRewardDay = 0;      // current daily-reward day
    std::int32_t lastClaimedRewardDay = 0;  // last daily-reward day claimed
    std::int32_t claimRewardDay = 0;        // daily-reward day being claimed
    bool isRewardViewToBeShown = false;     // the daily-rewards pop-up is due
    bool isRewardTimerOn = false;           // a daily-reward boost timer runs
    std::int32_t currentRewardTimer = 0;    // seconds left of the reward boost
    std::int32_t currentRewardValue = 0;    // value of the reward being claimed; not read
    Data::RewardType rewardType =
        Data::RewardType::None;      // type of the reward being claimed (`RewardType`)
    bool isUnlimitedTapper = false;  // tappers are unlimited (daily-reward boost)
    // 1 unless a daily-reward boost runs (0 would stop all production).
    std::int32_t xStaminaEnergy = 1;  // stamina and energy multiplier of the reward boost
    std::int32_t xSpeedPower = 1;     // speed and power multiplier of the reward boost

    // Accessories
    Data::AccessoriesType
        currentRelevantAccessory{};  // accessory that the current rewarded video is for

    // Tutorial and exercise order
    bool isMatching = false;  // the exercise order view matches the order

    // Trivia
    IdleCurrency
        triviaReward;  // reward of a correct trivia answer, computed when a question is offered
    std::int32_t triviaIndex = 0;      // index of the current trivia question
    float currentTriviaTime = 0;       // seconds left of that countdown
    bool isTriviaNotAnswered = false;  // cleared when a question is answered; not read otherwise
    bool isTriviaSet = false;          // the trivia questions are ready

private:
    Data::SaveGame game;
};

// The scene-data (tuning) fields, for loading them from the assets.
// The scene-data (tuning) fields, for loading them from the assets.
constexpr auto TuningFieldsOf(const LevelCommonData*) {
    using Core::JsonField;
    using L = LevelCommonData;
    // One single-field tuple per entry, so that every entry ends in a comma.
#define BRAWNEX_TUNING_FIELD(Type, name, Default) std::make_tuple(JsonField(#name, &L::name)),
    return std::tuple_cat(BRAWNEX_LEVEL_TUNING_FIELDS(BRAWNEX_TUNING_FIELD) std::tuple<>());
#undef BRAWNEX_TUNING_FIELD
}

}  // namespace Dovrak::Engine::Editable

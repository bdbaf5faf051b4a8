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
    void SetCurrentVersion() {}

    // The live record, for tools and tests that inspect a save.
    const Data::SaveGame& Record() const {
        return game;
    }

    // ---- Fields: scene data (tuning), remote configuration and run-time state ----
    // The save on disk could not be read at boot: what happened, for the screens to tell.
    bool wasSaveLost = false;
    std::string saveLossReason;
    // What the player is told about the save (set aside, restored from the
    // backup, not written); the count goes up with every new notice to show.
    std::string saveNotice;
    std::uint32_t saveNoticeCount = 0;
    // Seconds of real play between saves (0: only on the way to the background and after a
    // lasting gain); the most a crash or a kill can lose.
    std::int32_t autosaveSeconds = 30;
    // The save was lost and the backup was loaded instead; when that backup was last played.
    bool wasSaveRestoredFromBackup = false;
    std::string restoredSaveDate;
    // Address of the trivia sheet that a new game starts with.
    std::string defaultTriviaUrl;

    // Link to the save record and run-time flags
    std::int32_t lastDateTimeSeconds = 0;    // not used
    bool isLoaded = false;                   // the save record has been loaded or created; not read
    IdleCurrency unitsFoundInTapThisSecond;  // reset to zero for a new game; not used otherwise
    float currentMultiplier =
        0;  // set from `currentMultiplierDefault` for a new game; not used otherwise
    bool isDataChanged = false;  // some persistent value changed since the last save

    // Defaults of a new game
    std::int32_t currentLevelDefault = 0;  // `currentLevel` of a new game
    bool isSfxOnDefault = false;           // sound-effects setting of a new game
    bool isMusicOnDefault = false;         // music setting of a new game
    bool isVibrationOnDefault = false;     // vibration setting of a new game
    IdleCurrency diamondsDefault;          // diamond balance of a new game
    bool isTutorialOverDefault = false;    // `isTutorialOver` of a new game
    bool isAdsInactiveDefault = false;     // `adsInactive` of a new game
    float currentMultiplierDefault = 0;    // value given to `currentMultiplier` for a new game
    IdleCurrency defaultPopularity;        // popularity given by version migration
    IdleCurrency defaultHydrationPrice;    // starting price of a hydration refill
    IdleCurrency defaultPopularityPriceForClients;  // popularity price of the locked clients, given
                                                    // by version migration
    std::int32_t firstAdLevel = 0;                  // `lastAdLevel` of a new game
    bool turnOnMusic = false;                       // not used
    bool turnOnSfx = false;                         // not used

    // Spinner
    std::int32_t x1Spin = 0;  // multiplier given to the spinner for the x1 choice
    std::int32_t x2Spin = 0;  // multiplier given to the spinner for the x2 choice
    std::int32_t x3Spin = 0;  // multiplier given to the spinner for the x3 choice

    // Versions
    bool isMuscleGameIntegrated =
        false;  // set by version migration once muscle building exists in the save; not read
    std::string version;  // the version of this build, compared with the saved `version`

    // Offline progress
    std::int32_t minimumOfflineSeconds = 0;     // shortest absence that yields offline progress
    float maximumOfflineSeconds = 0;            // longest absence counted for offline progress
    float maximumOfflineStaminaPercentage = 0;  // cap of offline stamina, as a share
    IdleCurrency offlineDiamondCost;            // diamond price of the offline-earnings multiplier
    IdleCurrency
        staminaOffline;  // the stamina credited for the last absence (shown on the offline pop-up)
    IdleCurrency stamina150;  // extra stamina of the 150 % offline option (half the credit)
    IdleCurrency stamina200;  // extra stamina of the 200 % offline option (once more the credit)
    std::vector<Data::OfflineWeightInfo>
        offlineWeightInfo;         // bands of weight gained while away (`OfflineWeightInfo`)
    float actualWeightGained = 0;  // weight gained while away, last computed
    bool isWeightAffectedOffline = false;       // the last absence changed the weight
    float dehydrationGainPerMinuteOffline = 0;  // dehydration added per minute away
    std::int32_t lastDehydration = 0;           // dehydration before the absence
    std::int32_t currentDehydration = 0;        // dehydration after the absence
    bool canEvaluateOfflineTimer = false;       // the offline timer may evaluate the absence now

    // Hydration levels
    float dehydrationDecayPerSecond = 0;   // hydration lost per second
    float dehydrationLevelWarning = 0;     // hydration level below which the warning look is shown
    float dehydrationLevelDanger = 0;      // hydration level below which the danger look is shown
    float dehydrationLevelDangerPump = 0;  // hydration level used for the pulsing danger indicator

    // Exercise speed
    float tapToSpeedMultiplier = 0;             // speed factor of a tap on an exercise
    std::int32_t numberOfFramesForSpeedUp = 0;  // number of frames of the speed-up after a tap
    float speedMultiplierCardio = 0;            // animation speed factor of cardio exercises
    float speedMultiplierMuscle = 0;            // animation speed factor of muscle exercises
    float speedCardioMax = 0;                   // largest animation speed of cardio exercises
    float speedMuscleMax = 0;                   // largest animation speed of muscle exercises

    // Rewarded videos
    bool isAppBackFromRewardAd = false;  // the application resumed from showing a rewarded video
    Data::RVType rvType =
        Data::RVType::None;  // what the rewarded video being shown pays for (`RVType`)
    Data::RewardPlacementType rvPlacementType =
        Data::RewardPlacementType::None;  // where the rewarded video was requested
                                          // (`RewardPlacementType`)
    bool isAdRewarded = false;            // the rewarded video finished with a reward

    // Quotes
    float quoteStayTime = 0;    // seconds a motivational quote stays on screen
    Data::QuoteData quoteData;  // the quotes to show

    // Time travel
    float ttShowTime = 0;               // seconds the time-travel view stays
    float videott = 0;                  // seconds of time travel granted by the rewarded video
    float tt1 = 0;                      // seconds of time travel of diamond tier 1
    IdleCurrency tt1Cost;               // diamond price of tier 1
    float tt2 = 0;                      // seconds of time travel of diamond tier 2
    IdleCurrency tt2Cost;               // diamond price of tier 2
    float tt3 = 0;                      // seconds of time travel of diamond tier 3
    IdleCurrency tt3Cost;               // diamond price of tier 3
    float tt4 = 0;                      // seconds of time travel of diamond tier 4
    IdleCurrency tt4Cost;               // diamond price of tier 4
    float dealtt = 0;                   // seconds of time travel of the special deal
    float currenttt = 0;                // seconds of the time travel under way
    IdleCurrency currentEarningFromTT;  // earnings of the time travel under way
    IdleCurrency currentTTDiamondCost;  // diamond price of the time travel offered

    // Diamond prices and grants
    IdleCurrency rehydrationDiamondCurrency;  // diamond price of a full rehydration
    IdleCurrency diamond1;                    // diamonds granted by the store product d1
    IdleCurrency diamond2;                    // diamonds granted by the store product d2
    IdleCurrency diamond3;                    // diamonds granted by the store product d3
    IdleCurrency diamond4;                    // diamonds granted by the store product d4
    IdleCurrency diamond5;                    // diamonds granted by the store product d5
    IdleCurrency diamond6;                    // diamonds granted by the store product d6
    IdleCurrency diamondPack;                 // diamonds granted by the diamond-pack product
    IdleCurrency diamondFree;                 // diamonds given by the free diamonds video
    IdleCurrency diamondsToBeAdded;           // diamonds shown by the next diamonds-added pop-up

    // Exercise unlock prices
    IdleCurrency crossTrainingCost;  // price to unlock cross training
    IdleCurrency cyclingCost;        // price to unlock cycling
    IdleCurrency skippingCost;       // price to unlock skipping
    IdleCurrency stairClimbingCost;  // price to unlock stair climbing
    IdleCurrency legsCost;           // price to unlock legs
    IdleCurrency chestCost;          // price to unlock chest
    IdleCurrency absCost;            // price to unlock abs
    IdleCurrency backCost;           // price to unlock back
    IdleCurrency shoulderCost;       // price to unlock shoulders
    // The unlock price of an exercise that is locked by default; null for any other.
    const IdleCurrency* UnlockCost(IdleGameEngine::IdleUnitType unitType) const;

    // Pop-ups
    std::vector<DataRelated::PopUpType> popUps;  // the pop-ups open now
    bool timeMachinePopup = false;         // the store was opened from the time-machine pop-up
    IdleCurrency diamondsForMuscleGame;    // diamond price to unlock muscle building
    std::int32_t videosForMuscleGame = 0;  // rewarded videos needed to unlock muscle building
    Data::MuscleGameUnlockType muscleGameUnlockType =
        Data::MuscleGameUnlockType::Diamonds;  // how muscle building is unlocked
                                               // (`MuscleGameUnlockType`)
    float fillAmountDecrease = 0;     // rep-bar fill lost per step while the player does not tap
    float addMuscleWeightPerTap = 0;  // muscle gained per tap
    float addMuscleWeightPerRep = 0;  // muscle gained per completed rep
    float currentTapValue = 0;        // current tap value of the rep bar
    float currentFillAmount = 0;      // current fill of the rep bar (0 to 1)
    float fillAmountPerTap = 0;       // rep-bar fill gained per tap
    bool isRepComplete = false;       // the current rep is complete

    // Cheat panel
    IdleCurrency cheatDiamonds;        // diamonds added by the cheat panel
    IdleCurrency cheatStamina;         // stamina added by the cheat panel
    IdleCurrency cheatEnergy;          // energy added by the cheat panel
    std::int32_t cheatPopularity = 0;  // popularity added by the cheat panel
    std::int32_t cheatTimer = 0;       // press time that opens the cheat panel

    // Store products
    Data::InAppPurchaseData d1;         // store product data of diamonds pack 1 (`d1`); copied into
                                        // `currentProduct` when it is bought
    Data::InAppPurchaseData d2;         // store product data of diamonds pack 2 (`d2`); copied into
                                        // `currentProduct` when it is bought
    Data::InAppPurchaseData d3;         // store product data of diamonds pack 3 (`d3`); copied into
                                        // `currentProduct` when it is bought
    Data::InAppPurchaseData d4;         // store product data of diamonds pack 4 (`d4`); copied into
                                        // `currentProduct` when it is bought
    Data::InAppPurchaseData d5;         // store product data of diamonds pack 5 (`d5`); copied into
                                        // `currentProduct` when it is bought
    Data::InAppPurchaseData d6;         // store product data of diamonds pack 6 (`d6`); copied into
                                        // `currentProduct` when it is bought
    Data::InAppPurchaseData removeAds;  // store product data of the remove-ads product; copied into
                                        // `currentProduct` when it is bought
    Data::InAppPurchaseData dPack;      // store product data of the diamond pack; copied into
                                        // `currentProduct` when it is bought
    Data::InAppPurchaseData pHydration;   // store product data of permanent hydration; copied into
                                          // `currentProduct` when it is bought
    Data::InAppPurchaseData pWeightGain;  // store product data of no weight gain; copied into
                                          // `currentProduct` when it is bought
    Data::InAppPurchaseData ptStamina;    // store product data of the permanent stamina tapper;
                                          // copied into `currentProduct` when it is bought
    Data::InAppPurchaseData ptSpeed;   // store product data of the permanent speed tapper; copied
                                       // into `currentProduct` when it is bought
    Data::InAppPurchaseData ptEnergy;  // store product data of the permanent energy tapper; copied
                                       // into `currentProduct` when it is bought
    Data::InAppPurchaseData ptPower;   // store product data of the permanent power tapper; copied
                                       // into `currentProduct` when it is bought
    std::vector<Data::IapValueInfo> iaps;    // not used
    Data::InAppPurchaseData currentProduct;  // copy of the store product being bought
    Data::PurchaseEventArgs args;            // the store event of the purchase being processed

    // Hydration and recovery
    IdleCurrency hydrationCurrency;  // price of a hydration drink (fat burning), computed from the
                                     // stamina table
    IdleCurrency muscleRecoveryCurrency;  // price of a recovery drink (muscle building), computed
                                          // from the energy table
    bool enableHydration = false;         // hydration is active
    float hydrationTapperIncrement = 0;   // hydration added per tap on the hydration tapper
    float percentageOfCurrency = 0;  // percent of the current unit upgrade cost that a drink costs

    // Tappers
    std::int32_t maxTaps = 0;      // taps a tapper holds
    std::int32_t midTapLimit = 0;  // tap count of the tapper's middle stage
    float partialTapStart =
        0;  // share of `maxTaps` used as the partial-refill threshold of a tapper
    float incrementOfTapPerSecond = 0;     // taps refilled per second below `midTapLimit`
    float incrementOfTapPerSecondMid = 0;  // taps refilled per second from `midTapLimit` up
    float secondsToRefill = 0;             // seconds to refill a tapper

    // Training weeks
    std::int32_t secondsPerWeek = 0;             // seconds of play that make one training week
    std::int32_t secondsToSnoozeWeek = 0;        // not used
    std::int32_t secondsToCalculateEarning = 0;  // half of `secondsPerWeek`; not read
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
        Idle::TapperType::None;       // tapper shown in the cool-down pop-up
    IdleCurrency tapperDiamondValue;  // diamond price of ending a tapper cool-down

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
    std::int32_t rrvIntervalSeconds1 = 0;  // lower bound of the random wait between floating offers
    std::int32_t rrvIntervalSeconds2 =
        0;  // upper bound (inclusive) of the random wait between floating offers
    std::int32_t rrvIntervalSecondsFixed =
        0;  // fixed wait between floating offers when at least 1 (replaces the random wait)
    std::int32_t rrvIntervalSeconds = 0;   // wait before the next floating offer, as last drawn
    float moveTime = 0;                    // seconds a floating offer takes to cross the screen
    std::int32_t currentRRVWaitTimer = 0;  // seconds waited for the next floating offer
    std::int32_t currentRRVTimer = 0;      // seconds left of the running floating boost
    bool isWaitRRVTimeRunning = false;     // the wait for the next floating offer runs
    Data::RRV currentRRVValues;            // record of the current floating offer (`RRV`)
    bool isRRVClicked = false;             // the floating offer was tapped
    bool disableRRV = false;               // floating offers are off

    // Objectives
    std::int32_t objectiveTotalSeconds = 0;  // seconds until the objectives refresh
    Platform::Vector2Int
        diamondRewardMinMax;  // inclusive range of the random diamond reward of an objective
    Platform::Vector2Int
        popularityRewardMinMax;  // inclusive range of the random popularity reward of an objective
    std::int32_t objectiveClaimIndex = 0;  // objective being claimed
    std::int32_t rewardAmount = 0;         // reward of the objective being claimed
    IdleCurrency popularityToBeAdded;      // popularity shown by the next popularity-added pop-up

    // Rating prompt
    std::vector<RatingPopUpData>
        ratingPopUpData;  // the rating prompts with their goals (`RatingPopUpData`)
    float waitBeforeShowingRatingPop = 0;  // seconds before the rating prompt is shown
    float snoozeRating = 0;                // seconds before the rating prompt may return

    // Interstitials
    std::int32_t currentSecondGapOnLaunch =
        0;  // seconds left of the gap after launch before the first interstitial
    std::int32_t maxGapOnLaunchSeconds = 0;  // seconds after launch before the first interstitial
    std::int32_t currentSecondsRunningForFS = 0;  // seconds left until the next interstitial is due
    std::int32_t maxFSSeconds = 0;                // seconds between interstitials
    std::int32_t currentCoolDownAfterRVSeconds =
        0;  // seconds left of the cool-down after a rewarded video
    std::int32_t maxCoolDownAfterRVSeconds =
        0;                                  // seconds after a rewarded video without interstitials
    std::int32_t currentSnoozeSeconds = 0;  // seconds left of the current interstitial snooze
    std::int32_t maxSnoozeSeconds = 0;      // length of the interstitial snooze
    float fsFinalWait =
        0;  // seconds between the button press that triggers an interstitial and the request
    bool isButtonPressedAfterFSClose =
        false;  // a button was pressed since the last interstitial closed
    bool isButtonPressedAfterFSSet = false;  // a delayed interstitial request is pending
    bool isFSReadyToShow = false;            // an interstitial may be shown

    // Ad compliance
    float currentComplianceSecond = 0;  // seconds the ad-compliance screen has been shown
    bool isComplianceShowing = false;   // the ad-compliance screen is shown
    float secondsToWaitBeforeComplianceRemoval =
        0;                  // seconds before the ad-compliance screen closes
    bool showGDPR = false;  // not used

    // Daily rewards
    std::int32_t completeSecondsForOneRewardDay = 0;  // seconds of one daily-reward day
    std::int32_t rewardClaimDiamondValue = 0;         // diamond price of claiming a missed reward
    std::int32_t currentRewardDay = 0;                // current daily-reward day
    std::int32_t lastClaimedRewardDay = 0;            // last daily-reward day claimed
    std::int32_t claimRewardDay = 0;                  // daily-reward day being claimed
    bool isRewardViewToBeShown = false;               // the daily-rewards pop-up is due
    bool isRewardTimerOn = false;                     // a daily-reward boost timer runs
    std::int32_t currentRewardTimer = 0;              // seconds left of the reward boost
    std::int32_t currentRewardValue = 0;              // value of the reward being claimed; not read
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
    bool disableSequentialTutorials = false;  // sequential tutorials are skipped
    bool isMatching = false;                  // the exercise order view matches the order
    std::vector<Idle::IdleUnitType> cardioExerciseOrder;  // order of the cardio exercises
    std::vector<Idle::IdleUnitType> muscleExerciseOrder;  // order of the muscle exercises

    // Trivia
    std::int32_t secondsForTriviaReward =
        0;  // the trivia reward equals this many seconds of production
    IdleCurrency
        triviaReward;  // reward of a correct trivia answer, computed when a question is offered
    std::int32_t triviaMultiplier = 0;  // multiplier of the trivia reward
    std::int32_t triviaIndex = 0;       // index of the current trivia question
    std::int32_t maxTriviaTime = 0;  // seconds of the countdown before a trivia question is offered
    float currentTriviaTime = 0;     // seconds left of that countdown
    bool isTriviaNotAnswered = false;  // cleared when a question is answered; not read otherwise
    std::string triviaDataString;  // an inline question list read only by a loader that no part of
                                   // the game calls
    bool isTriviaSet = false;      // the trivia questions are ready
    bool isTriviaOn = false;       // trivia is switched on

private:
    Data::SaveGame game;
};

// The scene-data (tuning) fields, for loading them from the assets.
constexpr auto TuningFieldsOf(const LevelCommonData*) {
    using Core::JsonField;
    using L = LevelCommonData;
    return std::make_tuple(
        JsonField("defaultTriviaUrl", &L::defaultTriviaUrl),
        JsonField("currentLevelDefault", &L::currentLevelDefault),
        JsonField("isSfxOnDefault", &L::isSfxOnDefault),
        JsonField("isMusicOnDefault", &L::isMusicOnDefault),
        JsonField("isVibrationOnDefault", &L::isVibrationOnDefault),
        JsonField("diamondsDefault", &L::diamondsDefault),
        JsonField("isTutorialOverDefault", &L::isTutorialOverDefault),
        JsonField("isAdsInactiveDefault", &L::isAdsInactiveDefault),
        JsonField("currentMultiplierDefault", &L::currentMultiplierDefault),
        JsonField("defaultPopularity", &L::defaultPopularity),
        JsonField("defaultHydrationPrice", &L::defaultHydrationPrice),
        JsonField("defaultPopularityPriceForClients", &L::defaultPopularityPriceForClients),
        JsonField("firstAdLevel", &L::firstAdLevel), JsonField("x1Spin", &L::x1Spin),
        JsonField("x2Spin", &L::x2Spin), JsonField("x3Spin", &L::x3Spin),
        JsonField("version", &L::version),
        JsonField("minimumOfflineSeconds", &L::minimumOfflineSeconds),
        JsonField("maximumOfflineSeconds", &L::maximumOfflineSeconds),
        JsonField("maximumOfflineStaminaPercentage", &L::maximumOfflineStaminaPercentage),
        JsonField("offlineDiamondCost", &L::offlineDiamondCost),
        JsonField("offlineWeightInfo", &L::offlineWeightInfo),
        JsonField("dehydrationGainPerMinuteOffline", &L::dehydrationGainPerMinuteOffline),
        JsonField("dehydrationDecayPerSecond", &L::dehydrationDecayPerSecond),
        JsonField("dehydrationLevelWarning", &L::dehydrationLevelWarning),
        JsonField("dehydrationLevelDanger", &L::dehydrationLevelDanger),
        JsonField("dehydrationLevelDangerPump", &L::dehydrationLevelDangerPump),
        JsonField("tapToSpeedMultiplier", &L::tapToSpeedMultiplier),
        JsonField("numberOfFramesForSpeedUp", &L::numberOfFramesForSpeedUp),
        JsonField("speedMultiplierCardio", &L::speedMultiplierCardio),
        JsonField("speedMultiplierMuscle", &L::speedMultiplierMuscle),
        JsonField("speedCardioMax", &L::speedCardioMax),
        JsonField("speedMuscleMax", &L::speedMuscleMax),
        JsonField("quoteStayTime", &L::quoteStayTime), JsonField("quoteData", &L::quoteData),
        JsonField("ttShowTime", &L::ttShowTime), JsonField("videott", &L::videott),
        JsonField("tt1", &L::tt1), JsonField("tt1Cost", &L::tt1Cost), JsonField("tt2", &L::tt2),
        JsonField("tt2Cost", &L::tt2Cost), JsonField("tt3", &L::tt3),
        JsonField("tt3Cost", &L::tt3Cost), JsonField("tt4", &L::tt4),
        JsonField("tt4Cost", &L::tt4Cost), JsonField("dealtt", &L::dealtt),
        JsonField("rehydrationDiamondCurrency", &L::rehydrationDiamondCurrency),
        JsonField("diamond1", &L::diamond1), JsonField("diamond2", &L::diamond2),
        JsonField("diamond3", &L::diamond3), JsonField("diamond4", &L::diamond4),
        JsonField("diamond5", &L::diamond5), JsonField("diamond6", &L::diamond6),
        JsonField("diamondPack", &L::diamondPack), JsonField("diamondFree", &L::diamondFree),
        JsonField("crossTrainingCost", &L::crossTrainingCost),
        JsonField("cyclingCost", &L::cyclingCost), JsonField("skippingCost", &L::skippingCost),
        JsonField("stairClimbingCost", &L::stairClimbingCost), JsonField("legsCost", &L::legsCost),
        JsonField("chestCost", &L::chestCost), JsonField("absCost", &L::absCost),
        JsonField("backCost", &L::backCost), JsonField("shoulderCost", &L::shoulderCost),
        JsonField("diamondsForMuscleGame", &L::diamondsForMuscleGame),
        JsonField("videosForMuscleGame", &L::videosForMuscleGame),
        JsonField("fillAmountDecrease", &L::fillAmountDecrease),
        JsonField("addMuscleWeightPerTap", &L::addMuscleWeightPerTap),
        JsonField("addMuscleWeightPerRep", &L::addMuscleWeightPerRep),
        JsonField("cheatDiamonds", &L::cheatDiamonds), JsonField("cheatStamina", &L::cheatStamina),
        JsonField("cheatEnergy", &L::cheatEnergy),
        JsonField("cheatPopularity", &L::cheatPopularity), JsonField("cheatTimer", &L::cheatTimer),
        JsonField("d1", &L::d1), JsonField("d2", &L::d2), JsonField("d3", &L::d3),
        JsonField("d4", &L::d4), JsonField("d5", &L::d5), JsonField("d6", &L::d6),
        JsonField("removeAds", &L::removeAds), JsonField("dPack", &L::dPack),
        JsonField("pHydration", &L::pHydration), JsonField("pWeightGain", &L::pWeightGain),
        JsonField("ptStamina", &L::ptStamina), JsonField("ptSpeed", &L::ptSpeed),
        JsonField("ptEnergy", &L::ptEnergy), JsonField("ptPower", &L::ptPower),
        JsonField("hydrationTapperIncrement", &L::hydrationTapperIncrement),
        JsonField("percentageOfCurrency", &L::percentageOfCurrency),
        JsonField("maxTaps", &L::maxTaps), JsonField("midTapLimit", &L::midTapLimit),
        JsonField("partialTapStart", &L::partialTapStart),
        JsonField("incrementOfTapPerSecond", &L::incrementOfTapPerSecond),
        JsonField("incrementOfTapPerSecondMid", &L::incrementOfTapPerSecondMid),
        JsonField("secondsToRefill", &L::secondsToRefill),
        JsonField("autosaveSeconds", &L::autosaveSeconds),
        JsonField("secondsPerWeek", &L::secondsPerWeek),
        JsonField("secondsToCalculateEarning", &L::secondsToCalculateEarning),
        JsonField("tapperDiamondValue", &L::tapperDiamondValue),
        JsonField("rrvIntervalSeconds1", &L::rrvIntervalSeconds1),
        JsonField("rrvIntervalSeconds2", &L::rrvIntervalSeconds2),
        JsonField("rrvIntervalSecondsFixed", &L::rrvIntervalSecondsFixed),
        JsonField("moveTime", &L::moveTime),
        JsonField("objectiveTotalSeconds", &L::objectiveTotalSeconds),
        JsonField("diamondRewardMinMax", &L::diamondRewardMinMax),
        JsonField("popularityRewardMinMax", &L::popularityRewardMinMax),
        JsonField("ratingPopUpData", &L::ratingPopUpData),
        JsonField("waitBeforeShowingRatingPop", &L::waitBeforeShowingRatingPop),
        JsonField("snoozeRating", &L::snoozeRating),
        JsonField("maxGapOnLaunchSeconds", &L::maxGapOnLaunchSeconds),
        JsonField("maxFSSeconds", &L::maxFSSeconds),
        JsonField("maxCoolDownAfterRVSeconds", &L::maxCoolDownAfterRVSeconds),
        JsonField("maxSnoozeSeconds", &L::maxSnoozeSeconds),
        JsonField("fsFinalWait", &L::fsFinalWait),
        JsonField("secondsToWaitBeforeComplianceRemoval", &L::secondsToWaitBeforeComplianceRemoval),
        JsonField("completeSecondsForOneRewardDay", &L::completeSecondsForOneRewardDay),
        JsonField("rewardClaimDiamondValue", &L::rewardClaimDiamondValue),
        JsonField("disableSequentialTutorials", &L::disableSequentialTutorials),
        JsonField("cardioExerciseOrder", &L::cardioExerciseOrder),
        JsonField("muscleExerciseOrder", &L::muscleExerciseOrder),
        JsonField("secondsForTriviaReward", &L::secondsForTriviaReward),
        JsonField("triviaMultiplier", &L::triviaMultiplier),
        JsonField("maxTriviaTime", &L::maxTriviaTime),
        JsonField("triviaDataString", &L::triviaDataString),
        JsonField("isTriviaOn", &L::isTriviaOn));
}

}  // namespace Dovrak::Engine::Editable

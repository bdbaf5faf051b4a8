// The designers' tuning values of the level data, read from
// tuning/level_common.json: T(type, name, default), the key in the file being
// the name. Expanded in LevelCommonData into its members and into the field
// list the loader reads, so a new tuning value is one line here.
#pragma once

// clang-format off
#define BRAWNEX_LEVEL_TUNING_FIELDS(T)                                                             \
    /* address of the trivia sheet that a new game starts with */                                  \
    T(std::string, defaultTriviaUrl, {})                                                           \
    /* `currentLevel` of a new game */                                                             \
    T(std::int32_t, currentLevelDefault, 0)                                                        \
    /* sound-effects setting of a new game */                                                      \
    T(bool, isSfxOnDefault, false)                                                                 \
    /* music setting of a new game */                                                              \
    T(bool, isMusicOnDefault, false)                                                               \
    /* vibration setting of a new game */                                                          \
    T(bool, isVibrationOnDefault, false)                                                           \
    /* diamond balance of a new game */                                                            \
    T(IdleCurrency, diamondsDefault, {})                                                           \
    /* `isTutorialOver` of a new game */                                                           \
    T(bool, isTutorialOverDefault, false)                                                          \
    /* `adsInactive` of a new game */                                                              \
    T(bool, isAdsInactiveDefault, false)                                                           \
    /* value given to `currentMultiplier` for a new game */                                        \
    T(float, currentMultiplierDefault, 0)                                                          \
    /* popularity given by version migration */                                                    \
    T(IdleCurrency, defaultPopularity, {})                                                         \
    /* starting price of a hydration refill */                                                     \
    T(IdleCurrency, defaultHydrationPrice, {})                                                     \
    /* popularity price of the locked clients, given by version migration */                       \
    T(IdleCurrency, defaultPopularityPriceForClients, {})                                          \
    /* `lastAdLevel` of a new game */                                                              \
    T(std::int32_t, firstAdLevel, 0)                                                               \
    /* multiplier given to the spinner for the x1 choice */                                        \
    T(std::int32_t, x1Spin, 0)                                                                     \
    /* multiplier given to the spinner for the x2 choice */                                        \
    T(std::int32_t, x2Spin, 0)                                                                     \
    /* multiplier given to the spinner for the x3 choice */                                        \
    T(std::int32_t, x3Spin, 0)                                                                     \
    /* the version of this build, compared with the saved `version` */                             \
    T(std::string, version, {})                                                                    \
    /* shortest absence that yields offline progress */                                            \
    T(std::int32_t, minimumOfflineSeconds, 0)                                                      \
    /* longest absence counted for offline progress */                                             \
    T(float, maximumOfflineSeconds, 0)                                                             \
    /* cap of offline stamina, as a share */                                                       \
    T(float, maximumOfflineStaminaPercentage, 0)                                                   \
    /* diamond price of the offline-earnings multiplier */                                         \
    T(IdleCurrency, offlineDiamondCost, {})                                                        \
    /* bands of weight gained while away (`OfflineWeightInfo`) */                                  \
    T(std::vector<Data::OfflineWeightInfo>, offlineWeightInfo, {})                                 \
    /* dehydration added per minute away */                                                        \
    T(float, dehydrationGainPerMinuteOffline, 0)                                                   \
    /* hydration lost per second */                                                                \
    T(float, dehydrationDecayPerSecond, 0)                                                         \
    /* hydration level below which the warning look is shown */                                    \
    T(float, dehydrationLevelWarning, 0)                                                           \
    /* hydration level below which the danger look is shown */                                     \
    T(float, dehydrationLevelDanger, 0)                                                            \
    /* hydration level used for the pulsing danger indicator */                                    \
    T(float, dehydrationLevelDangerPump, 0)                                                        \
    /* speed factor of a tap on an exercise */                                                     \
    T(float, tapToSpeedMultiplier, 0)                                                              \
    /* number of frames of the speed-up after a tap */                                             \
    T(std::int32_t, numberOfFramesForSpeedUp, 0)                                                   \
    /* animation speed factor of cardio exercises */                                               \
    T(float, speedMultiplierCardio, 0)                                                             \
    /* animation speed factor of muscle exercises */                                               \
    T(float, speedMultiplierMuscle, 0)                                                             \
    /* largest animation speed of cardio exercises */                                              \
    T(float, speedCardioMax, 0)                                                                    \
    /* largest animation speed of muscle exercises */                                              \
    T(float, speedMuscleMax, 0)                                                                    \
    /* seconds a motivational quote stays on screen */                                             \
    T(float, quoteStayTime, 0)                                                                     \
    /* the quotes to show */                                                                       \
    T(Data::QuoteData, quoteData, {})                                                              \
    /* seconds the time-travel view stays */                                                       \
    T(float, ttShowTime, 0)                                                                        \
    /* seconds of time travel granted by the rewarded video */                                     \
    T(float, videott, 0)                                                                           \
    /* seconds of time travel of diamond tier 1 */                                                 \
    T(float, tt1, 0)                                                                               \
    /* diamond price of tier 1 */                                                                  \
    T(IdleCurrency, tt1Cost, {})                                                                   \
    /* seconds of time travel of diamond tier 2 */                                                 \
    T(float, tt2, 0)                                                                               \
    /* diamond price of tier 2 */                                                                  \
    T(IdleCurrency, tt2Cost, {})                                                                   \
    /* seconds of time travel of diamond tier 3 */                                                 \
    T(float, tt3, 0)                                                                               \
    /* diamond price of tier 3 */                                                                  \
    T(IdleCurrency, tt3Cost, {})                                                                   \
    /* seconds of time travel of diamond tier 4 */                                                 \
    T(float, tt4, 0)                                                                               \
    /* diamond price of tier 4 */                                                                  \
    T(IdleCurrency, tt4Cost, {})                                                                   \
    /* seconds of time travel of the special deal */                                               \
    T(float, dealtt, 0)                                                                            \
    /* diamond price of a full rehydration */                                                      \
    T(IdleCurrency, rehydrationDiamondCurrency, {})                                                \
    /* diamonds granted by the store product d1 */                                                 \
    T(IdleCurrency, diamond1, {})                                                                  \
    /* diamonds granted by the store product d2 */                                                 \
    T(IdleCurrency, diamond2, {})                                                                  \
    /* diamonds granted by the store product d3 */                                                 \
    T(IdleCurrency, diamond3, {})                                                                  \
    /* diamonds granted by the store product d4 */                                                 \
    T(IdleCurrency, diamond4, {})                                                                  \
    /* diamonds granted by the store product d5 */                                                 \
    T(IdleCurrency, diamond5, {})                                                                  \
    /* diamonds granted by the store product d6 */                                                 \
    T(IdleCurrency, diamond6, {})                                                                  \
    /* diamonds granted by the diamond-pack product */                                             \
    T(IdleCurrency, diamondPack, {})                                                               \
    /* diamonds given by the free diamonds video */                                                \
    T(IdleCurrency, diamondFree, {})                                                               \
    /* price to unlock cross training */                                                           \
    T(IdleCurrency, crossTrainingCost, {})                                                         \
    /* price to unlock cycling */                                                                  \
    T(IdleCurrency, cyclingCost, {})                                                               \
    /* price to unlock skipping */                                                                 \
    T(IdleCurrency, skippingCost, {})                                                              \
    /* price to unlock stair climbing */                                                           \
    T(IdleCurrency, stairClimbingCost, {})                                                         \
    /* price to unlock legs */                                                                     \
    T(IdleCurrency, legsCost, {})                                                                  \
    /* price to unlock chest */                                                                    \
    T(IdleCurrency, chestCost, {})                                                                 \
    /* price to unlock abs */                                                                      \
    T(IdleCurrency, absCost, {})                                                                   \
    /* price to unlock back */                                                                     \
    T(IdleCurrency, backCost, {})                                                                  \
    /* price to unlock shoulders */                                                                \
    T(IdleCurrency, shoulderCost, {})                                                              \
    /* diamond price to unlock muscle building */                                                  \
    T(IdleCurrency, diamondsForMuscleGame, {})                                                     \
    /* rewarded videos needed to unlock muscle building */                                         \
    T(std::int32_t, videosForMuscleGame, 0)                                                        \
    /* rep-bar fill lost per step while the player does not tap */                                 \
    T(float, fillAmountDecrease, 0)                                                                \
    /* muscle gained per tap */                                                                    \
    T(float, addMuscleWeightPerTap, 0)                                                             \
    /* muscle gained per completed rep */                                                          \
    T(float, addMuscleWeightPerRep, 0)                                                             \
    /* diamonds added by the cheat panel */                                                        \
    T(IdleCurrency, cheatDiamonds, {})                                                             \
    /* stamina added by the cheat panel */                                                         \
    T(IdleCurrency, cheatStamina, {})                                                              \
    /* energy added by the cheat panel */                                                          \
    T(IdleCurrency, cheatEnergy, {})                                                               \
    /* popularity added by the cheat panel */                                                      \
    T(std::int32_t, cheatPopularity, 0)                                                            \
    /* press time that opens the cheat panel */                                                    \
    T(std::int32_t, cheatTimer, 0)                                                                 \
    /* store product data of diamonds pack 1 (`d1`); copied into `currentProduct` when it is */    \
    /* bought */                                                                                   \
    T(Data::InAppPurchaseData, d1, {})                                                             \
    /* store product data of diamonds pack 2 (`d2`); copied into `currentProduct` when it is */    \
    /* bought */                                                                                   \
    T(Data::InAppPurchaseData, d2, {})                                                             \
    /* store product data of diamonds pack 3 (`d3`); copied into `currentProduct` when it is */    \
    /* bought */                                                                                   \
    T(Data::InAppPurchaseData, d3, {})                                                             \
    /* store product data of diamonds pack 4 (`d4`); copied into `currentProduct` when it is */    \
    /* bought */                                                                                   \
    T(Data::InAppPurchaseData, d4, {})                                                             \
    /* store product data of diamonds pack 5 (`d5`); copied into `currentProduct` when it is */    \
    /* bought */                                                                                   \
    T(Data::InAppPurchaseData, d5, {})                                                             \
    /* store product data of diamonds pack 6 (`d6`); copied into `currentProduct` when it is */    \
    /* bought */                                                                                   \
    T(Data::InAppPurchaseData, d6, {})                                                             \
    /* store product data of the remove-ads product; copied into `currentProduct` when it is */    \
    /* bought */                                                                                   \
    T(Data::InAppPurchaseData, removeAds, {})                                                      \
    /* store product data of the diamond pack; copied into `currentProduct` when it is */          \
    /* bought */                                                                                   \
    T(Data::InAppPurchaseData, dPack, {})                                                          \
    /* store product data of permanent hydration; copied into `currentProduct` when it is */       \
    /* bought */                                                                                   \
    T(Data::InAppPurchaseData, pHydration, {})                                                     \
    /* store product data of no weight gain; copied into `currentProduct` when it is bought */     \
    T(Data::InAppPurchaseData, pWeightGain, {})                                                    \
    /* store product data of the permanent stamina tapper; copied into `currentProduct` when */    \
    /* it is bought */                                                                             \
    T(Data::InAppPurchaseData, ptStamina, {})                                                      \
    /* store product data of the permanent speed tapper; copied into `currentProduct` when */      \
    /* it is bought */                                                                             \
    T(Data::InAppPurchaseData, ptSpeed, {})                                                        \
    /* store product data of the permanent energy tapper; copied into `currentProduct` when */     \
    /* it is bought */                                                                             \
    T(Data::InAppPurchaseData, ptEnergy, {})                                                       \
    /* store product data of the permanent power tapper; copied into `currentProduct` when */      \
    /* it is bought */                                                                             \
    T(Data::InAppPurchaseData, ptPower, {})                                                        \
    /* hydration added per tap on the hydration tapper */                                          \
    T(float, hydrationTapperIncrement, 0)                                                          \
    /* percent of the current unit upgrade cost that a drink costs */                              \
    T(float, percentageOfCurrency, 0)                                                              \
    /* taps a tapper holds */                                                                      \
    T(std::int32_t, maxTaps, 0)                                                                    \
    /* tap count of the tapper's middle stage */                                                   \
    T(std::int32_t, midTapLimit, 0)                                                                \
    /* share of `maxTaps` used as the partial-refill threshold of a tapper */                      \
    T(float, partialTapStart, 0)                                                                   \
    /* taps refilled per second below `midTapLimit` */                                             \
    T(float, incrementOfTapPerSecond, 0)                                                           \
    /* taps refilled per second from `midTapLimit` up */                                           \
    T(float, incrementOfTapPerSecondMid, 0)                                                        \
    /* seconds to refill a tapper */                                                               \
    T(float, secondsToRefill, 0)                                                                   \
    /* seconds of real play between saves (0: only on the way to the background and after a */     \
    /* lasting gain); the most a crash or a kill can lose */                                       \
    T(std::int32_t, autosaveSeconds, 30)                                                           \
    /* seconds of play that make one training week */                                              \
    T(std::int32_t, secondsPerWeek, 0)                                                             \
    /* half of `secondsPerWeek`; not read */                                                       \
    T(std::int32_t, secondsToCalculateEarning, 0)                                                  \
    /* diamond price of ending a tapper cool-down */                                               \
    T(IdleCurrency, tapperDiamondValue, {})                                                        \
    /* lower bound of the random wait between floating offers */                                   \
    T(std::int32_t, rrvIntervalSeconds1, 0)                                                        \
    /* upper bound (inclusive) of the random wait between floating offers */                       \
    T(std::int32_t, rrvIntervalSeconds2, 0)                                                        \
    /* fixed wait between floating offers when at least 1 (replaces the random wait) */            \
    T(std::int32_t, rrvIntervalSecondsFixed, 0)                                                    \
    /* seconds a floating offer takes to cross the screen */                                       \
    T(float, moveTime, 0)                                                                          \
    /* seconds until the objectives refresh */                                                     \
    T(std::int32_t, objectiveTotalSeconds, 0)                                                      \
    /* inclusive range of the random diamond reward of an objective */                             \
    T(Platform::Vector2Int, diamondRewardMinMax, {})                                               \
    /* inclusive range of the random popularity reward of an objective */                          \
    T(Platform::Vector2Int, popularityRewardMinMax, {})                                            \
    /* the rating prompts with their goals (`RatingPopUpData`) */                                  \
    T(std::vector<RatingPopUpData>, ratingPopUpData, {})                                           \
    /* seconds before the rating prompt is shown */                                                \
    T(float, waitBeforeShowingRatingPop, 0)                                                        \
    /* seconds before the rating prompt may return */                                              \
    T(float, snoozeRating, 0)                                                                      \
    /* seconds after launch before the first interstitial */                                       \
    T(std::int32_t, maxGapOnLaunchSeconds, 0)                                                      \
    /* seconds between interstitials */                                                            \
    T(std::int32_t, maxFSSeconds, 0)                                                               \
    /* seconds after a rewarded video without interstitials */                                     \
    T(std::int32_t, maxCoolDownAfterRVSeconds, 0)                                                  \
    /* length of the interstitial snooze */                                                        \
    T(std::int32_t, maxSnoozeSeconds, 0)                                                           \
    /* seconds between the button press that triggers an interstitial and the request */           \
    T(float, fsFinalWait, 0)                                                                       \
    /* seconds before the ad-compliance screen closes */                                           \
    T(float, secondsToWaitBeforeComplianceRemoval, 0)                                              \
    /* seconds of one daily-reward day */                                                          \
    T(std::int32_t, completeSecondsForOneRewardDay, 0)                                             \
    /* diamond price of claiming a missed reward */                                                \
    T(std::int32_t, rewardClaimDiamondValue, 0)                                                    \
    /* sequential tutorials are skipped */                                                         \
    T(bool, disableSequentialTutorials, false)                                                     \
    /* order of the cardio exercises */                                                            \
    T(std::vector<Idle::IdleUnitType>, cardioExerciseOrder, {})                                    \
    /* order of the muscle exercises */                                                            \
    T(std::vector<Idle::IdleUnitType>, muscleExerciseOrder, {})                                    \
    /* the trivia reward equals this many seconds of production */                                 \
    T(std::int32_t, secondsForTriviaReward, 0)                                                     \
    /* multiplier of the trivia reward */                                                          \
    T(std::int32_t, triviaMultiplier, 0)                                                           \
    /* seconds of the countdown before a trivia question is offered */                             \
    T(std::int32_t, maxTriviaTime, 0)                                                              \
    /* an inline question list read only by a loader that no part of the game calls */             \
    T(std::string, triviaDataString, {})                                                           \
    /* trivia is switched on */                                                                    \
    T(bool, isTriviaOn, false)
// clang-format on

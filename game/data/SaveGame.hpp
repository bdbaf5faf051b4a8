// The one record of all persistent state, written as one JSON object to the
// save file. The field order is the order of the keys in the file.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "engine/editable/LogicData.hpp"
#include "game/data/DayReward.hpp"
#include "game/data/Music.hpp"
#include "game/data/TutorialElement.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleLevel.hpp"

namespace Brawnex::Scripts::Data {

using Dovrak::Engine::Editable::LogicData;
using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::IdleLevel;

// Every saved field, once, in the order of the keys in the file:
//   P(type, name, Accessor, default)  a property of the level data: `Accessor()`
//                                     reads it, `SetAccessor(v)` writes it and
//                                     announces the change
//   F(type, name, default)            saved, but kept in step by the data
//                                     components, not set one at a time
// The key in the file is the field's name. Expanded below into the record's
// members and its JSON field list, and in LevelCommonData into its properties.
// `wasExercising` follows the exercising state of the play that was saved, so
// that a relaunch goes on with the exercise that was running.
#define BRAWNEX_SAVE_GAME_FIELDS(P, F)                                              \
    P(std::string, version, Version, {})                                            \
    P(std::string, abTest, ABTest, {})                                              \
    P(bool, isFirstAppLaunchTriggered, IsFirstAppLaunchTriggered, false)            \
    P(std::int32_t, currentLevel, CurrentLevel, 0)                                  \
    P(std::int32_t, currentLevelActual, CurrentLevelActual, 0)                      \
    P(bool, areLevelsExhausted, AreLevelsExhausted, false)                          \
    P(TutorialType, lastTutorialFinished, LastTutorialFinished, TutorialType::None) \
    P(std::int32_t, currentTutorialsComplete, CurrentTutorialsComplete, 0)          \
    P(bool, isSequentialTutorialsOver, IsSequentialTutorialsOver, false)            \
    P(bool, isTutorialOver, IsTutorialOver, false)                                  \
    P(bool, isMuscleIntroductionOver, IsMuscleIntroOver, false)                     \
    P(IdleCurrency, diamonds, Diamonds, {})                                         \
    P(bool, adsInactive, AdsInactive, false)                                        \
    P(bool, isMusicOn, IsMusicOn, false)                                            \
    P(bool, isSfxOn, IsSfxOn, false)                                                \
    P(bool, isVibrationOn, IsVibrationOn, false)                                    \
    P(std::int32_t, lastAdLevel, AdLastLevel, 0)                                    \
    P(IdleCurrency, diamondsEarnedFromVideo, DiamondsEarnedFromVideo, {})           \
    P(IdleCurrency, popularityEarned, PopularityEarned, {})                         \
    P(std::int32_t, objectivesCompleted, ObjectivesCompleted, 0)                    \
    P(std::int32_t, numberOfTimeTravels, NumberOfTimeTravels, 0)                    \
    P(std::string, rewardDayStartString, RewardDayStartStaring, {})                 \
    P(std::string, lastRewardDayString, LastRewardDayString, {})                    \
    P(std::vector<DayReward>, dayRewards, DayRewards, {})                           \
    P(IdleCurrency, unitPerTap, UnitPerTap, {})                                     \
    P(float, prestige, Prestige, 0)                                                 \
    F(std::vector<IdleLevel>, idleLevels, {})                                       \
    P(bool, isDehydrationPerpetual, IsDehydrationPerpetual, false)                  \
    P(bool, isWeightLossPerpetual, IsWeightLossPerpetual, false)                    \
    P(bool, isStaminaTapperPerpetual, IsStaminaTapperPerpetual, false)              \
    P(bool, isSpeedTapperPerpetual, IsSpeedTapperPerpetual, false)                  \
    P(bool, isEnergyTapperPerpetual, IsEnergyTapperPerpetual, false)                \
    P(bool, isPowerTapperPerpetual, IsPowerTapperPerpetual, false)                  \
    F(std::vector<TutorialElement>, tutorialElements, {})                           \
    F(std::int32_t, lastSequentialTutorialIndex, 0)                                 \
    F(std::int32_t, lastEventTutorialIndex, 0)                                      \
    P(std::vector<LogicData>, logicData, LogicData, {})                             \
    P(bool, isLogicPopulated, IsLogicPopulated, false)                              \
    F(std::string, law, {})                                                         \
    F(std::string, countryCode, {})                                                 \
    F(std::string, regionCode, {})                                                  \
    F(bool, isGDPRShown, false)                                                     \
    F(bool, isAppTrackingShown, false)                                              \
    P(IdleCurrency, popularity, Popularity, {})                                     \
    F(bool, isMuscleGameUnlockedMale, false)                                        \
    F(bool, isMuscleGameUnlockedFemale, false)                                      \
    F(IdleCurrency, muscleGameUnlockDiamondsMale, {})                               \
    F(IdleCurrency, muscleGameUnlockDiamondsFemale, {})                             \
    F(std::int32_t, currentAdsViewedForMuscleGameplayMale, 0)                       \
    F(std::int32_t, currentAdsViewedForMuscleGameplayFemale, 0)                     \
    F(std::int32_t, muscleGameUnlockAdsMale, 0)                                     \
    F(std::int32_t, muscleGameUnlockAdsFemale, 0)                                   \
    P(std::int32_t, numberOfRewardedVideoSeen, NumberOfRewardedVideoSeen, 0)        \
    P(bool, isFemaleAccessed, IsFemaleAccessed, false)                              \
    P(bool, isBlackMaleAccessed, IsBlackMaleAccessed, false)                        \
    P(bool, isBlackFemaleAccessed, IsBlackFemaleAccessed, false)                    \
    P(bool, isCharacterChosen, IsCharacterChosen, false)                            \
    P(std::string, lastRatingShown, LastRatingShown, {})                            \
    P(std::int32_t, secondsSinceLastRatingShown, SecondsSinceLastRatingShown, 0)    \
    P(std::int32_t, numberOfTimesRatingPopUpShown, NumberOfTimeRatingPopUpShown, 0) \
    P(bool, hasPlayerRated, HasPlayerRated, false)                                  \
    P(std::vector<Music>, musicData, Music, {})                                     \
    P(std::string, triviaUrl, TriviaURL, {})                                        \
    F(std::vector<std::string>, answeredQuestion, {})                               \
    P(std::int32_t, questionsAnswered, QuestionsAnswered, 0)                        \
    P(std::int32_t, questionsCorrectlyAnswered, QuestionsCorrectlyAnswered, 0)      \
    P(std::int32_t, questionsWronglyAnswered, QuestionsWronglyAnswered, 0)          \
    P(bool, wasExercising, WasExercising, false)

// A new record has every field at its default.
struct SaveGame {
// Turns one entry of the field list into a member with its default as initializer, so the entry
// F(bool, isGDPRShown, false) becomes "bool isGDPRShown = false;". The default is placed after an
// equals sign, so it has to be something the type accepts there, such as {} for strings, lists and
// currencies. A type whose name holds a comma outside parentheses, such as a map of two types,
// would be split into two macro arguments and cannot be written directly in the list.
#define BRAWNEX_SAVE_MEMBER(Type, name, Default) Type name = Default;
// The P entries carry a fourth argument, the accessor name, which a plain data member has no use
// for. This drops it and passes the rest on, so that P and F entries give the same kind of member.
// The accessor may therefore repeat the name of a type, as Music and LogicData do in the list,
// without any clash in this struct.
#define BRAWNEX_SAVE_PROPERTY_MEMBER(Type, name, Accessor, Default) \
    BRAWNEX_SAVE_MEMBER(Type, name, Default)
    // The first argument handles the P entries and the second the F entries, in the order in which
    // the list calls its parameters. Members are declared in list order, which is also the order
    // in which they are initialized. To add a saved field, add an entry to the list: the member
    // here and the JSON key below both follow from it and cannot drift apart.
    BRAWNEX_SAVE_GAME_FIELDS(BRAWNEX_SAVE_PROPERTY_MEMBER, BRAWNEX_SAVE_MEMBER)
#undef BRAWNEX_SAVE_PROPERTY_MEMBER
#undef BRAWNEX_SAVE_MEMBER
};

// The pointer parameter has no name because only its type matters: it selects this overload for
// SaveGame, and no record is read through it. The result is a tuple with one JsonField for each
// entry of the list, holding the key and a pointer to the member. Since the key is made from the
// member's name, renaming a field also renames its key, and a save file written earlier still
// carries the old one.
constexpr auto JsonFieldsOf(const SaveGame*) {
    using Dovrak::Engine::Core::JsonField;
    using S = SaveGame;
    // One single-field tuple per entry, so that every entry ends in a comma.
#define BRAWNEX_SAVE_FIELD(Type, name, Default) std::make_tuple(JsonField(#name, &S::name)),
// Drops the accessor as the member macro above does. The key comes from the field name and not
// from the accessor, which matters where they differ: the entry for lastAdLevel has the accessor
// AdLastLevel but is saved as "lastAdLevel", and rewardDayStartString keeps that key although its
// accessor is spelled RewardDayStartStaring.
#define BRAWNEX_SAVE_PROPERTY_FIELD(Type, name, Accessor, Default) \
    BRAWNEX_SAVE_FIELD(Type, name, Default)
    // The expanded list ends in a comma, which a function call does not allow before its closing
    // parenthesis. The empty tuple after it completes the argument list and adds no field to the
    // result. For a list of just version and abTest, the call would read
    // tuple_cat(make_tuple(version field), make_tuple(abTest field), tuple<>()) and give a tuple
    // of two fields. The order of the arguments is kept, which is what makes the list order the
    // field order.
    return std::tuple_cat(BRAWNEX_SAVE_GAME_FIELDS(BRAWNEX_SAVE_PROPERTY_FIELD, BRAWNEX_SAVE_FIELD)
                              std::tuple<>());
#undef BRAWNEX_SAVE_PROPERTY_FIELD
#undef BRAWNEX_SAVE_FIELD
}

}  // namespace Brawnex::Scripts::Data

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

// A new record has every field at its type's default.
struct SaveGame {
    std::string version;
    std::string abTest;
    bool isFirstAppLaunchTriggered = false;
    std::int32_t currentLevel = 0;
    std::int32_t currentLevelActual = 0;
    bool areLevelsExhausted = false;
    TutorialType lastTutorialFinished = TutorialType::None;
    std::int32_t currentTutorialsComplete = 0;
    bool isSequentialTutorialsOver = false;
    bool isTutorialOver = false;
    bool isMuscleIntroductionOver = false;
    IdleCurrency diamonds;
    bool adsInactive = false;
    bool isMusicOn = false;
    bool isSfxOn = false;
    bool isVibrationOn = false;
    std::int32_t lastAdLevel = 0;
    IdleCurrency diamondsEarnedFromVideo;
    IdleCurrency popularityEarned;
    std::int32_t objectivesCompleted = 0;
    std::int32_t numberOfTimeTravels = 0;
    std::string rewardDayStartString;
    std::string lastRewardDayString;
    std::vector<DayReward> dayRewards;
    IdleCurrency unitPerTap;
    float prestige = 0;
    std::vector<IdleLevel> idleLevels;
    bool isDehydrationPerpetual = false;
    bool isWeightLossPerpetual = false;
    bool isStaminaTapperPerpetual = false;
    bool isSpeedTapperPerpetual = false;
    bool isEnergyTapperPerpetual = false;
    bool isPowerTapperPerpetual = false;
    std::vector<TutorialElement> tutorialElements;
    std::int32_t lastSequentialTutorialIndex = 0;
    std::int32_t lastEventTutorialIndex = 0;
    std::vector<LogicData> logicData;
    bool isLogicPopulated = false;
    std::string law;
    std::string countryCode;
    std::string regionCode;
    bool isGDPRShown = false;
    bool isAppTrackingShown = false;
    IdleCurrency popularity;
    bool isMuscleGameUnlockedMale = false;
    bool isMuscleGameUnlockedFemale = false;
    IdleCurrency muscleGameUnlockDiamondsMale;
    IdleCurrency muscleGameUnlockDiamondsFemale;
    std::int32_t currentAdsViewedForMuscleGameplayMale = 0;
    std::int32_t currentAdsViewedForMuscleGameplayFemale = 0;
    std::int32_t muscleGameUnlockAdsMale = 0;
    std::int32_t muscleGameUnlockAdsFemale = 0;
    std::int32_t numberOfRewardedVideoSeen = 0;
    bool isFemaleAccessed = false;
    bool isBlackMaleAccessed = false;
    bool isBlackFemaleAccessed = false;
    bool isCharacterChosen = false;
    std::string lastRatingShown;
    std::int32_t secondsSinceLastRatingShown = 0;
    std::int32_t numberOfTimesRatingPopUpShown = 0;
    bool hasPlayerRated = false;
    std::vector<Music> musicData;
    std::string triviaUrl;
    std::vector<std::string> answeredQuestion;
    std::int32_t questionsAnswered = 0;
    std::int32_t questionsCorrectlyAnswered = 0;
    std::int32_t questionsWronglyAnswered = 0;
};

constexpr auto JsonFieldsOf(const SaveGame*) {
    using Dovrak::Engine::Core::JsonField;
    using S = SaveGame;
    return std::make_tuple(
        JsonField("version", &S::version), JsonField("abTest", &S::abTest),
        JsonField("isFirstAppLaunchTriggered", &S::isFirstAppLaunchTriggered),
        JsonField("currentLevel", &S::currentLevel),
        JsonField("currentLevelActual", &S::currentLevelActual),
        JsonField("areLevelsExhausted", &S::areLevelsExhausted),
        JsonField("lastTutorialFinished", &S::lastTutorialFinished),
        JsonField("currentTutorialsComplete", &S::currentTutorialsComplete),
        JsonField("isSequentialTutorialsOver", &S::isSequentialTutorialsOver),
        JsonField("isTutorialOver", &S::isTutorialOver),
        JsonField("isMuscleIntroductionOver", &S::isMuscleIntroductionOver),
        JsonField("diamonds", &S::diamonds), JsonField("adsInactive", &S::adsInactive),
        JsonField("isMusicOn", &S::isMusicOn), JsonField("isSfxOn", &S::isSfxOn),
        JsonField("isVibrationOn", &S::isVibrationOn), JsonField("lastAdLevel", &S::lastAdLevel),
        JsonField("diamondsEarnedFromVideo", &S::diamondsEarnedFromVideo),
        JsonField("popularityEarned", &S::popularityEarned),
        JsonField("objectivesCompleted", &S::objectivesCompleted),
        JsonField("numberOfTimeTravels", &S::numberOfTimeTravels),
        JsonField("rewardDayStartString", &S::rewardDayStartString),
        JsonField("lastRewardDayString", &S::lastRewardDayString),
        JsonField("dayRewards", &S::dayRewards), JsonField("unitPerTap", &S::unitPerTap),
        JsonField("prestige", &S::prestige), JsonField("idleLevels", &S::idleLevels),
        JsonField("isDehydrationPerpetual", &S::isDehydrationPerpetual),
        JsonField("isWeightLossPerpetual", &S::isWeightLossPerpetual),
        JsonField("isStaminaTapperPerpetual", &S::isStaminaTapperPerpetual),
        JsonField("isSpeedTapperPerpetual", &S::isSpeedTapperPerpetual),
        JsonField("isEnergyTapperPerpetual", &S::isEnergyTapperPerpetual),
        JsonField("isPowerTapperPerpetual", &S::isPowerTapperPerpetual),
        JsonField("tutorialElements", &S::tutorialElements),
        JsonField("lastSequentialTutorialIndex", &S::lastSequentialTutorialIndex),
        JsonField("lastEventTutorialIndex", &S::lastEventTutorialIndex),
        JsonField("logicData", &S::logicData), JsonField("isLogicPopulated", &S::isLogicPopulated),
        JsonField("law", &S::law), JsonField("countryCode", &S::countryCode),
        JsonField("regionCode", &S::regionCode), JsonField("isGDPRShown", &S::isGDPRShown),
        JsonField("isAppTrackingShown", &S::isAppTrackingShown),
        JsonField("popularity", &S::popularity),
        JsonField("isMuscleGameUnlockedMale", &S::isMuscleGameUnlockedMale),
        JsonField("isMuscleGameUnlockedFemale", &S::isMuscleGameUnlockedFemale),
        JsonField("muscleGameUnlockDiamondsMale", &S::muscleGameUnlockDiamondsMale),
        JsonField("muscleGameUnlockDiamondsFemale", &S::muscleGameUnlockDiamondsFemale),
        JsonField("currentAdsViewedForMuscleGameplayMale",
                  &S::currentAdsViewedForMuscleGameplayMale),
        JsonField("currentAdsViewedForMuscleGameplayFemale",
                  &S::currentAdsViewedForMuscleGameplayFemale),
        JsonField("muscleGameUnlockAdsMale", &S::muscleGameUnlockAdsMale),
        JsonField("muscleGameUnlockAdsFemale", &S::muscleGameUnlockAdsFemale),
        JsonField("numberOfRewardedVideoSeen", &S::numberOfRewardedVideoSeen),
        JsonField("isFemaleAccessed", &S::isFemaleAccessed),
        JsonField("isBlackMaleAccessed", &S::isBlackMaleAccessed),
        JsonField("isBlackFemaleAccessed", &S::isBlackFemaleAccessed),
        JsonField("isCharacterChosen", &S::isCharacterChosen),
        JsonField("lastRatingShown", &S::lastRatingShown),
        JsonField("secondsSinceLastRatingShown", &S::secondsSinceLastRatingShown),
        JsonField("numberOfTimesRatingPopUpShown", &S::numberOfTimesRatingPopUpShown),
        JsonField("hasPlayerRated", &S::hasPlayerRated), JsonField("musicData", &S::musicData),
        JsonField("triviaUrl", &S::triviaUrl), JsonField("answeredQuestion", &S::answeredQuestion),
        JsonField("questionsAnswered", &S::questionsAnswered),
        JsonField("questionsCorrectlyAnswered", &S::questionsCorrectlyAnswered),
        JsonField("questionsWronglyAnswered", &S::questionsWronglyAnswered));
}

}  // namespace Brawnex::Scripts::Data

// The save record as JSON: field order, exact numbers, tolerant reading.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/core/JsonRecord.hpp"
#include "game/data/SaveGame.hpp"

namespace {

using namespace Brawnex::Scripts::Data;
using namespace Dovrak::Engine::Core;

// Pins the written layout of the record. Renaming, moving or removing a field in it fails here,
// and a saved game written under the old name would lose that value, since a missing key reads as
// its default.
TEST(SaveGame, KeysComeInDeclarationOrder) {
    const std::string text = ToJsonText(SaveGame{});
    const std::vector<std::string> expected = {"version",
                                               "abTest",
                                               "isFirstAppLaunchTriggered",
                                               "currentLevel",
                                               "currentLevelActual",
                                               "areLevelsExhausted",
                                               "lastTutorialFinished",
                                               "currentTutorialsComplete",
                                               "isSequentialTutorialsOver",
                                               "isTutorialOver",
                                               "isMuscleIntroductionOver",
                                               "diamonds",
                                               "adsInactive",
                                               "isMusicOn",
                                               "isSfxOn",
                                               "isVibrationOn",
                                               "lastAdLevel",
                                               "diamondsEarnedFromVideo",
                                               "popularityEarned",
                                               "objectivesCompleted",
                                               "numberOfTimeTravels",
                                               "rewardDayStartString",
                                               "lastRewardDayString",
                                               "dayRewards",
                                               "unitPerTap",
                                               "prestige",
                                               "idleLevels",
                                               "isDehydrationPerpetual",
                                               "isWeightLossPerpetual",
                                               "isStaminaTapperPerpetual",
                                               "isSpeedTapperPerpetual",
                                               "isEnergyTapperPerpetual",
                                               "isPowerTapperPerpetual",
                                               "tutorialElements",
                                               "lastSequentialTutorialIndex",
                                               "lastEventTutorialIndex",
                                               "logicData",
                                               "isLogicPopulated",
                                               "law",
                                               "countryCode",
                                               "regionCode",
                                               "isGDPRShown",
                                               "isAppTrackingShown",
                                               "popularity",
                                               "isMuscleGameUnlockedMale",
                                               "isMuscleGameUnlockedFemale",
                                               "muscleGameUnlockDiamondsMale",
                                               "muscleGameUnlockDiamondsFemale",
                                               "currentAdsViewedForMuscleGameplayMale",
                                               "currentAdsViewedForMuscleGameplayFemale",
                                               "muscleGameUnlockAdsMale",
                                               "muscleGameUnlockAdsFemale",
                                               "numberOfRewardedVideoSeen",
                                               "isFemaleAccessed",
                                               "isBlackMaleAccessed",
                                               "isBlackFemaleAccessed",
                                               "isCharacterChosen",
                                               "lastRatingShown",
                                               "secondsSinceLastRatingShown",
                                               "numberOfTimesRatingPopUpShown",
                                               "hasPlayerRated",
                                               "musicData",
                                               "triviaUrl",
                                               "answeredQuestion",
                                               "questionsAnswered",
                                               "questionsCorrectlyAnswered",
                                               "questionsWronglyAnswered",
                                               "wasExercising"};
    // Guards the list above against a dropped or doubled entry, which the search below would not
    // notice by itself.
    ASSERT_EQ(expected.size(), 68u);
    std::size_t at = 0;
    for (const std::string& key : expected) {
        // Each search starts where the last key was found, so a key written too early is not found
        // again and gives npos. The quotes and colon are part of the pattern, so "popularity"
        // cannot match inside "popularityEarned", nor "currentLevel" inside "currentLevelActual".
        const std::size_t found = text.find("\"" + key + "\":", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    EXPECT_EQ(text.find('\n'), std::string::npos);  // no indentation
    // The first 31 characters also show that there is no blank after a colon or comma, and that
    // empty strings are written out and not left out.
    EXPECT_EQ(text.substr(0, 31), "{\"version\":\"\",\"abTest\":\"\",\"isFi");
}

// Writes a record to text, reads it into a fresh one and compares, 200 times over. It fails if
// numbers are written with too few digits, as the last bits would then change on every save and
// load.
TEST(SaveGame, NumbersReadBackToTheSameBits) {
    // The seed is fixed, so a failure comes back on the next run with the same values.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> any(-1e300, 1e300);
    for (int i = 0; i < 200; ++i) {
        SaveGame g;
        // The factor brings values of up to 1e300 down to at most 1e10 in size, which a float can
        // hold. Without it the cast would be out of range.
        g.prestige = static_cast<float>(any(random) * 1e-290);
        // Scaling by two to the power of -1000 brings the value below 0.1 in size while keeping a
        // full set of digits. The exponent passed in runs from -300 for the first round to 1093
        // for the last, so both signs and large sizes are covered.
        g.diamonds =
            Dovrak::IdleGameEngine::IdleCurrency(std::ldexp(any(random), -1000), i * 7 - 300);
        Dovrak::IdleGameEngine::IdleLevel level;
        level.weightOfPlayer = static_cast<float>(random() % 100000) / 7.0f;
        // Fractions from 1/3 to 1/202, many of which have no exact binary form, test the same
        // promise one level down, inside an array of records.
        level.unit = Dovrak::IdleGameEngine::IdleCurrency(1.0 / (i + 3), 12);
        g.idleLevels.push_back(level);
        SaveGame back;
        FromJsonText(ToJsonText(g), back);
        // The bits are compared and not the values, because == takes 0.0 and -0.0 as equal. The
        // expected side is read back from the record, so it holds whatever the currency's
        // constructor did with its arguments.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.prestige),
                  std::bit_cast<std::uint32_t>(g.prestige));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back.diamonds.Value),
                  std::bit_cast<std::uint64_t>(g.diamonds.Value));
        EXPECT_EQ(back.diamonds.Exp, g.diamonds.Exp);
        // Stops the test before the indexing below if the array came back empty.
        ASSERT_EQ(back.idleLevels.size(), 1u);
        EXPECT_EQ(back.idleLevels[0].weightOfPlayer, level.weightOfPlayer);
        EXPECT_EQ(back.idleLevels[0].unit.Value, level.unit.Value);
    }
}

// This is what lets saves from builds with fewer or more fields load: reading lays the keys it
// finds over the record and leaves the rest as it was.
TEST(SaveGame, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    SaveGame g;
    // The unknown key holds an object with an array inside, so the reader has to pass over a whole
    // nested value, not just a plain one, and still find "diamonds" after it.
    FromJsonText(
        R"({"currentLevel":2,"somethingNew":{"x":[1,2]},"diamonds":{"Value":0.5,"Exp":2}})", g);
    EXPECT_EQ(g.currentLevel, 2);
    EXPECT_EQ(g.diamonds.Value, 0.5);
    EXPECT_EQ(g.diamonds.Exp, 2);
    EXPECT_EQ(g.version, "");
    EXPECT_FALSE(g.isTutorialOver);
    EXPECT_TRUE(g.idleLevels.empty());
}

// A value of the wrong type is an error and not a default, unlike a missing key. The message
// carries the path to the value, with the array position where there is one.
TEST(SaveGame, WrongTypesAreRefusedWithTheKeyPath) {
    struct Row {
        const char* text;
        const char* path;
    };
    // In the idleLevels row the first element is good and the second is not, so the path must say
    // [1]. 3000000000 is a whole number but lies above 2147483647, the most a signed 32-bit field
    // can hold, and is refused instead of wrapped. An array at the top has no key to name, so the
    // message says "the record", and text that breaks off is reported as not JSON.
    for (const Row& r : {Row{R"({"currentLevel":"two"})", "currentLevel"},
                         Row{R"({"diamonds":{"Value":"lots"}})", "diamonds.Value"},
                         Row{R"({"idleLevels":[{"index":0},{"unit":true}]})", "idleLevels[1].unit"},
                         Row{R"({"currentLevel":3000000000})", "currentLevel"},
                         Row{R"([1,2,3])", "the record"}, Row{R"({"version")", "not JSON"}}) {
        // A new record for each row, so what one failed read may have left behind cannot reach the
        // next.
        SaveGame g;
        try {
            FromJsonText(r.text, g);
            // Reached only when the read did not throw. It records the failure and lets the
            // remaining rows run.
            ADD_FAILURE() << r.text;
        } catch (const JsonRecordError& e) {
            EXPECT_NE(std::string(e.what()).find(r.path), std::string::npos) << e.what();
        }
    }
}

}  // namespace

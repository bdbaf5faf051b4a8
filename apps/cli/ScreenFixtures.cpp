/*
 * Holds the table of screens to picture and the scripts that bring the game to them. A row's
 * seconds and the times in its own script count on the same clock as its prefix, so a row's script
 * begins after the prefix's last line, and its picture is due after its own last line. For
 * muscle_trainer the prefix runs to 22, the introduction is answered at 41, the trainer opens at
 * 42 and the picture is taken at 43.5. Rows that name no prefix get the first session, so a screen
 * from before the tutorial has to say None.
 */
#include "apps/cli/ScreenFixtures.hpp"

namespace Brawnex::Cli {

namespace {

// Each line is a time in seconds, an action and its argument, in rising order of time. Where a
// press and a tutorial step share a time, the press is written first. The stamina tapper is
// pressed three times, at 6, 6.5 and 7, each with its own TapStamina step. The last line, at 21,
// hides the daily rewards, which is why the rows' own scripts start at 22 or later. The muscle
// script repeats these lines in full, so a change to the tutorial's timing or steps has to be made
// in both. The text starts right after the opening bracket, so there is no empty first line, and
// it ends with a newline.
constexpr std::string_view kFirstSessionScript = R"(1 choose Male
1 tutorial CharacterChoose
2 tutorial HelpGetSlim
3 tutorial StartExercise
3.5 press TreadmillButton
4 tutorial StartTreadmill
5 notify ExerciseStarted
5 tutorial StartExercising
6 press StaminaTapperButton
6 tutorial TapStamina
6.5 press StaminaTapperButton
6.5 tutorial TapStamina
7 press StaminaTapperButton
7 tutorial TapStamina
10 press StaminaIncrementButton
10 tutorial UpgradeStamina
14 press SpeedTapperButton
14 tutorial TapSpeed
20 press TreadmillUpgrade
20 tutorial UpgradeSpeed
21 notify HideDailyRewardsPopUp
)";

// The muscle game opened for free, as reaching the goal weight would, after
// the first tutorial; the last pounds melt and its screen, with the
// introduction's first prompt, is up by 40 s.
constexpr std::string_view kMuscleGameScript = R"(1 choose Male
1 tutorial CharacterChoose
2 tutorial HelpGetSlim
3 tutorial StartExercise
3.5 press TreadmillButton
4 tutorial StartTreadmill
5 notify ExerciseStarted
5 tutorial StartExercising
6 press StaminaTapperButton
6 tutorial TapStamina
6.5 press StaminaTapperButton
6.5 tutorial TapStamina
7 press StaminaTapperButton
7 tutorial TapStamina
10 press StaminaIncrementButton
10 tutorial UpgradeStamina
14 press SpeedTapperButton
14 tutorial TapSpeed
20 press TreadmillUpgrade
20 tutorial UpgradeSpeed
21 notify HideDailyRewardsPopUp
22 notify MuscleGameUnlocked
)";

// Rows open their pop-up a few seconds after the tutorial, so each run stays
// short: by a press of the button that opens it where there is one, else by
// the notification of the event that does; the picture is taken after the
// opening animation has settled.
constexpr ScreenFixture kFixtures[] = {
    {.name = "loading",
     .title = "Loading screen",
     .seconds = 0.1,
     .prefix = ScreenPrefix::None,
     .layout = "loading.json"},
    {.name = "consent_gdpr",
     .title = "Consent screen (GDPR, first launch in Germany)",
     .seconds = 1,
     .prefix = ScreenPrefix::None,
     .locale = "DE"},
    {.name = "consent_ccpa",
     .title = "Consent screen (CCPA)",
     .seconds = 1,
     .prefix = ScreenPrefix::None,
     .launchFlag = "isTestCCPA"},
    {.name = "choose_client",
     .title = "Choose the first client",
     .seconds = 0.8,
     .prefix = ScreenPrefix::None},
    {.name = "tutorial",
     .title = "First tutorial: the treadmill",
     .script = "1 choose Male\n"
               "1 tutorial CharacterChoose\n2 tutorial HelpGetSlim\n",
     .seconds = 3,
     .prefix = ScreenPrefix::None},
    {.name = "daily_rewards",
     .title = "Daily rewards (after the tutorial)",
     .script = "22 press ShowDailyRewardsPopUp\n",
     .seconds = 23.5},
    {.name = "play", .title = "Play screen", .seconds = 25},
    {.name = "not_enough",
     .title = "Not enough to spend",
     .script = "22 press ExpandExercise\n22.2 press CrossTrainingButtonLock\n"
               "22.4 press CrossTrainingUnlock\n",
     .seconds = 23},
    {.name = "trainer",
     .title = "Trainer: clients and goals",
     .script = "22 press OpenTrainerPopUp\n",
     .seconds = 23.5},
    {.name = "music", .title = "Music", .script = "22 press MusicButton\n", .seconds = 23.5},
    {.name = "accessories",
     .title = "Accessories",
     .script = "22 press OpenAccessoriesPopUp\n",
     .seconds = 23.5},
    {.name = "body_score",
     .title = "Body score",
     .script = "22 press OpenBodyScoreSection\n",
     .seconds = 23.5},
    {.name = "store", .title = "Store", .script = "22 press Store\n", .seconds = 23.5},
    {.name = "sandbox_purchase",
     .title = "Store: a purchase waiting for its answer",
     .script = "22 press Store\n22.5 store answer wait\n23 press Diamond3\n",
     .seconds = 24},
    {.name = "settings", .title = "Settings", .script = "22 press Settings\n", .seconds = 23.5},
    {.name = "cool_down",
     .title = "Cool-down",
     .script = "22 notify OpenCoolDown\n",
     .seconds = 23.5},
    {.name = "time_travel",
     .title = "Time travel",
     .script = "22 press StoreOpenTimeMachine\n22.2 press TimeTravelDiamond1\n",
     .seconds = 23.5},
    {.name = "time_travelling",
     .title = "Time travel under way",
     .script = "22 press StoreOpenTimeMachine\n22.2 press TimeTravelDiamond1\n"
               "23 press StartTimeTravel\n",
     .seconds = 24},
    {.name = "rate_us",
     .title = "Rating prompt",
     .script = "22 notify RateUsShow\n",
     .seconds = 23.5},
    {.name = "no_ads",
     .title = "No video available",
     .script = "22 press Store\n22.2 press DiamondsRV\n",
     .seconds = 23.5},
    {.name = "collect_previous_day",
     .title = "Collect the previous day's reward",
     .script = "22 notify ShowCollectPreviousDayPopUp\n",
     .seconds = 23.5},
    {.name = "muscle_training",
     .title = "Muscle game offer",
     .script = "22 press OpenMuscleTrainingPopup\n",
     .seconds = 23.5},
    {.name = "test_ad",
     .title = "Rewarded video (test ad)",
     .script = "22 press DiamondsRV\n",
     .seconds = 24,
     .testKeys = true},
    {.name = "diamonds_added",
     .title = "Diamonds from a video",
     .script = "22 press DiamondsRV\n22 ad watch\n",
     .seconds = 29,
     .testKeys = true},
    {.name = "trivia_max",
     .title = "Trivia: the larger prize",
     .script = "22 notify ShowTriviaMax\n",
     .seconds = 23.5},
    {.name = "sure",
     .title = "Are you sure?",
     .script = "22 notify OpenSurePopUp\n",
     .seconds = 23.5},
    {.name = "week_completed",
     .title = "Week completed",
     .script = "640 press HideDehydrationPopUp\n640.5 press WeekButton\n",
     .seconds = 642},
    {.name = "offline_return",
     .title = "Back after three hours away",
     .script = "22 background 10800\n",
     .seconds = 24},
    {.name = "statistics",
     .title = "Statistics after an hour of play",
     .script = "300 press StaminaTapperButton\n600 press TreadmillUpgrade\n"
               "1200 press StaminaIncrementButton\n1800 press SpeedTapperButton\n"
               "2400 press TreadmillUpgrade\n3000 press StaminaIncrementButton\n"
               "3600 press Settings\n3600.5 comfort ComfortStatistics\n",
     .seconds = 3602},
    {.name = "floater", .title = "A floating offer crossing the gym", .seconds = 108},
    {.name = "floating_offer",
     .title = "Floating offer",
     .script = "108 notify RRVClicked\n108 notify RRVViewPrepared\n",
     .seconds = 109},
    {.name = "trivia_question",
     .title = "Trivia: the question",
     .script = "321.8 notify CloseAllPopUp\n322 press OpenTriviaPanel\n",
     .seconds = 323},
    {.name = "trivia_won",
     .title = "Trivia: won",
     .script = "321.8 notify CloseAllPopUp\n322 press OpenTriviaPanel\n323 trivia right\n",
     .seconds = 326},
    {.name = "not_enough_diamonds",
     .title = "Not enough diamonds",
     .script = "22 press StoreOpenTimeMachine\n22.2 press TimeTravelDiamond4\n",
     .seconds = 23.5},
    {.name = "ads_removed",
     .title = "Ads removed",
     .script = "22 press Store\n22.2 press RemoveAds\n",
     .seconds = 23.5},
    {.name = "purchase_failed",
     .title = "Purchase failed",
     .script = "22 store answer fail\n22 press Store\n22.2 press Diamond1\n",
     .seconds = 23.5},
    {.name = "permanent_hydration",
     .title = "Permanent hydration",
     .script = "22 press Store\n22.2 press PerpetualHydration\n",
     .seconds = 23.5},
    {.name = "deal_purchased",
     .title = "Deal purchased",
     .script = "22 press Store\n22.2 press DiamondPack\n",
     .seconds = 23.5},
    {.name = "no_weight_gained",
     .title = "No weight gained offline",
     .script = "22 press Store\n22.2 press NoWeightGainedOffline\n",
     .seconds = 23.5},
    {.name = "ad_compliance",
     .title = "Ad notice",
     .script = "22 notify ShowAdComplianceScreen\n",
     .seconds = 23.5},
    {.name = "muscle_passage",
     .title = "Muscle game: the last pounds",
     .seconds = 24,
     .prefix = ScreenPrefix::MuscleGame},
    {.name = "muscle_intro",
     .title = "Muscle game: the introduction",
     .seconds = 40,
     .prefix = ScreenPrefix::MuscleGame},
    {.name = "muscle_screen",
     .title = "Muscle game",
     .script = "41 tutorial HelpBulkUp\n",
     .seconds = 43,
     .prefix = ScreenPrefix::MuscleGame},
    {.name = "muscle_trainer",
     .title = "Muscle game: trainer",
     .script = "41 tutorial HelpBulkUp\n42 press OpenTrainerPopUp\n",
     .seconds = 43.5,
     .prefix = ScreenPrefix::MuscleGame},
    {.name = "muscle_music",
     .title = "Muscle game: music",
     .script = "41 tutorial HelpBulkUp\n42 press MusicButton\n",
     .seconds = 43.5,
     .prefix = ScreenPrefix::MuscleGame},
    {.name = "muscle_body_score",
     .title = "Muscle game: body score",
     .script = "41 tutorial HelpBulkUp\n42 press OpenBodyScoreSection\n",
     .seconds = 43.5,
     .prefix = ScreenPrefix::MuscleGame},
    {.name = "muscle_daily_rewards",
     .title = "Muscle game: daily rewards",
     .script = "41 tutorial HelpBulkUp\n42 press ShowDailyRewardsPopUp\n",
     .seconds = 43.5,
     .prefix = ScreenPrefix::MuscleGame},
    {.name = "muscle_accessories",
     .title = "Muscle game: accessories",
     .script = "41 tutorial HelpBulkUp\n42 press OpenAccessoriesPopUp\n",
     .seconds = 43.5,
     .prefix = ScreenPrefix::MuscleGame},
    {.name = "notation_scientific",
     .title = "Numbers in scientific notation: back after three hours away",
     .script = "22 background 10800\n",
     .seconds = 24,
     .notation = "scientific"},
    {.name = "text_150_play",
     .title = "Play screen, text at 150 %",
     .seconds = 25,
     .textPercent = 150},
    {.name = "text_150_settings",
     .title = "Settings, text at 150 %",
     .script = "22 notify SettingsOpen\n",
     .seconds = 23.5,
     .textPercent = 150},
    {.name = "text_150_muscle",
     .title = "Muscle game, text at 150 %",
     .script = "41 tutorial HelpBulkUp\n",
     .seconds = 43,
     .prefix = ScreenPrefix::MuscleGame,
     .textPercent = 150},
};

}  // namespace

// Gives the script as a view of a string literal, which stays valid for the whole run, so a caller
// may keep it without copying. Exactly one script belongs to each prefix; they are not added up
// here.
std::string_view PrefixScript(ScreenPrefix prefix) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // newly added prefix that has no script yet. With a default, such a prefix would quietly play
    // nothing.
    switch (prefix) {
        case ScreenPrefix::FirstSession:
            return kFirstSessionScript;
        // This script already contains the whole first tutorial, with the unlocking of the muscle
        // game at 22 as its extra line. Playing the first session before it would run the tutorial
        // twice. Its rows wait until 41 for their own actions, except for the two without a
        // script, which picture the passage at 24 and the introduction at 40.
        case ScreenPrefix::MuscleGame:
            return kMuscleGameScript;
        // Leaves the switch for the empty view below. The rows for loading, consent, choosing a
        // client and the first tutorial use it, as their screens come before the point the first
        // session would reach.
        case ScreenPrefix::None:
            break;
    }
    // Also reached by a value outside the enum, so the function returns a view on every path. An
    // empty view means that only the row's own script is left to play, and that may be empty as
    // well.
    return {};
}

// The rows come in the order they are written in the table. The span points at a constant array
// that lives as long as the program, so it can be kept, and the rows' text fields are views of
// literals with the same lifetime.
std::span<const ScreenFixture> ScreenFixtures() {
    // The span takes its length from the array, so a new row needs no count changed. It does need
    // a name of its own, since that becomes the picture's file name, and its fields must be given
    // in the order the struct declares them, as designated initializers require.
    return kFixtures;
}

}  // namespace Brawnex::Cli

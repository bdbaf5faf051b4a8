#include "apps/cli/ScreenFixtures.hpp"

namespace Brawnex::Cli {

const std::string_view kFirstSessionScript = R"(1 choose Male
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

namespace {

// Most rows open their pop-up by its notification a few seconds after the
// tutorial, so each run stays short; the picture is taken after the opening
// animation has settled.
constexpr ScreenFixture kFixtures[] = {
    {.name = "loading",
     .title = "Loading screen",
     .seconds = 0.1,
     .firstSession = false,
     .layout = "loading.json"},
    {.name = "consent_gdpr",
     .title = "Consent screen (GDPR, first launch in Germany)",
     .seconds = 1,
     .firstSession = false,
     .locale = "DE"},
    {.name = "choose_client",
     .title = "Choose the first client",
     .seconds = 0.8,
     .firstSession = false},
    {.name = "tutorial",
     .title = "First tutorial: the treadmill",
     .script = "1 choose Male\n"
               "1 tutorial CharacterChoose\n2 tutorial HelpGetSlim\n",
     .seconds = 3,
     .firstSession = false},
    {.name = "daily_rewards",
     .title = "Daily rewards (after the tutorial)",
     .script = "21 notify ShowDailyRewardsPopUp\n",
     .seconds = 23},
    {.name = "play", .title = "Play screen", .seconds = 25},
    {.name = "not_enough",
     .title = "Not enough to spend",
     .script = "22 press HydrationTapperButton\n",
     .seconds = 23},
    {.name = "trainer",
     .title = "Trainer: clients and goals",
     .script = "22 notify OpenTrainerPopUp\n",
     .seconds = 23.5},
    {.name = "music", .title = "Music", .script = "22 notify OpenMusicPopUp\n", .seconds = 23.5},
    {.name = "accessories",
     .title = "Accessories",
     .script = "22 notify OpenAccessoriesPopUp\n",
     .seconds = 23.5},
    {.name = "body_score",
     .title = "Body score",
     .script = "22 notify OpenBodyScoreSection\n",
     .seconds = 23.5},
    {.name = "store", .title = "Store", .script = "22 press Store\n", .seconds = 23.5},
    {.name = "sandbox_purchase",
     .title = "Store: a purchase waiting for its answer",
     .script = "22 press Store\n22.5 store answer wait\n23 press Diamond3\n",
     .seconds = 24},
    {.name = "settings",
     .title = "Settings",
     .script = "22 notify SettingsOpen\n",
     .seconds = 23.5},
    {.name = "cool_down",
     .title = "Cool-down",
     .script = "22 notify OpenCoolDown\n",
     .seconds = 23.5},
    {.name = "time_travel",
     .title = "Time travel",
     .script = "22 notify TimeTravelPopUpShow\n",
     .seconds = 23.5},
    {.name = "rate_us",
     .title = "Rating prompt",
     .script = "22 notify RateUsShow\n",
     .seconds = 23.5},
    {.name = "no_ads",
     .title = "No video available",
     .script = "22 notify NoAdsShow\n",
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
};

}  // namespace

std::span<const ScreenFixture> ScreenFixtures() {
    return kFixtures;
}

}  // namespace Brawnex::Cli

// What the main screen's labels, gauge and upgrade cards show for a few
// states, read from the play screen's objects.
#include <gtest/gtest.h>

#include <functional>

#include "engine/editable/LevelCommonData.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/view/Image.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleUnitType;

// Writes game state straight into the fixture, triggers a screen refresh, then reads the play
// screen's objects by path. Labels gives the tests references to the live updater and upgrade
// table, and three parameterised suites build on it. Label texts are refreshed through SetAll, the
// hydration gauge through SetDehydration, and the card looks through the IdleButtonsUpdated
// notification. The order is state, refresh, read. The tests run no frames in between, so play has
// no chance to move the values they set.
class Labels : public PlayScreenFixture {
public:
    // The rows set the state through these.
    using PlayScreenFixture::Current;
    using PlayScreenFixture::Level;
    Brawnex::Scripts::ViewRelated::UpdateScreenElements& Updater() {
        return *scene.app->GetUiElements()->screenElementsUpdater;
    }
    // Finds the type's entry in the current client and uses its currentIndex to pick the row of
    // the shared upgrade table. The row comes back by reference, so a test that sets its speed
    // changes the value the label is made from. Neither pointer is checked: the type must exist in
    // both places, and the index must lie within the table.
    Idle::InfoData& TableRow(IdleUnitType type) {
        auto* info = Current().GetCorrectInfo(type);
        return scene.app->GetIdleHolderData()
            ->GetCorrectInfoData(type)
            ->idleInfoDataList[static_cast<std::size_t>(info->currentIndex)];
    }
};

// The rows are built before a fixture exists, so a row can't hold state itself. It holds a
// function that receives the running fixture and changes the state then.
struct LabelRow {
    const char* name;
    std::function<void(Labels&)> set;
    const char* path;
    const char* text;
};

class LabelText : public Labels, public ::testing::WithParamInterface<LabelRow> {};

TEST_P(LabelText, ShowsTheStateInItsForm) {
    // The state must be in place before SetAll, which turns it into text. A change made afterwards
    // would leave the old text on the label.
    GetParam().set(*this);
    Updater().SetAll();
    EXPECT_EQ(Text(GetParam().path), GetParam().text);
}

// Worked values: 496.456 rounds to 496.46, 1234567 shortens to 1.23M, week 0 reads as day 1 and
// index 4 as level 5. A weight of 0 leaves no digit at all, just the unit with its leading space.
// The two Addition rows set nothing, so they depend on the steps in the loaded upgrade table and
// fail when that tuning changes. Row names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Rows, LabelText,
    ::testing::Values(
        LabelRow{"NoWeightLeavesOnlyTheUnit",
                 [](Labels& game) { game.Current().weightOfPlayer = 0; }, "Status/Weight/Value",
                 " lbs"},
        LabelRow{"HalfAPoundHasNoLeadingZero",
                 [](Labels& game) { game.Current().weightOfPlayer = 0.5f; }, "Status/Weight/Value",
                 ".5 lbs"},
        LabelRow{"WeightKeepsTwoDecimalsAtMost",
                 [](Labels& game) { game.Current().weightOfPlayer = 496.456f; },
                 "Status/Weight/Value", "496.46 lbs"},
        LabelRow{"StaminaInShortForm",
                 [](Labels& game) { game.Current().unit = IdleCurrency(1234567.0); },
                 "Top/Stamina/Value", "1.23M"},
        LabelRow{"RatePerSecond",
                 [](Labels& game) { game.Current().unitPerSecond = IdleCurrency(5); },
                 "Top/Stamina/Rate", "5 /s"},
        LabelRow{"DiamondsWithAPlus",
                 [](Labels& game) { game.Level().SetDiamonds(IdleCurrency(50)); },
                 "Top/Diamonds/Value", "50+"},
        LabelRow{"TheFirstWeekIsDayOne", [](Labels& game) { game.Current().week = 0; },
                 "Status/Week/Day", "DAY-1"},
        LabelRow{"HydrationInTheGeneralForm",
                 [](Labels& game) { game.Current().hydrationValue = 57.5f; },
                 "Status/Hydration/Value", "57.5%"},
        LabelRow{"TreadmillSpeedWithoutASpace",
                 [](Labels& game) { game.TableRow(IdleUnitType::Treadmill).speed = 12; },
                 "Upgrades/Treadmill/Speed", "12m/s"},
        LabelRow{"TreadmillStepWithTwoDecimals", [](Labels&) {}, "Upgrades/Treadmill/Addition",
                 "+0.15m/s"},
        LabelRow{"SkippingWithTwoDecimalsAndASpace",
                 [](Labels& game) { game.TableRow(IdleUnitType::Skipping).speed = 1.5f; },
                 "Upgrades/Skipping/Speed", "1.50 skips/s"},
        LabelRow{"StairsStepInStepsPerSecond", [](Labels&) {}, "Upgrades/StairClimbing/Addition",
                 "+0.01 steps/s"},
        LabelRow{"TheLevelCountsFromOne",
                 [](Labels& game) { game.Current().currentIndexOfUnit = 4; },
                 "Upgrades/Stamina/Badge/Level", "5"}),
    [](const auto& row) { return std::string(row.param.name); });

// One gauge state and its outcome. The pulse is given before and after, so a row can tell a pulse
// that was started or stopped from one that was left as it was.
struct GaugeRow {
    const char* name;
    float value;
    bool perpetual;
    bool pulseBefore;
    int shown;  // 0 normal, 1 warning, 2 danger
    bool pulseAfter;
};

class Gauge : public Labels, public ::testing::WithParamInterface<GaugeRow> {};

// Thresholds: warning at 40, danger at 20, the pulse at 30 or below.
TEST_P(Gauge, ShowsOneBarByThresholdAndPulsesAtThePumpLevel) {
    const GaugeRow row = GetParam();
    // The levels are set here so that the rows don't depend on the loaded tuning. The pump level
    // lies between the other two, so the pulse begins while the warning bar is still showing: 40
    // warns quietly, 30 warns and pulses.
    Level().dehydrationLevelWarning = 40;
    Level().dehydrationLevelDanger = 20;
    Level().dehydrationLevelDangerPump = 30;
    Level().SetIsDehydrationPerpetual(row.perpetual);
    // Puts the flag in the row's starting state, since SetDehydration decides from it as well as
    // from the value.
    Updater().isDehydrationAnimating = row.pulseBefore;
    Current().hydrationValue = row.value;
    Updater().SetDehydration();
    const char* bars[] = {"Normal", "Warning", "Danger"};
    // Looks at the three bars in turn, so two bars showing at once would fail. The fill is
    // expected on the hidden bars too: a value of 30 gives 0.3 on each of them.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Object(std::string("Status/Hydration/Bar/") + bars[i])->IsActiveSelf(),
                  i == row.shown)
            << bars[i];
        EXPECT_FLOAT_EQ(Object(std::string("Status/Hydration/Bar/") + bars[i])
                            ->GetComponent<Platform::Image>()
                            ->GetFillAmount(),
                        row.value / 100);
    }
    EXPECT_EQ(Updater().isDehydrationAnimating, row.pulseAfter);
}

// The limits are inclusive: exactly 40 already warns and exactly 20 is already danger. In the
// perpetual row the value 5 would mean danger, yet the normal bar shows and the running pulse
// ends, while the fill still follows the value at 0.05.
INSTANTIATE_TEST_SUITE_P(
    Rows, Gauge,
    ::testing::Values(GaugeRow{"Full", 100, false, false, 0, false},
                      GaugeRow{"AtTheWarningLevelWarns", 40, false, false, 1, false},
                      GaugeRow{"WarningAtThePumpLevelPulses", 30, false, false, 1, true},
                      GaugeRow{"AtTheDangerLevelIsInDanger", 20, false, false, 2, true},
                      GaugeRow{"DangerLeavesARunningPulseAlone", 5, false, true, 2, true},
                      GaugeRow{"NormalStopsAPulse", 60, false, true, 0, false},
                      GaugeRow{"PerpetualAlwaysLooksNormal", 5, true, true, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Three flags and the one look expected from them. The look is the name of a child object of the
// card, so it must match the scene's spelling.
struct LookRow {
    const char* name;
    bool complete, unlocked, affordable;
    const char* look;
};

class UpgradeLook : public Labels, public ::testing::WithParamInterface<LookRow> {};

TEST_P(UpgradeLook, FollowsTheActivationFlags) {
    const LookRow row = GetParam();
    Idle::IdleInfo* cycling = Current().GetCorrectInfo(IdleUnitType::Cycling);
    ASSERT_NE(cycling, nullptr);
    // The flags are written directly rather than earned through play, so combinations such as
    // locked but affordable can be tried.
    cycling->idleActivation.isComplete = row.complete;
    cycling->idleActivation.isUnlocked = row.unlocked;
    cycling->idleActivation.isAffordable = row.affordable;
    scene.app->Notify(Notification::IdleButtonsUpdated);
    // Checks the four looks, not just the expected one, so a look left over from an earlier state
    // is caught. The comparison goes through std::string because comparing two char pointers would
    // compare addresses.
    for (const char* look : {"Enabled", "Disabled", "Locked", "Complete"}) {
        EXPECT_EQ(Object(std::string("Upgrades/Cycling/") + look)->IsActiveSelf(),
                  std::string(look) == row.look)
            << look;
    }
}

// The rows fix the precedence: complete wins over everything else, then locked wins over
// affordable, and affordability matters only for an unlocked card that isn't complete.
INSTANTIATE_TEST_SUITE_P(Rows, UpgradeLook,
                         ::testing::Values(LookRow{"Affordable", false, true, true, "Enabled"},
                                           LookRow{"TooDear", false, true, false, "Disabled"},
                                           LookRow{"Locked", false, false, true, "Locked"},
                                           LookRow{"CompleteEvenWhenAffordable", true, true, true,
                                                   "Complete"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Labels, OnlyTheCurrentExercisesCardShowsAndTheStaminaRateCanComplete) {
    Current().currentExercise = IdleUnitType::Cycling;
    // Not affordable but completed: the stamina card must show Complete here and must not fall
    // back to an ordinary offer.
    Current().isUnitBoostAffordable = false;
    Current().isUnitBoostCompleted = true;
    scene.app->Notify(Notification::IdleButtonsUpdated);
    for (const char* card : {"Treadmill", "CrossTraining", "Skipping", "StairClimbing"}) {
        EXPECT_FALSE(Object(std::string("Upgrades/") + card)->IsActiveSelf()) << card;
    }
    EXPECT_TRUE(Object("Upgrades/Cycling")->IsActiveSelf());
    EXPECT_TRUE(Object("Upgrades/Stamina/Complete")->IsActiveSelf());
    EXPECT_FALSE(Object("Upgrades/Stamina/Enabled")->IsActiveSelf());
    // The treadmill's card waits for the tutorial's speed upgrade.
    Current().currentExercise = IdleUnitType::Treadmill;
    // The cards must be refreshed again before the check. Without this the test would pass on the
    // Cycling layout, where the treadmill's card is hidden anyway.
    scene.app->Notify(Notification::IdleButtonsUpdated);
    EXPECT_FALSE(Object("Upgrades/Treadmill")->IsActiveSelf());
}

}  // namespace

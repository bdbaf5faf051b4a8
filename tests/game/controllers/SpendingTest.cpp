// Spending and rewards on the booted main scene: what a press may charge and
// grant, the last rows of the upgrade tables, the muscle game's price, the
// gauges and supplies within their bounds, the week and the exercise panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/TextLabel.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleLevelType;
using Idle::IdleUnitType;

// Runs purchases, rewards and exercise changes through notifications on a booted scene and
// compares balances and state before and after. Most tests walk a table whose rows hold functions
// taking this fixture: a row arranges the level, the test sends the press, and the row measures
// the result. The evidence is the level's own values, the delivered list and debugLog, so both
// lists are cleared after arranging wherever their counts matter. Row loops boot again for each
// row, so one row's purchases don't leak into the next.
class Spending : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // The loops over refused presses, last rows and bounds set this again after their own
        // Boot().
        Level().isRRVOn = false;
    }

public:
    // The rows of the tables below arrange and measure through these.
    using GameFixture::Delivered;
    using GameFixture::delivered;
    using GameFixture::Idle;
    using GameFixture::Level;
    using GameFixture::scene;
    // Looked up on each call, so rows keep working after a reboot or a change of level. Don't hold
    // the reference across a Boot().
    Idle::IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    Idle::IdleHolderData& Holder() { return *scene.app->GetIdleHolderData(); }
    // Turns an amount into a double, so that currencies, gauges and indices can be measured by the
    // same row functions.
    static double Plain(const IdleCurrency& amount) { return amount.RealValue(); }
    std::size_t Count(Notification n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }
    void Notify(Notification n) { scene.app->Notify(n); }
    // Switches the current level to the energy economy: in this mode the rows measure energyUnit
    // and energyUnitPerSecond instead of unit and unitPerSecond.
    void MuscleMode() {
        Current().mode = IdleLevelType::MuscleBuilding;
        Current().currentExercise = IdleUnitType::Arms;
        Current().energyValue = 50;
    }
    // The return from an absence of `seconds`, as the offline timer reports it.
    void GainAway(std::int32_t seconds) {
        // The absence must be stored first; the notification carries no seconds of its own.
        Current().lastDateTimeSeconds = seconds;
        Notify(Notification::OfflineSecondsSet);
    }
    void UpdateWeekOnce() { Notify(Notification::SecondTick); }
    // Runs the week of the current mode to its end.
    void FillWeek() {
        Level().isWeekRunning = true;
        Level().isWeekStopped = false;
        Level().isClockRunning = false;
        Idle().isExercising = true;
        // The week is set to full beforehand, so a single tick is enough to complete it, whatever
        // secondsPerWeek says. The flags above put the week in the running state that
        // AWeekOfNStepsCompletesOnItsNthStep also sets up.
        Current().weekPercentage = 1;
        UpdateWeekOnce();
    }
    // Counts log lines that contain the text anywhere, so a line matches whatever else it says.
    std::size_t Warnings(const std::string& part) const {
        return static_cast<std::size_t>(std::count_if(
            debugLog.begin(), debugLog.end(),
            [&part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};

// Each press is made with too little to pay: nothing is charged or granted,
// the refusal is logged once and the screen gets the refused look.
struct RefusedSpend {
    const char* name;
    std::function<void(Spending&)> arrange;
    Notification press;
    // The notification that gives the screen its refused look: stamina for both the stamina and
    // the energy prices, diamonds for the two confirmations.
    Notification refusedLook;
    // What the press would have granted, read before and after.
    std::function<double(Spending&)> granted;
    // What the press would have been paid from; it must be unchanged too.
    std::function<double(Spending&)> balance;
};

TEST_F(Spending, AnUnaffordablePressChargesAndGrantsNothing) {
    const RefusedSpend rows[] = {
        {"stamina rate", [](Spending&) {}, Notification::StaminaIncrementButtonTapped,
         Notification::NotEnoughStaminaShow,
         [](Spending& t) { return Plain(t.Current().unitPerSecond); },
         [](Spending& t) { return Plain(t.Current().unit); }},
        {"energy rate", [](Spending& t) { t.MuscleMode(); },
         Notification::EnergyIncrementButtonTapped, Notification::NotEnoughStaminaShow,
         [](Spending& t) { return Plain(t.Current().energyUnitPerSecond); },
         [](Spending& t) { return Plain(t.Current().energyUnit); }},
        {"treadmill step", [](Spending&) {}, Notification::TreadmillUpdated,
         Notification::NotEnoughStaminaShow,
         [](Spending& t) {
             // A step is granted by moving the record's index on, so the index is the measure
             // here.
             return double(t.Current().GetCorrectInfo(IdleUnitType::Treadmill)->currentIndex);
         },
         [](Spending& t) { return Plain(t.Current().unit); }},
        {"arms step", [](Spending& t) { t.MuscleMode(); }, Notification::ArmsUpdated,
         Notification::NotEnoughStaminaShow,
         [](Spending& t) {
             return double(t.Current().GetCorrectInfo(IdleUnitType::Arms)->currentIndex);
         },
         [](Spending& t) { return Plain(t.Current().energyUnit); }},
        {"drink", [](Spending& t) { t.Current().hydrationValue = 50; },
         Notification::HydrationTapperTapped, Notification::NotEnoughStaminaShow,
         [](Spending& t) { return double(t.Current().hydrationValue); },
         [](Spending& t) { return Plain(t.Current().unit); }},
        {"energy drink", [](Spending& t) { t.MuscleMode(); }, Notification::HydrationTapperTapped,
         Notification::NotEnoughStaminaShow,
         [](Spending& t) { return double(t.Current().energyValue); },
         [](Spending& t) { return Plain(t.Current().energyUnit); }},
        {"time travel confirmed after the diamonds were spent",
         [](Spending& t) {
             // A rate above zero matters: with a rate of 0 the time travel would grant nothing
             // anyway, and the row would pass without proving the refusal.
             t.Current().unitPerSecond = IdleCurrency(10);
             // The choice is made with exactly its price in hand and the diamonds vanish before
             // the confirmation, so the price has to be checked again when TimeTravelStarted
             // arrives.
             t.Level().SetDiamonds(t.Level().tt1Cost);
             t.Notify(Notification::TimeTravelDiamond1);
             t.Level().SetDiamonds(IdleCurrency(0.0));
         },
         Notification::TimeTravelStarted, Notification::NotEnoughDiamondsShow,
         [](Spending& t) { return Plain(t.Current().unit); },
         [](Spending& t) { return Plain(t.Level().Diamonds()); }},
        {"muscle game confirmed after the diamonds were spent",
         [](Spending& t) {
             t.Current().isMuscleUnlocked = false;
             t.Current().diamondsForMuscleGame = IdleCurrency(100);
             t.Level().SetDiamonds(IdleCurrency(100));
             t.Notify(Notification::UnlockMuscleGameDiamonds);
             // The price of 100 was there when the diamonds were chosen; 40 are left at the
             // confirmation. The press must neither take the 40 nor open the game.
             t.Level().SetDiamonds(IdleCurrency(40));
         },
         Notification::UnlockMuscleGame, Notification::NotEnoughDiamondsShow,
         [](Spending& t) { return t.Current().isMuscleUnlocked ? 1.0 : 0.0; },
         [](Spending& t) { return Plain(t.Level().Diamonds()); }},
    };
    for (const RefusedSpend& row : rows) {
        SCOPED_TRACE(row.name);
        Boot();
        Level().isRRVOn = false;
        // Emptied before the row arranges, so that a row can still set a balance of its own.
        Current().unit = IdleCurrency(0.0);
        Current().energyUnit = IdleCurrency(0.0);
        row.arrange(*this);
        // Read after arranging, since arranging may itself change balances or send notifications.
        const double grantedBefore = row.granted(*this);
        const double balanceBefore = row.balance(*this);
        // The two diamond rows notify while arranging; without clearing, those deliveries and log
        // lines could blur the counts below.
        delivered.clear();
        debugLog.clear();
        Notify(row.press);
        EXPECT_EQ(row.granted(*this), grantedBefore);
        EXPECT_EQ(row.balance(*this), balanceBefore);
        EXPECT_EQ(Count(row.refusedLook), 1u);
        // Exactly one line: a missing refusal and a doubled one both fail.
        EXPECT_EQ(Warnings("refused"), 1u);
    }
}

// Presses on the end of a table: the last row sells once, then nothing is charged.
struct LastRow {
    const char* name;
    std::function<void(Spending&)> arrange;
    std::vector<Notification> presses;
    std::function<double(Spending&)> balance;
    // Negative values are markers, not amounts: -1 and -2 stand for the last two costs of the
    // stamina and the energy table, -3 for the cross training cost. The loop replaces them once
    // the data is loaded; 0 means that nothing may be charged.
    double expectedSpent;  // of the balance the arrangement set
    std::function<bool(Spending&)> granted;
};

TEST_F(Spending, TheLastRowSellsOnceAndACompleteUpgradeChargesNothing) {
    const LastRow rows[] = {
        {"stamina rate: the two last rows, then a third press",
         [](Spending& t) {
             auto& table = t.Holder().unitData.idleUnitDataList;
             // Points at the last row but one. In a table of 10 rows the index is 8: the first
             // press buys row 8, the second row 9, and the third finds nothing left.
             t.Current().currentIndexOfUnit = static_cast<std::int32_t>(table.size()) - 2;
             t.Current().isUnitBoostCompleted = false;
             // Far more than the sales need, so the third press is stopped by the completed
             // upgrade and not by an empty balance. With last costs of 80 and 100 the balance is
             // 1000, and 820 remain after two sales.
             t.Current().unit = IdleCurrency(table.back().cost) * 10;
         },
         {Notification::StaminaIncrementButtonTapped, Notification::StaminaIncrementButtonTapped,
          Notification::StaminaIncrementButtonTapped},
         [](Spending& t) { return Plain(t.Current().unit); },
         -1,  // the two last costs, computed below
         [](Spending& t) {
             const auto& table = t.Holder().unitData.idleUnitDataList;
             // Both must hold: the upgrade is marked complete, and the rate is that of the last
             // row, not of the one before it.
             return t.Current().isUnitBoostCompleted &&
                    t.Current().unitPerSecond == table.back().staminaIncrement;
         }},
        {"energy rate: the two last rows, then a third press",
         [](Spending& t) {
             t.MuscleMode();
             auto& table = t.Holder().muscleUnitData.idleUnitDataList;
             t.Current().currentIndexOfEnergyUnit = static_cast<std::int32_t>(table.size()) - 2;
             t.Current().isEnergyBoostCompleted = false;
             t.Current().energyUnit = IdleCurrency(table.back().cost) * 10;
         },
         {Notification::EnergyIncrementButtonTapped, Notification::EnergyIncrementButtonTapped,
          Notification::EnergyIncrementButtonTapped},
         [](Spending& t) { return Plain(t.Current().energyUnit); },
         -2,
         [](Spending& t) {
             const auto& table = t.Holder().muscleUnitData.idleUnitDataList;
             return t.Current().isEnergyBoostCompleted &&
                    t.Current().energyUnitPerSecond == table.back().staminaIncrement;
         }},
        {"treadmill on its last step before the flags were computed",
         [](Spending& t) {
             auto* record = t.Current().GetCorrectInfo(IdleUnitType::Treadmill);
             const auto steps = t.Holder().treadmillData.idleInfoDataList.size();
             record->currentIndex = static_cast<std::int32_t>(steps) - 1;
             // The record stands on its last step while the flag still says there is more to buy.
             // The press must set the flag and charge nothing, though the balance covers the last
             // cost twice.
             record->idleActivation.isComplete = false;
             t.Current().unit = t.Holder().treadmillData.idleInfoDataList.back().cost * 2;
         },
         {Notification::TreadmillUpdated},
         [](Spending& t) { return Plain(t.Current().unit); },
         0,
         [](Spending& t) {
             return t.Current().GetCorrectInfo(IdleUnitType::Treadmill)->idleActivation.isComplete;
         }},
        {"cross training unlocked twice",
         [](Spending& t) { t.Current().unit = t.Level().crossTrainingCost * 3; },
         {Notification::CrossTrainingUnlock, Notification::CrossTrainingUnlock},
         [](Spending& t) { return Plain(t.Current().unit); },
         -3,
         [](Spending& t) {
             return t.Current().GetCorrectInfo(IdleUnitType::CrossTraining)->isUnlocked;
         }},
    };
    for (const LastRow& row : rows) {
        SCOPED_TRACE(row.name);
        Boot();
        Level().isRRVOn = false;
        row.arrange(*this);
        const double before = row.balance(*this);
        double expected = row.expectedSpent;
        // Comparing doubles for equality is sound here, as the markers are small whole numbers
        // stored exactly.
        if (expected == -1 || expected == -2) {
            const auto& table = expected == -1 ? Holder().unitData.idleUnitDataList
                                               : Holder().muscleUnitData.idleUnitDataList;
            // The sum of the last two rows, the same two that the arranged index leads to. The
            // table needs at least two rows.
            expected = Plain(table[table.size() - 2].cost) + Plain(table.back().cost);
        } else if (expected == -3) {
            expected = Plain(Level().crossTrainingCost);
        }
        for (Notification press : row.presses) {
            Notify(press);
        }
        // The tolerance scales with the starting balance, because rounding in a double grows with
        // the amount: a balance of 1e12 allows a difference of 1000.
        EXPECT_NEAR(before - row.balance(*this), expected, before * 1e-9);
        EXPECT_TRUE(row.granted(*this));
    }
}

// The game is opened by weight or by videos and the confirmation comes after
// a diamond choice, in either order: no diamonds are taken.
struct UnlockOrder {
    const char* name;
    // Run in order, between the setup and the confirmation.
    std::vector<std::function<void(Spending&)>> steps;
};

TEST_F(Spending, AMuscleGameOpenedByWeightOrVideosNeverChargesDiamonds) {
    // Ten pounds lost take the last video off the price while diamonds are still asked.
    const auto openByWeight = [](Spending& t) {
        // PlayGame is sent after the weight change so that the game takes the loss into account.
        // With one video as the price, the ten pounds remove all of it.
        t.Current().weightOfPlayer = t.Idle().maxWeight - 10;
        t.Notify(Notification::PlayGame);
    };
    const auto chooseDiamonds = [](Spending& t) {
        t.Notify(Notification::UnlockMuscleGameDiamonds);
    };
    const UnlockOrder rows[] = {
        {"weight first, then the diamond button", {openByWeight, chooseDiamonds}},
        {"the diamond button first, then the weight", {chooseDiamonds, openByWeight}},
        {"the diamond button first, then the last video",
         {chooseDiamonds,
          [](Spending& t) {
              t.Current().isMuscleUnlocked = true;  // what the last video sets
          }}},
    };
    for (const UnlockOrder& row : rows) {
        SCOPED_TRACE(row.name);
        Boot();
        Level().videosForMuscleGame = 1;
        Current().isMuscleUnlocked = false;
        Current().currentAdsWatchedForMuscleGame = 0;
        // Starts without any weight lost, so the first PlayGame takes nothing off the price; the
        // assertion below confirms that the game is still locked before the steps run.
        Current().weightOfPlayer = Idle().maxWeight;
        Notify(Notification::PlayGame);
        ASSERT_FALSE(Current().isMuscleUnlocked);
        // Twice the price, so a wrong charge could be paid and would change the balance.
        Level().SetDiamonds(Current().diamondsForMuscleGame * 2);
        const double before = Plain(Level().Diamonds());
        for (const auto& step : row.steps) {
            step(*this);
        }
        // Cleared after the steps, so MuscleGameUnlocked must come from the confirmation itself
        // and not from an earlier opening.
        delivered.clear();
        Notify(Notification::UnlockMuscleGame);
        EXPECT_EQ(Plain(Level().Diamonds()), before);
        EXPECT_TRUE(Delivered(Notification::MuscleGameUnlocked));
    }
}

// Amounts that were given or counted more than once.
struct Once {
    const char* name;
    std::function<void(Spending&)> act;
    std::function<double(Spending&)> measure;
    std::function<double(Spending&)> expected;
};

TEST_F(Spending, ACheatAndAClientUnlockCountOnce) {
    const Once rows[] = {
        {"cheat popularity",
         [](Spending& t) {
             // Starting from zero makes the final popularity the amount added: counted twice, it
             // would read twice cheatPopularity.
             t.Level().SetPopularity(IdleCurrency(0.0));
             t.Notify(Notification::CheatActivated);
         },
         [](Spending& t) { return Plain(t.Level().Popularity()); },
         [](Spending& t) { return double(t.Level().cheatPopularity); }},
        {"LevelChanged of a client unlocked with popularity",
         [](Spending& t) {
             const auto index = t.Idle().GetLevel(Idle::IdleLevelClientType::BlackMale);
             // The client type is not used as an index; GetLevel gives its position in the list.
             auto& level = t.Idle().idleLevels[static_cast<std::size_t>(index)];
             level.isLocked = true;
             // Exactly the cost, so the unlock can be paid once.
             t.Level().SetPopularity(level.costToUnlock);
             t.delivered.clear();
             Dovrak::Engine::Core::NotificationParam client(0);
             // The press names the client by its type, not by its position in idleLevels.
             client.intData.Add(static_cast<std::int32_t>(Idle::IdleLevelClientType::BlackMale));
             // Sent directly, because the fixture's Notify takes no payload.
             t.scene.app->Notify(Notification::ClientLockedPressed, &client);
         },
         [](Spending& t) { return double(t.Count(Notification::LevelChanged)); },
         [](Spending&) { return 1.0; }},
    };
    // The client row indexes idleLevels, so the test stops here if the data holds a single level.
    ASSERT_GT(Idle().idleLevels.size(), 1u);
    for (const Once& row : rows) {
        SCOPED_TRACE(row.name);
        Boot();
        row.act(*this);
        EXPECT_EQ(row.measure(*this), row.expected(*this));
    }
}

// Gauges, supplies and rewards measured after one rule ran.
struct Bounded {
    const char* name;
    std::function<void(Spending&)> act;
    std::function<double(Spending&)> measure;
    std::function<double(Spending&)> expected;
};

TEST_F(Spending, GaugesSuppliesAndRewardsStayWithinTheirBounds) {
    const Bounded rows[] = {
        {"a drain step bigger than the gauge stops at 0",
         [](Spending& t) {
             // One step of 4 from a gauge of 1 would end at -3 without the bound.
             t.Current().hydrationValue = 1;
             t.Level().dehydrationDecayPerSecond = 4;
             t.Idle().isExercising = true;
             // Puts the fraction counter at its threshold, so that the next Update carries out a
             // drain step.
             t.Idle().currentSecondFraction = t.Idle().secondFractionToDecreaseDehydrationFinal;
             t.Notify(Notification::Update);
         },
         [](Spending& t) { return double(t.Current().hydrationValue); },
         [](Spending&) { return 0.0; }},
        {"a gauge saved below 0 comes back from the time away within range",
         [](Spending& t) {
             // The gauge starts outside its range, as a bad save could leave it; the value kept
             // for the return must be 0, not -30 or lower.
             t.Current().hydrationValue = -30;
             t.GainAway(61);
         },
         [](Spending& t) { return double(t.Level().lastDehydration); },
         [](Spending&) { return 0.0; }},
        {"the per-second refill of a tapper stops at a full supply",
         [](Spending& t) {
             auto& tapper = t.Current().tapperData.front();
             tapper.isCoolingDown = false;
             // A tenth below full: adding a whole 1 would reach maxTaps + 0.9 without the cap.
             tapper.tapperValue = static_cast<float>(t.Level().maxTaps) - 0.1f;
             // Both refill rates are set to 1, so the outcome is the same whichever of them
             // applies.
             t.Level().incrementOfTapPerSecondMid = 1;
             t.Level().incrementOfTapPerSecond = 1;
             t.Notify(Notification::SecondTick);
         },
         [](Spending& t) { return double(t.Current().tapperData.front().tapperValue); },
         [](Spending& t) { return double(t.Level().maxTaps); }},
        {"the time away in muscle building is paid from the energy rate",
         [](Spending& t) {
             t.MuscleMode();
             // The stamina rate is 500 times the energy rate, so a payment from the wrong one
             // can't pass for the right one.
             t.Current().unitPerSecond = IdleCurrency(1000);
             t.Current().energyUnitPerSecond = IdleCurrency(2);
             t.Current().energyUnit = IdleCurrency(0.0);
             // A hundred seconds past the minimum, so the absence is long enough to be paid.
             t.GainAway(t.Level().minimumOfflineSeconds + 100);
         },
         [](Spending& t) { return Plain(t.Current().energyUnit); },
         [](Spending& t) {
             // The paid time is capped at the maximum. With a minimum of 60, a maximum of 7200 and
             // 50 percent, 160 seconds at a rate of 2 pay 2 * 160 * 0.5 = 160.
             const double seconds = std::min<double>(t.Level().minimumOfflineSeconds + 100,
                                                     t.Level().maximumOfflineSeconds);
             return 2 * seconds * t.Level().maximumOfflineStaminaPercentage * 0.01;
         }},
        {"the 5x claim of a muscle week pays five weeks",
         [](Spending& t) {
             t.MuscleMode();
             t.Current().energyUnitPerSecond = IdleCurrency(3);
             t.FillWeek();
             // Emptied after the week has ended, so that what the tick earned is not mixed up with
             // the claim.
             t.Current().energyUnit = IdleCurrency(0.0);
             t.Notify(Notification::WeekClaimed5x);
         },
         [](Spending& t) { return Plain(t.Current().energyUnit); },
         [](Spending& t) { return 5 * Plain(t.Level().weekEarning1x); }},
    };
    for (const Bounded& row : rows) {
        SCOPED_TRACE(row.name);
        Boot();
        Level().isRRVOn = false;
        row.act(*this);
        // An absolute tolerance: the tapper supply is a float and the offline pay is a product of
        // fractions.
        EXPECT_NEAR(row.measure(*this), row.expected(*this), 1e-3);
    }
}

TEST_F(Spending, AWeekOfNStepsCompletesOnItsNthStep) {
    // Halves, quarters and eighths are exact in binary; 1/3, 1/7 and 1/600 are not, so a week
    // added up from such steps could end just short of full and need one tick too many.
    for (const std::int32_t steps : {2, 4, 8, 3, 7, 600}) {
        SCOPED_TRACE(steps);
        Boot();
        // Set before PlayGame, so that the week starts with this length.
        Level().secondsPerWeek = steps;
        Notify(Notification::PlayGame);
        Level().isWeekRunning = true;
        Level().isWeekStopped = false;
        Level().isClockRunning = false;
        Current().weekPercentage = 0;
        Idle().isExercising = true;
        // Runs one tick fewer than the week has: for 3 steps, i takes 1 and 2, and the third tick
        // comes after the check.
        for (std::int32_t i = 1; i < steps; ++i) {
            UpdateWeekOnce();
        }
        EXPECT_FALSE(Level().isWeekStopped) << "complete before its last step";
        // Leaves the last tick as the only possible source of WeekCompleted.
        delivered.clear();
        UpdateWeekOnce();
        EXPECT_TRUE(Delivered(Notification::WeekCompleted));
    }
}

TEST_F(Spending, ExpandingAndCollapsingThePanelStartsOnlyWhatWasRunning) {
    // Exercising, the panel opens and an unlock selects another exercise; the
    // panel closes by itself a moment later and the client goes on, on the new machine.
    Current().hydrationValue = 100;
    // Exactly the price of the unlock.
    Current().unit = Level().crossTrainingCost;
    Notify(Notification::ExerciseStarted);
    ASSERT_TRUE(Idle().isExercising);
    Notify(Notification::ExpandExercise);
    Notify(Notification::CrossTrainingUnlock);
    // Gives the panel the frames it needs to close by itself after the unlock; checking at once
    // would be too early.
    Frames(15);
    ASSERT_EQ(Current().currentExercise, IdleUnitType::CrossTraining);
    ASSERT_TRUE(Idle().isExercising);
    // Stopped, a later opening and closing of the panel starts nothing.
    Notify(Notification::StopExercise);
    // The test sends both the request to stop and the report that the client has stopped.
    Notify(Notification::ExerciseStopped);
    ASSERT_FALSE(Idle().isExercising);
    Notify(Notification::ExpandExercise);
    // Whatever the opening sent is dropped; just the collapse is judged.
    delivered.clear();
    Notify(Notification::CollapseExercise);
    EXPECT_FALSE(Delivered(Notification::ExerciseStarted));
    EXPECT_FALSE(Idle().isExercising);
}

// The counterpart of the test above: the same unlock without ExerciseStarted. The new exercise is
// selected, but closing the panel must not set the client going.
TEST_F(Spending, AnUnlockBoughtStandingStillLeavesTheClientStanding) {
    Current().hydrationValue = 100;
    Current().unit = Level().crossTrainingCost;
    Notify(Notification::ExpandExercise);
    Notify(Notification::CrossTrainingUnlock);
    Frames(15);
    EXPECT_EQ(Current().currentExercise, IdleUnitType::CrossTraining);
    EXPECT_FALSE(Idle().isExercising);
}

TEST_F(Spending, TheVersionLabelShowsAfterBoot) {
    Platform::SceneObject* label = runtime->GetScene()->Find("SystemUi/VersionText");
    ASSERT_NE(label, nullptr);
    // Checks the label's own active flag, not that of its parents.
    EXPECT_TRUE(label->IsActiveSelf());
    EXPECT_EQ(label->GetComponent<Platform::TextLabel>()->text, "v" + Level().Version());
}

struct OrderCase {
    const char* name;
    // Edits the parsed tuning file before it is written back.
    std::function<void(nlohmann::json&)> change;  // of level_common.json
};

TEST_F(Spending, AnExerciseOrderUnlikeTheRecordsIsRefusedAtLoad) {
    const OrderCase rows[] = {
        {"one entry short", [](nlohmann::json& j) { j["muscleExerciseOrder"].erase(0); }},
        {"two entries swapped",
         [](nlohmann::json& j) {
             // The length and the entries stay the same, so a check of the count or of membership
             // alone would let this pass.
             std::swap(j["cardioExerciseOrder"][0], j["cardioExerciseOrder"][1]);
         }},
    };
    for (const OrderCase& row : rows) {
        SCOPED_TRACE(row.name);
        const auto assets = dataDir / "assets";
        // Each row starts from a fresh copy of the default assets, so the edit of the row before
        // it is gone.
        std::filesystem::remove_all(assets);
        std::filesystem::copy(Brawnex::Scripts::SetupRelated::DefaultAssets(), assets,
                              std::filesystem::copy_options::recursive);
        const auto file = assets / "tuning" / "level_common.json";
        nlohmann::json json;
        // The stream is a temporary: the file is closed again at the end of the statement, before
        // it is opened for writing.
        std::ifstream(file) >> json;
        row.change(json);
        // Likewise closed, and so flushed, at the end of the statement; the scene built below
        // reads the complete file.
        std::ofstream(file) << json.dump(2);

        // The old runtime is destroyed before a new one is made on the same data folder.
        runtime.reset();
        Platform::RuntimeOptions options;
        options.clock = clock;
        options.dataFolder = dataDir;
        runtime = std::make_unique<Platform::Runtime>(options);
        Brawnex::Scripts::SetupRelated::MainSceneOptions sceneOptions;
        sceneOptions.assetsFolder = assets;
        sceneOptions.remoteConfig = std::make_shared<Platform::FakeRemoteConfigService>();
        // Built directly instead of through Boot(), because the load is expected to fail and its
        // error text is what the test reads.
        const auto built = Brawnex::Scripts::SetupRelated::BuildMainScene(*runtime, sceneOptions);
        const std::string& error = built.error;
        // The message has to name both files and show both lists, so that whoever edits the tuning
        // can see which entries disagree.
        EXPECT_NE(error.find("level_common.json"), std::string::npos) << error;
        EXPECT_NE(error.find("idle_common.json"), std::string::npos) << error;
        EXPECT_NE(error.find("cardioExerciseOrder + muscleExerciseOrder ["), std::string::npos)
            << error;
        EXPECT_NE(error.find(".idleInfos [2, 3, 4"), std::string::npos) << error;
    }
}

}  // namespace

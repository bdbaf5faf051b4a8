// Hydration and time travel on the booted main scene: the drain while the
// client exercises, the refills, the drink price, the diamond tiers and the
// free jumps.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/controllers/GameplayController.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Idle = Dovrak::IdleGameEngine;
namespace Data = Brawnex::Scripts::Data;
using Idle::IdleCurrency;
using Idle::IdleLevelType;

// Adds to the booted scene a recorder for the texts of diamond spending. Tests set gauges, rates
// and prices directly, send a notification or run a frame, and compare the balances, delivered and
// spends.
class Hydration : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // Keep the text lists of the diamond analytics, which the fixture does not.
        scene.notificationCenter->SetDeliveryObserver(
            [this](Notification n, const NotificationParam* p, int) {
                delivered.push_back(n);
                // The parameter may be null, as Notify above passes none. The strings are copied,
                // so spends stays valid after the delivery.
                if (n == Notification::HardCurrencyAnalytics && p != nullptr) {
                    spends.emplace_back(p->stringData.begin(), p->stringData.end());
                }
            });
    }
    Idle::IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    void Notify(Notification n) { scene.app->Notify(n); }
    static double Plain(const IdleCurrency& amount) { return amount.RealValue(); }
    // Exercising with the next frame due a drain step.
    void ExerciseWithStepDue(float gauge) {
        Current().mode = IdleLevelType::FatBurning;
        Current().hydrationValue = gauge;
        // Set directly, without ExerciseStarted, so the checks made at a start do not run.
        Idle().isExercising = true;
        // Placing the fraction at the full interval makes the next frame take a step; a test that
        // wants no step due sets it back to 0.
        Idle().currentSecondFraction = Idle().secondFractionToDecreaseDehydrationFinal;
        delivered.clear();
    }

    std::vector<std::vector<std::string>> spends;
};

// One drain step: the decay, the game speed, the gauge before it and the gauge expected after it.
struct DrainRow {
    float decay;
    float timeScale;
    float gauge;
    float expected;
};

class DrainStep : public Hydration, public ::testing::WithParamInterface<DrainRow> {};

// The decay is multiplied by the game speed first and then cut to whole points: 1.5 at speed 2
// removes 3, not 2. The fraction counter is back at 0 after the step, and HydrationUpdated arrives
// even in the row where nothing is removed.
TEST_P(DrainStep, RemovesWholePointsScaledByTheGameSpeed) {
    const DrainRow row = GetParam();
    Level().dehydrationDecayPerSecond = row.decay;
    runtime->SetTimeScale(row.timeScale);
    ExerciseWithStepDue(row.gauge);
    Frames(1);
    EXPECT_FLOAT_EQ(Current().hydrationValue, row.expected);
    EXPECT_FLOAT_EQ(Idle().currentSecondFraction, 0);
    EXPECT_TRUE(Delivered(Notification::HydrationUpdated));
    // A dry gauge (held at 0) ends the exercise and offers the refills.
    const bool dry = row.expected <= 0.05f;
    EXPECT_EQ(Idle().isExercising, !dry);
    EXPECT_EQ(Delivered(Notification::ShowDehydrationPopUp), dry);
    EXPECT_EQ(Delivered(Notification::DehydratedAnalytics), dry);
    // A dry gauge opens the hydration tutorial, whose close-all also hides the pop-up.
    EXPECT_EQ(
        Delivered(Notification::HideDehydrationPopUp) && !Delivered(Notification::CloseAllPopUp),
        !dry);
}

// At normal speed 1.5 removes 1 point, 0.8 removes none, and 4 from a gauge of 3 stops at 0
// instead of going to -1.
INSTANTIATE_TEST_SUITE_P(Rows, DrainStep,
                         ::testing::Values(DrainRow{1.5f, 1, 50, 49}, DrainRow{1.5f, 2, 50, 47},
                                           DrainRow{0.8f, 1, 50, 50}, DrainRow{4, 1, 3, 0}));

// A step needs both an elapsed interval and a running exercise. Each half withholds one of them,
// with a decay of 5 that would show at once.
TEST_F(Hydration, NothingDrainsBeforeTheIntervalOrWhileResting) {
    Level().dehydrationDecayPerSecond = 5;
    ExerciseWithStepDue(50);
    Idle().currentSecondFraction = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(Current().hydrationValue, 50);
    Idle().isExercising = false;
    Idle().currentSecondFraction = Idle().secondFractionToDecreaseDehydrationFinal;
    Frames(1);
    EXPECT_FLOAT_EQ(Current().hydrationValue, 50);
}

// Each hold must leave 100, not merely stop the drain at 30. The counter-case with MuscleRecovery
// loses its 5 points, which shows that the step really was due.
TEST_F(Hydration, FullGaugeHeldByThePurchaseTheFloatingRewardOrTheDailyReward) {
    Level().dehydrationDecayPerSecond = 5;
    // The purchase fills the gauge on the first frame, step due or not.
    Level().SetIsDehydrationPerpetual(true);
    ExerciseWithStepDue(12);
    Idle().currentSecondFraction = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(Current().hydrationValue, 100);
    // Each hold is switched off before the next is tried, or it would hide the result of the next
    // one.
    Level().SetIsDehydrationPerpetual(false);

    Level().isRRVOn = true;
    Level().currentRRV = Data::RRVType::Hydration;
    ExerciseWithStepDue(30);
    Frames(1);
    EXPECT_FLOAT_EQ(Current().hydrationValue, 100);
    Level().isRRVOn = false;

    // A floating reward of the other gauge does not protect this one.
    Level().isRRVOn = true;
    Level().currentRRV = Data::RRVType::MuscleRecovery;
    ExerciseWithStepDue(30);
    Frames(1);
    EXPECT_FLOAT_EQ(Current().hydrationValue, 25);
    Level().isRRVOn = false;

    Level().isRewardTimerOn = true;
    Level().rewardType = Data::RewardType::Hydration;
    ExerciseWithStepDue(30);
    Frames(1);
    EXPECT_FLOAT_EQ(Current().hydrationValue, 100);
}

// 95 + 20 stops at 100, but the full price of 30 is still paid. In muscle building the same
// notification fills energyValue and charges energyUnit, and unit stays at 970.
TEST_F(Hydration, DrinkIsCappedAtAFullGaugeAndPaidInTheModesCurrency) {
    Level().hydrationTapperIncrement = 20;
    Current().mode = IdleLevelType::FatBurning;
    Current().hydrationValue = 95;
    Current().unit = IdleCurrency(1000);
    Level().hydrationCurrency = IdleCurrency(30);
    delivered.clear();
    Notify(Notification::HydrationTapperTapped);
    EXPECT_FLOAT_EQ(Current().hydrationValue, 100);
    EXPECT_NEAR(Plain(Current().unit), 970, 1e-9);
    EXPECT_TRUE(Delivered(Notification::UnitsUpdated));

    Current().mode = IdleLevelType::MuscleBuilding;
    Current().energyValue = 50;
    Current().energyUnit = IdleCurrency(100);
    Level().muscleRecoveryCurrency = IdleCurrency(40);
    Notify(Notification::HydrationTapperTapped);
    EXPECT_FLOAT_EQ(Current().energyValue, 70);
    EXPECT_NEAR(Plain(Current().energyUnit), 60, 1e-9);
    EXPECT_NEAR(Plain(Current().unit), 970, 1e-9);
}

struct PriceRow {
    double cost;
    double expected;
};

class DrinkPrice : public Hydration, public ::testing::WithParamInterface<PriceRow> {};

// Works on row 0 of the holder's own table through a reference, so the price is computed from the
// cost written here. UpdateHydrationPrice is called directly; UnitsUpdated then settles whether
// the balance covers the price.
TEST_P(DrinkPrice, IsAShareOfTheRateStepNeverBelowTheDefault) {
    auto& table = scene.app->GetIdleHolderData()->unitData.idleUnitDataList;
    Current().mode = IdleLevelType::FatBurning;
    Current().currentIndexOfUnit = 0;
    table[0].cost = IdleCurrency(GetParam().cost);
    Level().percentageOfCurrency = 10;
    Level().defaultHydrationPrice = IdleCurrency(3);
    auto* gameplay = dynamic_cast<Brawnex::Scripts::ControllerRelated::GameplayController*>(
        scene.app->GetController(Dovrak::Engine::Core::ControllerType::GameplayController));
    ASSERT_NE(gameplay, nullptr);
    gameplay->UpdateHydrationPrice();
    // The share is a float percentage (0.01f is not exact): relative tolerance.
    EXPECT_NEAR(Plain(Level().hydrationCurrency), GetParam().expected, 1e-6 * GetParam().expected);
    // Exactly the balance is affordable.
    Current().unit = Level().hydrationCurrency;
    Notify(Notification::UnitsUpdated);
    EXPECT_TRUE(Level().enableHydration);
    Current().unit = Level().hydrationCurrency - IdleCurrency(0.5);
    Notify(Notification::UnitsUpdated);
    EXPECT_FALSE(Level().enableHydration);
}

// With a share of 10 percent, costs of 20, 40 and 5000 give 2, 4 and 500. A cost of 4 gives only
// 0.4, and the default of 3 takes its place; a share of 2 is kept as it is.
INSTANTIATE_TEST_SUITE_P(Rows, DrinkPrice,
                         ::testing::Values(PriceRow{4, 3}, PriceRow{20, 2}, PriceRow{40, 4},
                                           PriceRow{5000, 500}));

// 9 diamonds against a price of 10 change nothing and report no spend. With 12 the gauge is
// filled, 2 remain, and the report carries the price as text followed by the reason.
TEST_F(Hydration, DiamondRefillFillsTheGaugeOrSaysThereAreTooFewDiamonds) {
    Current().mode = IdleLevelType::FatBurning;
    Current().hydrationValue = 0;
    Level().rehydrationDiamondCurrency = IdleCurrency(10);
    Level().SetDiamonds(IdleCurrency(9));
    Notify(Notification::RehydrationByDiamonds);
    EXPECT_FLOAT_EQ(Current().hydrationValue, 0);
    EXPECT_TRUE(Delivered(Notification::NotEnoughDiamondsShow));
    EXPECT_TRUE(spends.empty());

    Level().SetDiamonds(IdleCurrency(12));
    Notify(Notification::RehydrationByDiamonds);
    EXPECT_FLOAT_EQ(Current().hydrationValue, 100);
    EXPECT_NEAR(Plain(Level().Diamonds()), 2, 1e-9);
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0], (std::vector<std::string>{"10", "Rehydration by Diamonds"}));
}

// Choosing a tier checks the balance and fixes the earning; the charge comes with
// TimeTravelStarted. At the chosen rate of 3 the 7200 s earn 21600, where the later rate of 100
// would give 720000. The payment of 40 leaves 5 diamonds.
TEST_F(Hydration, TierIsChargedOnceWhenTheJumpStartsAtTheEarningOfTheChoice) {
    Current().mode = IdleLevelType::FatBurning;
    Current().unitPerSecond = IdleCurrency(3);
    Current().unit = IdleCurrency(0.0);
    Level().tt2 = 7200;
    Level().tt2Cost = IdleCurrency(40);
    Level().SetDiamonds(IdleCurrency(45));
    Notify(Notification::TimeTravelDiamond2);
    EXPECT_TRUE(Delivered(Notification::TimeTravelPopUpShow));
    EXPECT_NEAR(Plain(Level().Diamonds()), 45, 1e-9);

    // A rate bought before confirming does not change the earning.
    Current().unitPerSecond = IdleCurrency(100);
    const std::int32_t before = Level().NumberOfTimeTravels();
    Notify(Notification::TimeTravelStarted);
    EXPECT_NEAR(Plain(Current().unit), 3.0 * 7200, 1e-6);
    EXPECT_NEAR(Plain(Level().Diamonds()), 5, 1e-9);
    EXPECT_EQ(Level().NumberOfTimeTravels(), before + 1);
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0], (std::vector<std::string>{"40", "7200 seconds Time Travel"}));

    // The next tier costs more than what is left: nothing is prepared.
    Level().tt3Cost = IdleCurrency(50);
    delivered.clear();
    Notify(Notification::TimeTravelDiamond3);
    EXPECT_TRUE(Delivered(Notification::NotEnoughDiamondsShow));
    EXPECT_FALSE(Delivered(Notification::TimeTravelPopUpShow));

    // A deal afterwards is free and reports no diamond spend.
    Level().dealtt = 100;
    // The deal pays at once and at the current rate, 100 s times 100, which brings the total to
    // 31600.
    Notify(Notification::ClaimDealTT);
    EXPECT_NEAR(Plain(Level().Diamonds()), 5, 1e-9);
    EXPECT_NEAR(Plain(Current().unit), 3.0 * 7200 + 100.0 * 100, 1e-6);
    EXPECT_EQ(spends.size(), 1u);
}

// The unit rate of 1000 is set high so that using the wrong rate would show. The tutorial jump is
// confirmed by TimeTravelStarted and adds 60 times 2; the floating reward pays on the claim
// itself, 30 times 2, for 180 in all.
TEST_F(Hydration, FreeJumpsOfTheMuscleGameAndTheFloatingRewardAddEnergy) {
    Current().mode = IdleLevelType::MuscleBuilding;
    Current().energyUnitPerSecond = IdleCurrency(2);
    Current().unitPerSecond = IdleCurrency(1000);
    Current().energyUnit = IdleCurrency(0.0);
    Level().videott = 60;
    Notify(Notification::SetUpTutorialTimeTravel);
    EXPECT_TRUE(Delivered(Notification::TimeTravelPopUpShow));
    Notify(Notification::TimeTravelStarted);
    EXPECT_NEAR(Plain(Current().energyUnit), 120, 1e-9);

    Level().currentRRV = Data::RRVType::TimeTravel;
    Level().currentRRVValue = 30;
    Notify(Notification::RRVClaimed);
    EXPECT_NEAR(Plain(Current().energyUnit), 180, 1e-9);
    EXPECT_TRUE(spends.empty());
}

}  // namespace

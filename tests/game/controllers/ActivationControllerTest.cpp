// Affordability of the upgrade buttons on the booted main scene: rate buttons,
// exercise steps, locked exercises and the balance at the price itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/GameFixture.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;
using Idle::IdleUnitType;

// Runs each test against the booted main scene. A test writes balances and indices straight into
// the current level, sends one notification and reads the flags the game has worked out from them.
class Activation : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Holder() goes through scene.app, so the tables can only be resized after the boot.
        Boot();
        // Ten rows: row 9 is the last one for sale.
        Holder().unitData.idleUnitDataList.resize(10);
        // Both tables get the same length, so index 9 means the last row for stamina and for
        // energy alike.
        Holder().muscleUnitData.idleUnitDataList.resize(10);
    }
    // Returns a reference into the running game: what a test writes here is what the next
    // notification works from.
    Idle::IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    Idle::IdleHolderData& Holder() { return *scene.app->GetIdleHolderData(); }
    void Notify(Notification n) { scene.app->Notify(n); }
};

// One case for a rate button: the state before the notification, then the two flags expected after
// it.
struct RateRow {
    bool energy;
    std::int32_t index;
    bool boughtBefore;  // the completed flag as the last purchase left it
    bool affordable;
    bool completed;
};

// Standing on the last row is not enough to be complete, as that row may still be unbought. Index
// 9 with the flag clear gives affordable and not complete; index 9 with the flag set by a purchase
// gives complete and not affordable, whatever the balance.
TEST_F(Activation, RateButtonIsCompleteOnceTheLastRowOfItsTableIsBought) {
    const RateRow rows[] = {
        {false, 8, false, true, false}, {false, 9, false, true, false},
        {false, 9, true, false, true},  {true, 8, false, true, false},
        {true, 9, false, true, false},  {true, 9, true, false, true},
    };
    for (const RateRow& row : rows) {
        SCOPED_TRACE(std::string(row.energy ? "energy " : "stamina ") + std::to_string(row.index) +
                     (row.boughtBefore ? " bought" : ""));
        (row.energy ? Current().isEnergyBoostCompleted : Current().isUnitBoostCompleted) =
            row.boughtBefore;
        std::int32_t& index =
            row.energy ? Current().currentIndexOfEnergyUnit : Current().currentIndexOfUnit;
        IdleCurrency& balance = row.energy ? Current().energyUnit : Current().unit;
        const auto& table = row.energy ? Holder().muscleUnitData.idleUnitDataList
                                       : Holder().unitData.idleUnitDataList;
        index = row.index;
        // With this much money a false affordable flag can only come from completion, not from the
        // price.
        balance = table.back().cost * 10;  // rich enough for any row
        // Forgets earlier deliveries, so the redraw checked below must come from this row's
        // notification.
        delivered.clear();
        // No frame runs between this call and the checks, so the flags must be worked out inside
        // Notify itself.
        Notify(Notification::StaminaBoosted);
        EXPECT_EQ(row.energy ? Current().isEnergyBoostAffordable : Current().isUnitBoostAffordable,
                  row.affordable);
        EXPECT_EQ(row.energy ? Current().isEnergyBoostCompleted : Current().isUnitBoostCompleted,
                  row.completed);
        EXPECT_TRUE(Delivered(Notification::IdleButtonsUpdated));
    }
}

struct PriceRow {
    const char* name;
    IdleUnitType exercise;  // None: the rate button of the currency
    bool energy;
    // For a price of 1000, a share of 0.999 leaves a balance of 999, just short of enough.
    double share;  // balance as a share of the price
    bool affordable;
};

TEST_F(Activation, BalanceEqualToThePriceIsAffordable) {
    const PriceRow rows[] = {
        {"stamina rate, equal", IdleUnitType::None, false, 1.0, true},
        {"stamina rate, short", IdleUnitType::None, false, 0.999, false},
        {"energy rate, equal", IdleUnitType::None, true, 1.0, true},
        {"energy rate, short", IdleUnitType::None, true, 0.999, false},
        {"treadmill step, equal", IdleUnitType::Treadmill, false, 1.0, true},
        {"treadmill step, short", IdleUnitType::Treadmill, false, 0.999, false},
        {"arms step, equal", IdleUnitType::Arms, true, 1.0, true},
        {"arms step, short", IdleUnitType::Arms, true, 0.999, false},
    };
    // Row 3 is well before the last row, so completion plays no part and the price alone decides.
    Current().currentIndexOfUnit = 3;
    Current().currentIndexOfEnergyUnit = 3;
    for (const PriceRow& row : rows) {
        SCOPED_TRACE(row.name);
        IdleCurrency price;
        // Stays null for the rate rows, which later selects the level's own flags instead of an
        // exercise's.
        Idle::IdleInfo* info = nullptr;
        if (row.exercise == IdleUnitType::None) {
            price =
                (row.energy ? Holder().muscleUnitData : Holder().unitData).idleUnitDataList[3].cost;
        } else {
            info = Current().GetCorrectInfo(row.exercise);
            ASSERT_NE(info, nullptr);
            // The index and the row the price is read from must agree; otherwise the balance would
            // be compared with another step's cost.
            info->currentIndex = 2;
            price = Holder().GetCorrectInfoData(row.exercise)->idleInfoDataList[2].cost;
        }
        // The other currency is empty, so only the right one can pay.
        Current().unit = row.energy ? IdleCurrency() : price * IdleCurrency(row.share);
        Current().energyUnit = row.energy ? price * IdleCurrency(row.share) : IdleCurrency();
        Notify(Notification::UpdateInfoButton);
        const bool affordable = info != nullptr ? info->idleActivation.isAffordable
                                : row.energy    ? Current().isEnergyBoostAffordable
                                                : Current().isUnitBoostAffordable;
        EXPECT_EQ(affordable, row.affordable);
        if (info != nullptr) {
            EXPECT_FALSE(info->idleActivation.isComplete);
        }
    }
}

// On the last step there is nothing left to buy: isComplete is raised, while isAffordable keeps
// its earlier value.
TEST_F(Activation, ExerciseOnItsLastStepIsCompleteAndKeepsItsAffordability) {
    for (IdleUnitType exercise : {IdleUnitType::Treadmill, IdleUnitType::Arms}) {
        Idle::IdleInfo* info = Current().GetCorrectInfo(exercise);
        ASSERT_NE(info, nullptr);
        // Indices start at 0, so a table of 5 steps is complete at index 4 and ordinary at index
        // 3.
        const auto rows = static_cast<std::int32_t>(
            Holder().GetCorrectInfoData(exercise)->idleInfoDataList.size());
        for (bool before : {true, false}) {
            // The last digit of the trace is the earlier flag: an exercise with enum value 2 shows
            // 21 for true and 20 for false.
            SCOPED_TRACE(static_cast<int>(exercise) * 10 + before);
            info->currentIndex = rows - 1;
            // The first pass leaves this flag true, so it is cleared to make the second pass prove
            // it again.
            info->idleActivation.isComplete = false;
            info->idleActivation.isAffordable = before;
            // Broke when it was affordable, rich when it was not: the flag must not follow.
            const IdleCurrency balance = before ? IdleCurrency() : IdleCurrency(1e300);
            Current().unit = balance;
            Current().energyUnit = balance;
            Notify(Notification::CompleteButton);
            EXPECT_TRUE(info->idleActivation.isComplete);
            EXPECT_EQ(info->idleActivation.isAffordable, before);
        }
        // One step back it is an ordinary step again.
        info->currentIndex = rows - 2;
        // Completion is worked out afresh each time, so moving the index back must clear it.
        Notify(Notification::UnitsUpdated);
        EXPECT_FALSE(info->idleActivation.isComplete);
    }
}

TEST_F(Activation, LockedExerciseReportsNotUnlockedUntilBought) {
    Idle::IdleInfo* info = Current().GetCorrectInfo(IdleUnitType::Cycling);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->isLockedByDefault);
    // This is the purchase state; the flag of the same name in idleActivation is the one reported
    // to the button.
    info->isUnlocked = false;
    info->idleActivation.isUnlocked = true;  // stale
    info->idleActivation.isAffordable = false;
    // Money is no obstacle, so only the lock can keep the exercise unaffordable.
    Current().unit = IdleCurrency(1e300);
    Notify(Notification::SetUi);
    EXPECT_FALSE(info->idleActivation.isUnlocked);
    EXPECT_FALSE(info->idleActivation.isAffordable);

    info->isUnlocked = true;
    info->idleActivation.isUnlocked = true;
    // The balance is unchanged since the locked case, so the affordable flag turns true because of
    // the unlocking alone.
    Notify(Notification::EnergyBoosted);
    EXPECT_TRUE(info->idleActivation.isUnlocked);
    EXPECT_TRUE(info->idleActivation.isAffordable);
}

// Checks the order inside one notification: the observer samples the flag at the moment the redraw
// is announced, not after Notify returns.
TEST_F(Activation, FlagsAreFreshBeforeTheButtonsAreRedrawn) {
    Idle::IdleInfo* treadmill = Current().GetCorrectInfo(IdleUnitType::Treadmill);
    const auto& table = Holder().treadmillData.idleInfoDataList;
    treadmill->currentIndex = 0;
    bool affordableWhenRedrawn = false;
    scene.notificationCenter->SetDeliveryObserver(
        [&](Notification n, const Dovrak::Engine::Core::NotificationParam*, int) {
            if (n == Notification::IdleButtonsUpdated) {
                affordableWhenRedrawn = treadmill->idleActivation.isAffordable;
            }
        });
    // Half the price must give false; the exact price below must give true, which also proves that
    // the observer ran.
    Current().unit = table[0].cost * IdleCurrency(0.5);
    Notify(Notification::UnitsUpdated);
    EXPECT_FALSE(affordableWhenRedrawn);
    Current().unit = table[0].cost;
    Notify(Notification::UnitsUpdated);
    EXPECT_TRUE(affordableWhenRedrawn);
}

}  // namespace

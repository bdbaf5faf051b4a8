// The design-time generators of the step, rate and offline tables, the body
// score slopes, and the table of each exercise.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "idle_engine/BodyScoreDataInfo.hpp"
#include "idle_engine/GeneratorMath.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "idle_engine/IdleInfoData.hpp"
#include "idle_engine/IdleOfflineUpgradeData.hpp"
#include "idle_engine/IdleUnitData.hpp"

namespace {

using namespace Dovrak::IdleGameEngine;

// The float whose 32-bit square is exactly 2.5.
constexpr float kRootOfTwoAndAHalf = 1.58113885f;

// Products of amounts may differ from a literal in the last bit of the mantissa.
::testing::AssertionResult SameAmount(const IdleCurrency& actual, double expected) {
    // Both sides are compared as plain doubles, so the check looks at the size of an amount and
    // not at how it is split into value and exponent.
    const double real = actual.RealValue();
    // The tolerance is relative: an expected 20 allows a difference of 2e-11. An expected 0 allows
    // none, and it can pass at all only because the test is <= and not <. A NaN compares false and
    // falls through to the failure.
    if (std::fabs(real - expected) <= std::fabs(expected) * 1e-12) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// The list of rows stays empty here, so a test must call PopulateData or place rows itself before
// it reads any. Row zero then has speed 6, cost 10 and 2 calories.
IdleInfoData Exercise(float costMultiplier, float caloriesMultiplier = 0.5f,
                      std::int32_t rows = 4) {
    IdleInfoData data;
    data.defaultSpeed = 6.0f;
    data.speedIncrement = 0.25f;
    data.defaultCost = IdleCurrency(10);
    data.defaultCaloriesBurnt = 2;
    data.costMultiplier = costMultiplier;
    data.caloriesMultiplier = caloriesMultiplier;
    // The count includes row zero, so 4 stands for rows 0 to 3.
    data.numberOfUpdates = rows;
    return data;
}

// Halves are exact in binary, so 0.5, 2.5 and 4.5 are true ties and go down to the even neighbour,
// while 1.5 and 3.5 go up to theirs. Rounding half up would give 3 for 2.5. The other inputs are
// no ties and go to the nearest whole number.
TEST(GeneratorMath, RoundsHalfToEven) {
    const struct {
        float in, out;
    } rows[] = {{0.5f, 0}, {1.5f, 2}, {2.25f, 2},  {2.5f, 2}, {3.375f, 3},
                {3.5f, 4}, {4.5f, 4}, {-2.5f, -2}, {7.49f, 7}};
    for (const auto& row : rows) {
        EXPECT_EQ(GeneratorMath::RoundHalfToEven(row.in), row.out) << row.in;
    }
}

TEST(GeneratorMath, PowersAreFloatsThatStayFinite) {
    // The tie cases further down rest on this square being exactly 2.5; one bit more and they
    // would round to 3 instead of 2.
    ASSERT_EQ(GeneratorMath::Power(kRootOfTwoAndAHalf, 2), 2.5f);
    EXPECT_EQ(GeneratorMath::Power(1.5f, 3), 3.375f);
    // 10^60 is far past the float range, which ends near 3.4e38, and has to come back as the
    // largest float instead of infinity.
    EXPECT_EQ(GeneratorMath::Power(10.0f, 60), std::numeric_limits<float>::max());
    // The odd exponent keeps the minus sign, so the result stops at the other end of the range.
    // That end is lowest(), since min() is the smallest positive normal float.
    EXPECT_EQ(GeneratorMath::Power(-10.0f, 61), std::numeric_limits<float>::lowest());
    EXPECT_EQ(GeneratorMath::WholeAmount(std::nanf("")), IdleCurrency());
}

TEST(IdleInfoDataGenerator, RowZeroCopiesTheDefaults) {
    // Row zero can be made while the list is still empty, because it needs no row before it.
    const InfoData row = Exercise(1.5f).GetNewData(0);
    EXPECT_EQ(row.speed, 6.0f);
    EXPECT_EQ(row.cost, IdleCurrency(10));
    EXPECT_EQ(row.caloriesBurnt, 2);
    // The gain is not worked out with the row; SetupToNext fills it in later.
    EXPECT_EQ(row.increaseToNext, 0);
}

struct CostRow {
    float costMultiplier;
    std::int32_t row;
    double timesRowZero;  // the rounded power
};

class ExerciseCost : public ::testing::TestWithParam<CostRow> {};

TEST_P(ExerciseCost, IsTheRoundedPowerTimesTheCostOfRowZero) {
    // Asking for row + 1 rows makes the row under test the last one, which back() then reads.
    IdleInfoData data = Exercise(GetParam().costMultiplier, 0.5f, GetParam().row + 1);
    data.PopulateData();
    // This has to stop the test on a mismatch, since back() on an empty vector is undefined.
    ASSERT_EQ(data.idleInfoDataList.size(), static_cast<std::size_t>(GetParam().row) + 1);
    // The exponent is the row number plus one. For 1.5 and row 2 the power is 3.375, rounded to 3,
    // so the cost is 10 * 3 = 30. The power is rounded before it is multiplied; the other order
    // would give 34.
    EXPECT_TRUE(SameAmount(data.idleInfoDataList.back().cost, 10 * GetParam().timesRowZero));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExerciseCost,
    ::testing::Values(CostRow{1.5f, 1, 2},                   // 1.5^2 = 2.25
                      CostRow{1.5f, 2, 3},                   // 1.5^3 = 3.375
                      CostRow{kRootOfTwoAndAHalf, 1, 2},     // exactly 2.5: to even
                      CostRow{1.2f, 1, 1},                   // 1.44
                      CostRow{2.0f, 3, 16},                  // exact powers stay
                      CostRow{2.0f, 40, 2199023255552.0}));  // past 32 bits: no wrap

TEST(IdleInfoDataGenerator, TheCostBaseIsRowZeroOfTheList) {
    IdleInfoData data = Exercise(1.5f);
    data.idleInfoDataList = {data.GetNewData(0)};
    // With 1.5^2 = 2.25 rounded to 2, a base of 7 gives 14, where defaultCost would give 20.
    data.idleInfoDataList[0].cost = IdleCurrency(7);  // differs from defaultCost
    EXPECT_TRUE(SameAmount(data.GetNewData(1).cost, 14));
}

TEST(IdleInfoDataGenerator, SpeedAddsUpAndCaloriesGrowFromTheRowBefore) {
    IdleInfoData data = Exercise(1.5f, 0.5f, 4);
    data.PopulateData();
    std::vector<float> speeds, calories;
    for (const InfoData& row : data.idleInfoDataList) {
        speeds.push_back(row.speed);
        calories.push_back(row.caloriesBurnt);
    }
    // Steps of a quarter are exact in binary, so the sums can be compared without a tolerance.
    EXPECT_EQ(speeds, (std::vector<float>{6.0f, 6.25f, 6.5f, 6.75f}));
    // (2 + 1) * 1.5 = 4.5 -> 4; (4 + 1) * 1.5 = 7.5 -> 8; (8 + 1) * 1.5 = 13.5 -> 14.
    EXPECT_EQ(calories, (std::vector<float>{2, 4, 8, 14}));
}

TEST(IdleInfoDataGenerator, PopulateFillsOnlyAnEmptyListAndOnlyForPositiveCounts) {
    IdleInfoData data = Exercise(1.5f, 0.5f, 0);
    data.PopulateData();
    EXPECT_TRUE(data.idleInfoDataList.empty());
    data.numberOfUpdates = -3;
    data.PopulateData();
    EXPECT_TRUE(data.idleInfoDataList.empty());
    data.numberOfUpdates = 3;
    // One row is enough to count as filled: the list stays at one row although three are asked
    // for, so existing rows are not overwritten.
    data.idleInfoDataList = {InfoData{}};
    data.PopulateData();
    EXPECT_EQ(data.idleInfoDataList.size(), 1u);
}

TEST(IdleInfoDataGenerator, RegeneratingAfterAnIndexKeepsTheRowsBefore) {
    IdleInfoData data = Exercise(1.5f, 0.5f, 4);
    data.PopulateData();
    // The untouched value is 4, from which row 2 would get 8. The 9 shows both that row 1 is kept
    // and that row 2 is computed from the edited row.
    data.idleInfoDataList[1].caloriesBurnt = 9;  // hand-tuned
    data.PopulateDataAfterIndex(2);
    ASSERT_EQ(data.idleInfoDataList.size(), 4u);
    EXPECT_EQ(data.idleInfoDataList[1].caloriesBurnt, 9);
    EXPECT_EQ(data.idleInfoDataList[2].caloriesBurnt, 15);  // (9 + 1) * 1.5
    // An index past the list regenerates from its end; a negative one from row 0.
    data.idleInfoDataList.resize(2);
    // Rows 0 and 1 are kept and the list is filled up again to the four rows of numberOfUpdates.
    data.PopulateDataAfterIndex(50);
    EXPECT_EQ(data.idleInfoDataList.size(), 4u);
    data.PopulateDataAfterIndex(-1);
    // The 9 set by hand is gone, because a start at row 0 recomputes every row.
    EXPECT_EQ(data.idleInfoDataList[1].caloriesBurnt, 4);
}

TEST(IdleInfoDataGenerator, ARowWhosePredecessorIsMissingIsEmpty) {
    const IdleInfoData data = Exercise(1.5f);
    // Row 3 would build on row 2, which the empty list does not hold, so the result is a blank row
    // and not one with speed 6.75.
    const InfoData row = data.GetNewData(3);
    EXPECT_EQ(row.speed, 0);
    EXPECT_EQ(row.cost, IdleCurrency());
}

TEST(IdleInfoDataGenerator, SetupToNextGivesTheSpeedGainedAndMinusOneAtTheEnd) {
    IdleInfoData data = Exercise(1.5f, 0.5f, 3);
    data.PopulateData();
    data.SetupToNext();
    EXPECT_EQ(data.idleInfoDataList[0].increaseToNext, 0.25f);
    EXPECT_EQ(data.idleInfoDataList[1].increaseToNext, 0.25f);
    // The last row has no successor, so it gets -1 as a marker. The rate table below differs: its
    // last row repeats the gain before it.
    EXPECT_EQ(data.idleInfoDataList[2].increaseToNext, -1.0f);
    EXPECT_EQ(data.GetSpeedIncrement(), 0.25f);
}

// Row zero takes the two defaults, 1.5 and 5. Later rows multiply a power by the constants, 3 for
// the rate and 2 for the cost, and do not build on row zero.
IdleUnitData Rates(float staminaMultiplier, float costMultiplier, std::int32_t rows) {
    IdleUnitData data;
    data.defaultStaminaIncrement = IdleCurrency(1.5f);
    data.defaultCost = IdleCurrency(5);
    data.staminaConstant = IdleCurrency(3);
    data.costConstant = IdleCurrency(2);
    data.staminaMultiplier = staminaMultiplier;
    data.costMultiplier = costMultiplier;
    data.numberOfUpdates = rows;
    return data;
}

TEST(IdleUnitDataGenerator, RowsFollowTheConstants) {
    IdleUnitData data = Rates(1.5f, 1.5f, 4);
    data.PopulateData();
    ASSERT_EQ(data.idleUnitDataList.size(), 4u);
    const std::vector<double> rates = {1.5, 2 * 3, 3 * 3, 5 * 3};  // 2.25, 3.375, 5.0625 rounded
    // Row 1 costs 4.5, less than the 5 of row zero, because the default is no base for the later
    // rows.
    const std::vector<double> costs = {5, 2.25 * 2, 3.375 * 2, 5.0625 * 2};  // unrounded powers
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(data.idleUnitDataList[i].index, static_cast<std::int32_t>(i));
        EXPECT_TRUE(SameAmount(data.idleUnitDataList[i].staminaIncrement, rates[i])) << i;
        EXPECT_TRUE(SameAmount(data.idleUnitDataList[i].cost, costs[i])) << i;
    }
    // The tie 2.5 goes to 2, and 2 * 3 = 6. The row is made with an empty list, so unlike an
    // exercise row it needs no predecessor.
    EXPECT_TRUE(SameAmount(Rates(kRootOfTwoAndAHalf, 1, 2).GetNewData(1).staminaIncrement, 6));
}

TEST(IdleUnitDataGenerator, IncreaseToNextNeverGoesBelowZeroAndTheLastRepeats) {
    const struct {
        // In the second table the step from 10 to 7 would be -3 and is held at 0. The last row
        // copies the gain before it, here 9 - 7 = 2.
        std::vector<double> rates, gains;
    } rows[] = {{{4, 10, 17}, {6, 7, 7}}, {{4, 10, 7, 9}, {6, 0, 2, 2}}};
    for (const auto& row : rows) {
        IdleUnitData data = Rates(1.5f, 1.5f, 0);
        for (double rate : row.rates) {
            UnitData unit;
            unit.staminaIncrement = IdleCurrency(rate);
            data.idleUnitDataList.push_back(unit);
        }
        data.SetUpToNext();
        for (std::size_t i = 0; i < row.gains.size(); ++i) {
            EXPECT_TRUE(SameAmount(data.idleUnitDataList[i].increaseToNext, row.gains[i])) << i;
            EXPECT_GE(data.idleUnitDataList[i].increaseToNext.Sign(), 0);
        }
    }
}

TEST(IdleUnitDataGenerator, ATableOfOneRowHasNothingToGain) {
    IdleUnitData data = Rates(1.5f, 1.5f, 1);
    data.PopulateData();
    // A value other than zero is planted first, so the check proves that SetUpToNext writes the
    // zero itself.
    data.idleUnitDataList[0].increaseToNext = IdleCurrency(5);
    data.SetUpToNext();
    EXPECT_EQ(data.idleUnitDataList[0].increaseToNext, IdleCurrency());
    IdleUnitData none = Rates(1.5f, 1.5f, 0);
    none.SetUpToNext();
    EXPECT_TRUE(none.idleUnitDataList.empty());
}

TEST(IdleOfflineUpgradeDataGenerator, EachRowGrowsByItsShareOfTheRowBefore) {
    IdleOfflineUpgradeData data;
    data.defaultValue = 10;
    data.defaultCost = IdleCurrency(100);
    data.percentageToIncreaseNextValue = 0.5f;
    data.percentageToIncreaseNextCost = 1.0f;
    data.maxPopulation = 3;
    // Four rows stand here before a table of three is asked for. Populate rebuilds a filled list,
    // where PopulateData would leave it alone.
    data.idleOfflineUpgradeData = {OfflineUpgradeData{}, OfflineUpgradeData{}, OfflineUpgradeData{},
                                   OfflineUpgradeData{}};
    data.Populate();
    ASSERT_EQ(data.idleOfflineUpgradeData.size(), 3u);
    EXPECT_EQ(data.idleOfflineUpgradeData[1].offlineValue, 15);
    EXPECT_EQ(data.idleOfflineUpgradeData[2].offlineValue, 22.5f);
    // A share of 1.0 doubles the cost in each row: 100, 200, 400.
    EXPECT_TRUE(SameAmount(data.idleOfflineUpgradeData[2].upgradeCost, 400));
    data.maxPopulation = 0;
    data.Populate();
    EXPECT_TRUE(data.idleOfflineUpgradeData.empty());
}

TEST(BodyScoreSlopes, AreTheScoreRangeOverTheMeasureRangeOfEachBand) {
    BodyScoreDataInfo info;
    info.minMaxMainInterval = {{10, 20}, {20, 40}, {5, 5}};
    info.minMaxScoreInterval = {{100, 80}, {80, 40}, {1, 2}, {7, 7}};
    // Five old entries make sure that the slopes replace the list and are not added to it. The
    // first slope is (80 - 100) / (20 - 10) = -2. The fourth score band has no measure band to
    // pair with and is left out.
    info.scoreChanges = {9, 9, 9, 9, 9};
    info.SetUpChanges();
    // Three bands in both lists; the zero-wide one has slope 0 instead of an infinity.
    EXPECT_EQ(info.scoreChanges, (std::vector<float>{-2, -2, 0}));
}

TEST(IdleHolderTables, EachExerciseHasItsOwnTable) {
    IdleHolderData holder;
    // The expected values are addresses, so a lookup that returns another exercise's table fails
    // even though all the tables hold equal defaults. Types without a table, and a number outside
    // the enumeration, give null.
    const struct {
        IdleUnitType type;
        const IdleInfoData* table;
    } rows[] = {{IdleUnitType::Treadmill, &holder.treadmillData},
                {IdleUnitType::CrossTraining, &holder.crossTrainingData},
                {IdleUnitType::Cycling, &holder.cyclingData},
                {IdleUnitType::Skipping, &holder.skippingData},
                {IdleUnitType::StairClimbing, &holder.stairClimbingData},
                {IdleUnitType::Arms, &holder.armsData},
                {IdleUnitType::Legs, &holder.legsData},
                {IdleUnitType::Abs, &holder.absData},
                {IdleUnitType::Chest, &holder.chestData},
                {IdleUnitType::Back, &holder.backData},
                {IdleUnitType::Shoulders, &holder.shoulderData},
                {IdleUnitType::None, nullptr},
                {IdleUnitType::StaminaIncrement, nullptr},
                {IdleUnitType::EnergyIncrement, nullptr},
                {static_cast<IdleUnitType>(99), nullptr}};
    // The const reference repeats each lookup on a holder that may not be changed, and it must
    // lead to the same table.
    const IdleHolderData& constHolder = holder;
    for (const auto& row : rows) {
        EXPECT_EQ(holder.GetCorrectInfoData(row.type), row.table) << static_cast<int>(row.type);
        EXPECT_EQ(constHolder.GetCorrectInfoData(row.type), row.table);
    }
}

}  // namespace

// The CSV sheet loaders of the step and rate tables: where they look, how they
// read a sheet, and what a broken sheet gives.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "idle_engine/CsvSheet.hpp"
#include "idle_engine/PopulateExerciseData.hpp"
#include "idle_engine/PopulateMuscleExerciseData.hpp"
#include "idle_engine/PopulateStaminaData.hpp"
#include "support/TempFolder.hpp"

namespace {

using namespace Dovrak::IdleGameEngine;

::testing::AssertionResult SameAmount(const IdleCurrency& actual, double expected) {
    const double real = actual.RealValue();
    // The tolerance is relative: for an expected 2 it is 2e-12, which leaves room for rounding in
    // a subtraction. An expected 0 would have to be met exactly.
    if (std::fabs(real - expected) <= std::fabs(expected) * 1e-12) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

TEST(CsvSheetPath, AddsTheExtensionUnlessThePathEndsInCsv) {
    // The match on ".csv" is case-sensitive, so "treadmill.CSV" gets a second extension. Another
    // ending such as ".v2" is kept and added to, not replaced, and a subfolder in the name stays
    // in the path.
    const struct {
        const char* fileName;
        const char* path;
    } rows[] = {{"treadmill", "/data/_Brawnex/Data/treadmill.csv"},
                {"treadmill.csv", "/data/_Brawnex/Data/treadmill.csv"},
                {"treadmill.CSV", "/data/_Brawnex/Data/treadmill.CSV.csv"},
                {"tables.v2", "/data/_Brawnex/Data/tables.v2.csv"},
                {"sheets/arms.csv", "/data/_Brawnex/Data/sheets/arms.csv"}};
    for (const auto& row : rows) {
        // generic_string() writes forward slashes on every platform, so the expected paths hold
        // everywhere.
        EXPECT_EQ(CsvSheet::SheetPath("/data", row.fileName).generic_string(), row.path);
    }
}

TEST(CsvSheetParse, SkipsLinesWithAnEmptyFirstCellAndTheHeader) {
    // The header is the first line whose first cell is filled, here "level,speed" after a blank
    // line and ",ignored". Of the lines after it the blank ones and ",3" drop out, which leaves
    // "1,2.5", "4, 7 " and "5".
    const CsvSheet sheet = CsvSheet::Parse("\r\n,ignored\nlevel,speed\r\n1,2.5\r\n\n,3\r4, 7 \n5");
    ASSERT_EQ(sheet.DataRows().size(), 3u);
    EXPECT_EQ(sheet.FloatCell(0, 1), 2.5f);
    EXPECT_EQ(sheet.FloatCell(1, 1), 7.0f);  // after a lone "\r", blanks trimmed
    // The last line counts although no line break ends it, and a short line keeps just the cells
    // it has.
    EXPECT_EQ(sheet.DataRows()[2], (CsvSheet::Row{"5"}));
}

TEST(CsvSheetParse, CellsThatAreNoNumberGiveZero) {
    // The "x" in column 0 keeps the row from being skipped. The whole cell must be a finite
    // number: "12kg" gives 0 and not 12, and so do "nan", "inf" and the quoted "7". The cells end
    // at column 12, so 13 and 40 ask for columns that do not exist.
    const CsvSheet sheet =
        CsvSheet::Parse("h\nx,abc,,1e3,+4,-2.5,1.5.2,1e400,\"7\",nan,inf,12kg,+-3\n");
    const struct {
        std::size_t column;
        float value;
    } rows[] = {{1, 0}, {2, 0}, {3, 1000}, {4, 4},  {5, -2.5f}, {6, 0},  {7, 0},
                {8, 0}, {9, 0}, {10, 0},   {11, 0}, {12, 0},    {13, 0}, {40, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(sheet.FloatCell(0, row.column), row.value) << row.column;
    }
    EXPECT_EQ(sheet.FloatCell(5, 1), 0);                // no such row
    EXPECT_EQ(sheet.AmountCell(0, 7), IdleCurrency());  // 1e400 does not fit a double
}

class CsvLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TestSupport::MakeTestFolder("csv");
        // The folders must exist before Write is called, since an ofstream creates a file but not
        // the directories above it.
        std::filesystem::create_directories(folder / "_Brawnex" / "Data");
    }
    void TearDown() override { TestSupport::RemoveTestFolder(folder); }

    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the line breaks as the test wrote them. The stream is a temporary, so
        // it is flushed and closed at the end of the statement, before a loader opens the file.
        std::ofstream(folder / "_Brawnex" / "Data" / name, std::ios::binary) << text;
    }

    std::filesystem::path folder;
};

TEST_F(CsvLoaderTest, AnExerciseSheetFillsTheTableAndItsDefaults) {
    Write("treadmill.csv",
          "level,speed,cost,calories,x,y,increment\n"
          "0,6,10,2,,,0.25\n"
          "1,6.25,20,4\n"
          "2,six,1e20,bad\n");
    IdleInfoData table;
    // Five old rows against three in the sheet: the size checked below shows that loading replaces
    // the rows and does not add to them.
    table.idleInfoDataList = {InfoData{}, InfoData{}, InfoData{}, InfoData{}, InfoData{}};
    PopulateExerciseData loader;
    loader.fileName = "treadmill";
    const auto loaded = loader.SetUp(folder, table);
    ASSERT_TRUE(loaded) << loaded.error().Text();
    ASSERT_EQ(table.idleInfoDataList.size(), 3u);
    EXPECT_EQ(table.idleInfoDataList[1].speed, 6.25f);
    EXPECT_EQ(table.idleInfoDataList[1].cost, IdleCurrency(20));
    EXPECT_EQ(table.idleInfoDataList[1].caloriesBurnt, 4);
    // "six" is no number and becomes 0, but its row stays and the cost beside it is still read.
    EXPECT_EQ(table.idleInfoDataList[2].speed, 0);
    EXPECT_EQ(table.idleInfoDataList[2].cost, IdleCurrency(1e20));
    EXPECT_EQ(table.idleInfoDataList[2].caloriesBurnt, 0);
    // The defaults come from the first data row, and the speed increment from that row's seventh
    // cell, which the later rows do not have.
    EXPECT_EQ(table.defaultSpeed, 6);
    EXPECT_EQ(table.defaultCost, IdleCurrency(10));
    EXPECT_EQ(table.defaultCaloriesBurnt, 2);
    EXPECT_EQ(table.speedIncrement, 0.25f);
    EXPECT_EQ(table.idleInfoDataList[0].increaseToNext, 0);  // this sheet is not linked
}

TEST_F(CsvLoaderTest, AMuscleSheetTakesTheRepLengthAndLinksTheRows) {
    Write("arms.csv",
          "level,x,cost,seconds,a,b,perRep\n"
          "0,,5,3,,,0.1\n"
          "1,,10,2.5\n");
    IdleInfoData table;
    PopulateMuscleExerciseData loader;
    loader.fileName = "arms.csv";
    const auto loaded = loader.SetUp(folder, table);
    ASSERT_TRUE(loaded) << loaded.error().Text();
    ASSERT_EQ(table.idleInfoDataList.size(), 2u);
    // The fourth column, the seconds of a repetition, ends up in `speed`; the second column is
    // empty in this sheet.
    EXPECT_EQ(table.idleInfoDataList[1].speed, 2.5f);
    EXPECT_EQ(table.idleInfoDataList[1].cost, IdleCurrency(10));
    // The single 0.1 in the first row's seventh cell fills both this field and the speed
    // increment.
    EXPECT_EQ(table.defaultIncrementOfMusclePerRep, 0.1f);
    EXPECT_EQ(table.speedIncrement, 0.1f);
    EXPECT_EQ(table.defaultSpeed, 3);
    EXPECT_EQ(table.defaultCost, IdleCurrency(5));
    // The link is the next row's value minus this one's: 2.5 - 3 = -0.5, negative because
    // repetitions get shorter.
    EXPECT_EQ(table.idleInfoDataList[0].increaseToNext, -0.5f);
    // The last row has no next row to subtract from, yet its link is still given a value.
    EXPECT_EQ(table.idleInfoDataList[1].increaseToNext, -1.0f);
}

TEST_F(CsvLoaderTest, AStaminaSheetTakesRateAndCostAndLinksTheRows) {
    Write("stamina.csv", "level,rate,cost\n0,2,5\n1,3,8\n2,5,16\n");
    IdleUnitData table;
    PopulateStaminaData loader;
    loader.fileName = "stamina";
    const auto loaded = loader.SetUp(folder, table);
    ASSERT_TRUE(loaded) << loaded.error().Text();
    ASSERT_EQ(table.idleUnitDataList.size(), 3u);
    EXPECT_EQ(table.idleUnitDataList[2].staminaIncrement, IdleCurrency(5));
    EXPECT_EQ(table.idleUnitDataList[2].cost, IdleCurrency(16));
    // 3 - 2 = 1 for the first row. The last row, without a next one, has the same 2 as the step
    // from 3 to 5 that leads to it.
    EXPECT_TRUE(SameAmount(table.idleUnitDataList[0].increaseToNext, 1));
    EXPECT_TRUE(SameAmount(table.idleUnitDataList[2].increaseToNext, 2));
}

TEST_F(CsvLoaderTest, AMissingOrEmptySheetIsAnErrorAndLeavesTheTable) {
    // This sheet exists but has no data: after the header come only a blank line and a line with
    // empty cells, and both are skipped.
    Write("empty.csv", "level,rate,cost\n\n,,\n");
    IdleInfoData exercise;
    // One row and a default of 9 mark the table, so a loader that cleared or overwrote it before
    // failing would be noticed.
    exercise.idleInfoDataList = {InfoData{}};
    exercise.defaultSpeed = 9;
    IdleUnitData rates;
    rates.idleUnitDataList = {UnitData{}};
    for (const char* name : {"missing", "empty"}) {
        PopulateExerciseData cardio;
        cardio.fileName = name;
        PopulateMuscleExerciseData muscle;
        muscle.fileName = name;
        PopulateStaminaData stamina;
        stamina.fileName = name;
        const auto cardioLoaded = cardio.SetUp(folder, exercise);
        ASSERT_FALSE(cardioLoaded);
        const std::string error = cardioLoaded.error().Text();
        // The message has to name the file with its extension, although `fileName` was given
        // without one.
        EXPECT_NE(error.find(std::string(name) + ".csv"), std::string::npos) << error;
        // Works on the same table as the cardio loader, so the checks on `exercise` below cover
        // both of them.
        EXPECT_FALSE(muscle.SetUp(folder, exercise));
        EXPECT_FALSE(stamina.SetUp(folder, rates));
        EXPECT_EQ(exercise.idleInfoDataList.size(), 1u);
        EXPECT_EQ(exercise.defaultSpeed, 9);
        EXPECT_EQ(rates.idleUnitDataList.size(), 1u);
    }
}

}  // namespace

/*
 * Reads the whole sheet into a separate row list before touching the target, then moves that list
 * in and copies the defaults from its first row.
 */
#include "idle_engine/PopulateExerciseData.hpp"

#include "idle_engine/CsvSheet.hpp"

namespace Dovrak::IdleGameEngine {

Platform::Result<void> PopulateExerciseData::SetUp(const std::filesystem::path& dataFolder,
                                                   IdleInfoData& target) const {
    const Platform::Result<CsvSheet> sheet = CsvSheet::ReadTable(dataFolder, fileName);
    if (!sheet) {
        return sheet.error();
    }
    const std::size_t rows = sheet->DataRows().size();
    std::vector<InfoData> table;
    table.reserve(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        InfoData row;
        row.cost = sheet->AmountCell(r, 2);
        row.speed = sheet->FloatCell(r, 1);
        row.caloriesBurnt = sheet->FloatCell(r, 3);
        table.push_back(row);
    }
    target.idleInfoDataList = std::move(table);
    // front() needs at least one row, which holds because a sheet without data lines has already
    // returned an error above.
    const InfoData& first = target.idleInfoDataList.front();
    target.defaultCost = first.cost;
    target.defaultSpeed = first.speed;
    target.defaultCaloriesBurnt = first.caloriesBurnt;
    // Other generator settings, such as costMultiplier and numberOfUpdates, keep their previous
    // values.
    target.speedIncrement = sheet->FloatCell(0, 6);
    return {};
}

}  // namespace Dovrak::IdleGameEngine

/*
 * Reads the sheet named by fileName and turns each data row into a UnitData, built up in a local
 * table so that a failed read returns before target is touched.
 */
#include "idle_engine/PopulateStaminaData.hpp"

#include "idle_engine/CsvSheet.hpp"

namespace Dovrak::IdleGameEngine {

Platform::Result<void> PopulateStaminaData::SetUp(const std::filesystem::path& dataFolder,
                                                  IdleUnitData& target) const {
    const Platform::Result<CsvSheet> sheet = CsvSheet::ReadTable(dataFolder, fileName);
    if (!sheet) {
        return sheet.error();
    }
    const std::size_t rows = sheet->DataRows().size();
    std::vector<UnitData> table;
    table.reserve(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        UnitData row;
        row.staminaIncrement = sheet->AmountCell(r, 1);
        row.cost = sheet->AmountCell(r, 2);
        table.push_back(row);
    }
    // SetUpToNext links the rows that target holds, so it must follow this assignment.
    target.idleUnitDataList = std::move(table);
    target.SetUpToNext();
    return {};
}

}  // namespace Dovrak::IdleGameEngine

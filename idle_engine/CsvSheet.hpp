// The plain CSV sheets the table loaders read: one row per line, cells split at
// every comma (no quoting), lines whose first cell is empty skipped, the first
// kept line a header.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "idle_engine/IdleCurrency.hpp"
#include "platform/core/Result.hpp"

namespace Dovrak::IdleGameEngine {

class CsvSheet {
public:
    using Row = std::vector<std::string>;

    // dataFolder + "/_Brawnex/Data/" + fileName, with ".csv" added unless the
    // text after the path's last "." is "csv".
    static std::filesystem::path SheetPath(const std::filesystem::path& dataFolder,
                                           const std::string& fileName);

    // The sheet at `path`, or an error naming the file when it
    // cannot be read.
    static Platform::Result<CsvSheet> Read(const std::filesystem::path& path);
    static CsvSheet Parse(const std::string& text);
    // The sheet `fileName` of the data folder with at least one data line, or
    // an error naming the file.
    static Platform::Result<CsvSheet> ReadTable(const std::filesystem::path& dataFolder,
                                                const std::string& fileName);

    const std::vector<Row>& DataRows() const { return rows_; }

    // Cell `column` (from 0) of data row `row` as a number; 0 when the cell is
    // missing, not a number, or out of the target's range.
    float FloatCell(std::size_t row, std::size_t column) const;
    IdleCurrency AmountCell(std::size_t row, std::size_t column) const;

private:
    std::optional<double> Number(std::size_t row, std::size_t column) const;

    std::vector<Row> rows_;  // the data lines, header excluded
};

}  // namespace Dovrak::IdleGameEngine

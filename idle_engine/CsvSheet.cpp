/*
 * Turns comma-separated text into rows of string cells and reads single cells back as numbers.
 * ReadTable builds the path, Read loads the file and Parse splits it. Cells stay text until
 * FloatCell or AmountCell asks for one; both go through Number, so they accept the same spellings.
 * File problems come back as an error, a bad cell as zero.
 */
#include "idle_engine/CsvSheet.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/core/Storage.hpp"

namespace Dovrak::IdleGameEngine {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // A blank cell must leave here, since substr with npos as its start would throw.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Yields one cell more than there are commas, so "a,,b," gives "a", "", "b", "" and an empty line
// gives one empty cell. Parse relies on that when it calls front().
CsvSheet::Row Split(std::string_view line) {
    CsvSheet::Row cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.emplace_back(line.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return cells;
        }
        start = comma + 1;
    }
}

}  // namespace

std::filesystem::path CsvSheet::SheetPath(const std::filesystem::path& dataFolder,
                                          const std::string& fileName) {
    std::string path = dataFolder.generic_string() + "/_Brawnex/Data/" + fileName;
    const std::size_t dot = path.rfind('.');
    const std::string_view extension =
        dot == std::string::npos ? std::string_view(path) : std::string_view(path).substr(dot + 1);
    // The comparison is case-sensitive: "levels.csv" stays, "levels.CSV" becomes "levels.CSV.csv".
    if (extension != "csv") {
        path += ".csv";
    }
    return path;
}

Platform::Result<CsvSheet> CsvSheet::Read(const std::filesystem::path& path) {
    if (!Platform::Storage::Exists(path)) {
        return Platform::Error{path.generic_string(), "no such sheet"};
    }
    const std::optional<std::string> text = Platform::Storage::ReadAllText(path);
    if (!text) {
        return Platform::Error{path.generic_string(), "cannot be read"};
    }
    return Parse(*text);
}

CsvSheet CsvSheet::Parse(const std::string& text) {
    CsvSheet sheet;
    bool headerSeen = false;
    std::size_t start = 0;
    while (start < text.size()) {
        // A line ends at "\n", "\r\n" or a lone "\r", as text readers take it.
        std::size_t end = text.find_first_of("\r\n", start);
        // For "a\r\nb" the line ends at 1 and the next starts at 3, so the pair does not produce
        // an extra empty line.
        const std::size_t next =
            end == std::string::npos
                ? text.size()
                : end +
                      (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        if (end == std::string::npos) {
            end = text.size();
        }
        Row cells = Split(std::string_view(text).substr(start, end - start));
        // Advance before the skips below, or a skipped line would be read forever.
        start = next;
        if (cells.front().empty()) {
            continue;
        }
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        // Row numbers count kept data lines only, so they can differ from line numbers in the
        // file.
        sheet.rows_.push_back(std::move(cells));
    }
    return sheet;
}

std::optional<double> CsvSheet::Number(std::size_t row, std::size_t column) const {
    if (row >= rows_.size() || column >= rows_[row].size()) {
        return std::nullopt;
    }
    std::string_view cell = Trim(rows_[row][column]);
    // from_chars rejects a leading plus, so one is dropped: "+5" reads as 5. "+-5" keeps its plus
    // and therefore fails.
    if (cell.size() > 1 && cell.front() == '+' && cell[1] != '-') {
        cell.remove_prefix(1);
    }
    double value = 0;
    const auto [end, status] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell must be used up, so "12kg" is no number; isfinite also turns away "inf" and
    // "nan", which from_chars accepts.
    if (status != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

float CsvSheet::FloatCell(std::size_t row, std::size_t column) const {
    const std::optional<double> value = Number(row, column);
    // Checked while still a double, because converting a value beyond the float range is
    // undefined.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) {
        return 0.0f;
    }
    return static_cast<float>(*value);
}

IdleCurrency CsvSheet::AmountCell(std::size_t row, std::size_t column) const {
    const std::optional<double> value = Number(row, column);
    return value ? IdleCurrency(*value) : IdleCurrency();
}

Platform::Result<CsvSheet> CsvSheet::ReadTable(const std::filesystem::path& dataFolder,
                                               const std::string& fileName) {
    const std::filesystem::path path = SheetPath(dataFolder, fileName);
    Platform::Result<CsvSheet> sheet = Read(path);
    if (sheet && sheet->DataRows().empty()) {
        return Platform::Error{path.generic_string(), "no data line below the header"};
    }
    return sheet;
}

}  // namespace Dovrak::IdleGameEngine

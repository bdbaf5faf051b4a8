/*
 * Turns a sheet into records in one pass: ReadFromCsv checks and loads the file, ReadFromText cuts
 * the text into lines, and Split cuts each kept line into fields. The text is scanned through
 * views, but what is returned is copied into strings, so the result does not depend on the buffer
 * it came from.
 */
#include "game/data/ReadCsv.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Brawnex::Scripts::Data {
namespace {

std::vector<Word> Split(std::string_view line) {
    std::vector<Word> words;
    words.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1);
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        // The rest after the last comma is a field even when empty: "a,,b," gives "a", "", "b" and
        // "".
        if (comma == std::string_view::npos) {
            words.push_back({std::string(line.substr(start))});
            return words;
        }
        words.push_back({std::string(line.substr(start, comma - start))});
        start = comma + 1;
    }
}

}  // namespace

std::vector<Line> ReadCsv::ReadFromText(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<Line> lines;
    std::int32_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        ++number;
        std::size_t end = text.find_first_of("\r\n", start);
        std::size_t next = text.size();
        if (end == std::string_view::npos) {
            end = text.size();
        } else {
            // A "\r\n" pair is skipped as one line end; taken as two it would shift lineNumber for
            // the lines after it.
            next =
                end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        }
        const std::string_view raw = text.substr(start, end - start);
        start = next;
        // An empty line has an empty first field too.
        if (raw.empty() || raw.front() == ',') {
            continue;
        }
        Line line;
        line.text = std::string(raw);
        // For "a,b\r\n\r\n,x\nc" the kept lines are "a,b" with index 0 and number 1, and "c" with
        // index 1 and number 4.
        line.index = static_cast<std::int32_t>(lines.size());
        line.lineNumber = number;
        line.words = Split(raw);
        lines.push_back(std::move(line));
    }
    return lines;
}

Platform::Result<std::vector<Line>> ReadCsv::ReadFromCsv(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return Platform::Error{path.generic_string(), "no such file"};
    }
    const auto size = std::filesystem::file_size(path, error);
    // The size is tested before the read, which takes the whole file into memory.
    if (error || size > kReadLimit) {
        return Platform::Error{path.generic_string(), "cannot be read (larger than " +
                                                          std::to_string(kReadLimit) + " bytes?)"};
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return Platform::Error{path.generic_string(), "cannot be read"};
    }
    return ReadFromText(text);
}

}  // namespace Brawnex::Scripts::Data

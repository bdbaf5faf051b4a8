// The reader of the trivia and quote sheets: one record per line, fields
// split at every comma (no quoting, so a quote character is part of the
// text), lines whose first field is empty dropped. Bytes are kept as they
// are, so UTF-8 text passes through untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.hpp"

namespace Brawnex::Scripts::Data {

struct Word {
    std::string text;  // the field as written, white space included
};

struct Line {
    std::string text;             // the line without its line end
    std::int32_t index = 0;       // position among the kept lines, from 0
    std::int32_t lineNumber = 0;  // line of the file, from 1, for messages
    std::vector<Word> words;      // at least one
};

class ReadCsv {
public:
    // Far above any sheet the game has.
    static constexpr std::size_t kReadLimit = std::size_t{16} << 20;

    // A line ends at "\n", "\r\n" or a lone "\r"; a UTF-8 byte-order mark at
    // the start is not part of the first field.
    static std::vector<Line> ReadFromText(std::string_view text);
    // The regular file at `path` of at most kReadLimit bytes, on the real disk
    // (authoring tools), or an error naming it.
    static Platform::Result<std::vector<Line>> ReadFromCsv(const std::filesystem::path& path);
};

}  // namespace Brawnex::Scripts::Data

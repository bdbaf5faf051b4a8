// The rich-text colour tags labels pass through: "<color=#RRGGBB>" or
// "<color=#RRGGBBAA>" up to "</color>", nested. Other text, and a tag that does
// not parse, is kept as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/view/Color.hpp"

namespace Platform {

struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits `text` into runs of one colour each, `base` outside any tag. Line
// breaks stay inside the runs' text.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);
// The text without its colour tags (what is measured and wrapped).
std::string StripRichText(std::string_view text);

}  // namespace Platform

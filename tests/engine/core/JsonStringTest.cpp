// The writer's string quoting: plain runs copied whole, every character JSON
// must escape escaped, and the text reads back to the same string.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonRecord.hpp"

namespace {

struct QuotingCase {
    std::string text;
    std::string quoted;
};

class JsonStringQuoting : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(JsonStringQuoting, EscapesWhatJsonNeedsAndReadsBack) {
    const QuotingCase& c = GetParam();
    std::string out = "prefix:";
    Dovrak::Engine::Core::JsonDetail::AppendString(out, c.text);
    EXPECT_EQ(out, "prefix:" + c.quoted);
    EXPECT_EQ(nlohmann::json::parse(out.substr(7)).get<std::string>(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringQuoting,
    ::testing::Values(QuotingCase{"", "\"\""}, QuotingCase{"plain text", "\"plain text\""},
                      QuotingCase{"\"", "\"\\\"\""}, QuotingCase{"a\\b", "\"a\\\\b\""},
                      QuotingCase{"line\nnext\r\tend", "\"line\\nnext\\r\\tend\""},
                      QuotingCase{std::string("\x01x\x1f", 3), "\"\\u0001x\\u001f\""},
                      QuotingCase{std::string("a\0b", 3), "\"a\\u0000b\""},
                      // Bytes above 0x7f (UTF-8) pass through untouched.
                      QuotingCase{"caf\xc3\xa9 \"ok\"", "\"caf\xc3\xa9 \\\"ok\\\"\""},
                      QuotingCase{"end with escape\\", "\"end with escape\\\\\""}));

}  // namespace

// Reading JSON text from outside the build: a bounded depth, every refusal of
// the library as an error with its key path, and nothing thrown.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/JsonText.hpp"

namespace {

using Platform::ParseJsonText;

// Feeds ParseJsonText good and bad texts and checks the value or the error it returns. Lists
// builds nested empty lists of a given depth, and FirstOf the key path that leads into them. One
// test goes through a table of refusals; the other compares a readable text with the library's own
// result.
std::string Lists(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The key path of the first element of `depth` nested lists.
std::string FirstOf(std::size_t depth) {
    std::string path;
    for (std::size_t i = 0; i < depth; ++i) {
        path += "[0]";
    }
    return path;
}

TEST(JsonText, RefusesWhatCannotBeReadSafelyNamingWhere) {
    struct Row {
        std::string text;
        std::size_t maxDepth;
        const char* error;  // empty: the text is read
        // Compared only for refused texts, like the syntax flag below.
        std::string path;
        bool syntax;
    };
    // Depth 64 is read and 65 refused. A long path is cut after 40 steps and ends in dots. The
    // 100,000 open brackets are refused for their depth, not as a syntax error, although none is
    // closed. With a limit of 4, the object under "c" would be the fifth level, so the path ends
    // at a.b[0][0].
    const Row rows[] = {
        {R"({"a": [1, {"b": "x"}]})", 64, "", "", false},
        {Lists(64), 64, "", "", false},
        {Lists(65), 64, "lists and objects nested deeper than 64 levels", FirstOf(40) + "...",
         false},
        {std::string(100000, '['), 64, "lists and objects nested deeper than 64 levels",
         FirstOf(40) + "...", false},
        {R"({"a": {"b": [[{"c": []}]]}})", 4, "lists and objects nested deeper than 4 levels",
         "a.b[0][0]", false},
        {R"({"a": [1, 2, {"b": 1e999}]})", 64, "number overflow parsing '1e999'", "a[2].b", false},
        {R"([-1e400])", 64, "number overflow parsing '-1e400'", "[0]", false},
        {R"({"a": 1, "b": [true, 1e999]})", 64, "number overflow parsing '1e999'", "b[1]", false},
        {R"({"a": )", 64, "not JSON", "a", true},
        {"", 64, "not JSON", "", true},
        {R"("\uD800")", 64, "not JSON", "", true},
    };
    for (const Row& row : rows) {
        // One text is 100,000 characters long, so the trace shows only its start.
        SCOPED_TRACE(row.text.substr(0, 60));
        const Platform::JsonParseResult result = ParseJsonText(row.text, row.maxDepth);
        EXPECT_EQ(result.error, row.error);
        EXPECT_EQ(result.Ok(), std::string(row.error).empty());
        if (!result.Ok()) {
            EXPECT_EQ(result.path, row.path);
            EXPECT_EQ(result.syntaxError, row.syntax);
        }
    }
}

TEST(JsonText, ReadsTheDocumentAsTheLibraryDoes) {
    // 18446744073709551615 is 2^64 - 1, which fits only an unsigned 64-bit integer. The key "a2"
    // comes twice, and the result must treat it just as the library does.
    const std::string text =
        R"({"z": [1, -2, 3.5, "t", null, false, {"k": []}], "a": {"b": {"c": 18446744073709551615}},
            "a2": "dup", "a2": "last"})";
    const Platform::JsonParseResult result = ParseJsonText(text);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(*result.value, nlohmann::json::parse(text));
}

}  // namespace

// The one error shape of loaders and parsers: what it holds and how it prints.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Result.hpp"

namespace {

using Platform::Error;
using Platform::Result;

// Checks the error text first and then the result type that carries either a value or such an
// error. The text is built from where, line and what, with absent parts left out along with their
// separators. Results are tested for a copyable value, a move-only value and no value at all.
TEST(Result, TextJoinsWhereLineAndWhat) {
    struct Row {
        Error error;
        const char* text;
    };
    for (const Row& row : {
             Row{{"tuning/music.json", "musicData[0].musicType: the first track must be"},
                 "tuning/music.json: musicData[0].musicType: the first track must be"},
             Row{{"run.txt", "unknown action", 7}, "run.txt:7: unknown action"},
             Row{{"", "unknown action", 7}, "line 7: unknown action"},
             Row{{"", "no such sheet"}, "no such sheet"},
             Row{{"a.json", ""}, "a.json: "},
         }) {
        EXPECT_EQ(row.error.Text(), row.text);
    }
}

TEST(Result, HoldsEitherTheValueOrTheError) {
    Result<std::string> good(std::string("loaded"));
    ASSERT_TRUE(good.ok());
    EXPECT_TRUE(static_cast<bool>(good));
    EXPECT_EQ(good.value(), "loaded");
    EXPECT_EQ(good->size(), 6u);

    const Result<std::string> bad(Error{"a.csv", "cannot be read"});
    ASSERT_FALSE(bad.ok());
    EXPECT_FALSE(static_cast<bool>(bad));
    EXPECT_EQ(bad.error().where, "a.csv");
    EXPECT_EQ(bad.error().what, "cannot be read");
    EXPECT_EQ(bad.error().Text(), "a.csv: cannot be read");

    // A value that only moves comes out whole.
    Result<std::unique_ptr<int>> owned(std::make_unique<int>(5));
    // A unique_ptr cannot be copied, so value() has to hand it over by move when called on an
    // expiring result.
    const std::unique_ptr<int> taken = std::move(owned).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
}

TEST(Result, VoidFormIsAPassOrAnError) {
    // With no value to give, default construction stands for success.
    const Result<void> passed;
    EXPECT_TRUE(passed.ok());
    const Result<void> failed(Error{"level_common.json", "currentLevelDefault: is 9"});
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().Text(), "level_common.json: currentLevelDefault: is 9");
}

}  // namespace

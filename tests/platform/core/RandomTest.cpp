// The seeded random source: a pinned sequence for one seed, repeatability,
// integer and float ranges with their bounds, and empty ranges.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.hpp"

namespace {

using Platform::Random;

// Exercises the generator through fixed seeds, so each run sees the same draws and even the
// statistical checks give the same outcome every time. Raw 64-bit output is pinned first, then
// ranges are checked for bounds, coverage and spread. Integer ranges leave out their maximum,
// while float ranges are allowed to return it.
TEST(Random, SeedFortyTwoGivesThePinnedSequence) {
    // Pinned so that a change of algorithm, which would change every saved
    // headless run, cannot go unnoticed.
    Random random(42);
    EXPECT_EQ(random.NextU64(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(random.NextU64(), 0x6104d9866d113a7eull);
    EXPECT_EQ(random.NextU64(), 0xae17533239e499a1ull);

    // A new generator, so these draws do not depend on the three taken above.
    Random ranges(42);
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(ranges.Range(0, 100));
    }
    EXPECT_EQ(draws, (std::vector<std::int32_t>{42, 2, 9, 93, 76}));
}

TEST(Random, SameSeedRepeatsAndReseedingStartsOver) {
    Random a(7);
    Random b(7);
    Random other(8);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        // The two generators stay in step only while they make the same calls in the same order.
        EXPECT_EQ(a.Range(-50, 50), b.Range(-50, 50));
        EXPECT_EQ(a.NextDouble(), b.NextDouble());
        EXPECT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
        const std::uint64_t fromA = a.NextU64();
        differs = differs || fromA != other.NextU64();
        // Discards one value to match the draw that a made for fromA; without it the next round
        // would compare different positions in the sequence.
        b.NextU64();
    }
    EXPECT_TRUE(differs);

    a.Seed(7);
    EXPECT_EQ(a.NextU64(), Random(7).NextU64());
}

struct IntRangeRow {
    std::int32_t min, max;
};

// GoogleTest finds this by argument type and uses it to print a row, in half-open form such as
// [-3, 3).
void PrintTo(const IntRangeRow& row, std::ostream* os) {
    *os << "[" << row.min << ", " << row.max << ")";
}

class IntRange : public ::testing::TestWithParam<IntRangeRow> {};

TEST_P(IntRange, StaysWithinItsBoundsAndReachesBothEnds) {
    const auto [min, max] = GetParam();
    // Widened before subtracting, because kMax - kMin is 4294967295 and does not fit in 32 signed
    // bits.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    Random random(1);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t v = random.Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        seen.insert(v);
    }
    // With 2000 draws a narrow range must show every value, so -3 to 3 gives the six values -3 to
    // 2. A wide range cannot be covered, so more than 1000 different values are enough.
    if (span <= 16) {
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()), span);
    } else {
        EXPECT_GT(seen.size(), 1000u);
    }
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Covers ranges of a single value, ranges touching either limit of the type, and the widest one,
// where a signed width would overflow.
INSTANTIATE_TEST_SUITE_P(Rows, IntRange,
                         ::testing::Values(IntRangeRow{0, 1}, IntRangeRow{0, 10},
                                           IntRangeRow{-3, 3}, IntRangeRow{-1, 0},
                                           IntRangeRow{kMin, kMin + 3}, IntRangeRow{kMax - 3, kMax},
                                           IntRangeRow{kMin, kMax}));

TEST(Random, EmptyIntRangeGivesItsMinimum) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed range counts as empty too and gives its first argument, not the smaller one.
    EXPECT_EQ(random.Range(5, -5), 5);
    EXPECT_EQ(random.Range(kMax, kMin), kMax);
}

TEST(Random, IntRangeIsEvenlySpread) {
    Random random(11);
    int buckets[10] = {};
    for (int i = 0; i < 10000; ++i) {
        ++buckets[random.Range(0, 10)];
    }
    // Each bucket expects 1000 hits with a standard deviation of sqrt(10000 * 0.1 * 0.9) = 30, so
    // the margin of 150 is five deviations.
    for (int count : buckets) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(Random, FloatDrawsStayWithinTheirBounds) {
    Random random(5);
    double sum = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        sum += v;
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // The mean of an even spread is the midpoint, (-1.5 + 2.5) / 2 = 0.5.
    EXPECT_NEAR(sum / 5000, 0.5, 0.1);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace

/*
 * Checks a seeded number generator: exact sequences for a seed, int ranges that leave out their
 * upper end, real ranges that may return both ends, and the step from 32 random bits to a float.
 * The generators start from fixed seeds, so a failure comes back on the next run. The
 * parameterised suites run one body over several ranges, with Draws collecting the ints.
 */
#include "engine/services/RandomGenerator.hpp"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace zapt {
namespace {

// Enough for the small int ranges below, of at most 7 values, to show each value.
constexpr int kDraws = 2000;

// The generator is taken by reference, so a second call goes on with the sequence; a copy would
// repeat it.
std::vector<int> Draws(RandomGenerator& generator, int count, int a, int b)
{
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(generator.range(a, b));
    }
    return draws;
}

// The numbers below come from an independent MT19937 and the same rejection rule, so any change of
// engine or distribution (which would change every seeded game) shows here.
TEST(RandomGenerator, ASeedGivesTheSameNumbersEverywhere)
{
    RandomGenerator generator(12345);
    EXPECT_EQ(Draws(generator, 12, 0, 6), (std::vector<int>{0, 3, 3, 3, 0, 1, 4, 2, 3, 2, 3, 1}));
    // Without the reseed the next list would depend on the twelve draws already taken.
    generator.seed(12345);
    EXPECT_EQ(Draws(generator, 8, -100, 100), (std::vector<int>{-10, 81, -15, 53, -16, 37, 10, 58}));
}

TEST(RandomGenerator, ReseedingRepeatsTheSequenceAndOtherSeedsDiffer)
{
    RandomGenerator first(7);
    RandomGenerator second(7);
    RandomGenerator other(8);
    const std::vector<int> sequence = Draws(first, 50, 0, 1000);
    EXPECT_EQ(Draws(second, 50, 0, 1000), sequence);
    EXPECT_NE(Draws(other, 50, 0, 1000), sequence);
    first.seed(7);
    EXPECT_EQ(Draws(first, 50, 0, 1000), sequence);
}

struct IntRange {
    int a;
    int b;
};

class IntRangeDraws : public ::testing::TestWithParam<IntRange> {};

TEST_P(IntRangeDraws, StayHalfOpenAndReachEveryValue)
{
    const auto [a, b] = GetParam();
    RandomGenerator generator(99);
    std::set<int> seen;
    for (int draw : Draws(generator, kDraws, a, b)) {
        ASSERT_GE(draw, a);
        ASSERT_LT(draw, b);
        seen.insert(draw);
    }
    // The draws were checked to lie in the range, so b - a different values means that none was
    // missed. For -3 to 3 these are the 6 values from -3 to 2.
    EXPECT_EQ(static_cast<int>(seen.size()), b - a);
}

// The last two ranges touch the limits of int, yet b - a stays small enough for the test to
// compute it.
INSTANTIATE_TEST_SUITE_P(RandomGenerator, IntRangeDraws,
                         ::testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{-3, 3}, IntRange{5, 12},
                                           IntRange{INT_MAX - 3, INT_MAX}, IntRange{INT_MIN, INT_MIN + 4}));

// The width here is 2147483647 + 2147483648 = 4294967295, which an int cannot hold, so a width
// computed in int would overflow.
TEST(RandomGenerator, TheWholeIntRangeStaysInRange)
{
    RandomGenerator generator(3);
    bool negative = false;
    bool positive = false;
    for (int draw : Draws(generator, kDraws, INT_MIN, INT_MAX)) {
        ASSERT_LT(draw, INT_MAX);
        negative = negative || draw < 0;
        positive = positive || draw > 0;
    }
    EXPECT_TRUE(negative && positive);
}

class EmptyIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(EmptyIntRange, GivesItsStartWithoutDrawing)
{
    const auto [a, b] = GetParam();
    RandomGenerator generator(5);
    // A twin with the same seed shows whether the empty range used up a number: if it did, the
    // next draws would come from different places in the sequence.
    RandomGenerator untouched(5);
    EXPECT_EQ(generator.range(a, b), a);
    EXPECT_EQ(generator.range(0, 1000), untouched.range(0, 1000));
}

// A reversed range counts as empty, so 5 to 2 gives 5. The last pair would overflow if the ends
// were compared by subtracting them.
INSTANTIATE_TEST_SUITE_P(RandomGenerator, EmptyIntRange,
                         ::testing::Values(IntRange{0, 0}, IntRange{4, 4}, IntRange{5, 2}, IntRange{-1, -8},
                                           IntRange{INT_MAX, INT_MIN}));

// The expected values fit a result made of the top 24 bits divided by 0xFFFFFF: 0xFF leaves 0,
// 0x100 leaves 1, and 0xFFFFFEFF leaves 0xFFFFFE, just short of 1. For 0x80000000 that is 8388608
// / 16777215, slightly above a half, hence the looser comparison.
TEST(RandomGenerator, UnitFromBitsCoversTheClosedUnitRange)
{
    EXPECT_EQ(RandomGenerator::UnitFromBits(0), 0.0f);
    EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFu), 0.0f);
    EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_LT(RandomGenerator::UnitFromBits(0xFFFFFEFFu), 1.0f);
    EXPECT_GT(RandomGenerator::UnitFromBits(0x100u), 0.0f);
    EXPECT_FLOAT_EQ(RandomGenerator::UnitFromBits(0x80000000u), 0.5f);
}

struct RealRange {
    float a;
    float b;
};

class RealRangeDraws : public ::testing::TestWithParam<RealRange> {};

TEST_P(RealRangeDraws, StayInTheClosedRangeAndSpreadOverIt)
{
    const auto [a, b] = GetParam();
    // Unlike an int range, a reversed real range is not empty: 3 to -1 must give values from -1 to
    // 3, so the bounds are sorted first.
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    RandomGenerator generator(11);
    float least = high;
    float most = low;
    for (int i = 0; i < kDraws; ++i) {
        const float draw = generator.range(a, b);
        ASSERT_GE(draw, low);
        ASSERT_LE(draw, high);
        least = std::min(least, draw);
        most = std::max(most, draw);
    }
    // For -2.5 to 7.25 a tenth is 0.975, so the least draw must be under -1.525 and the greatest
    // above 6.275.
    const float tenth = (high - low) / 10.0f;
    EXPECT_LT(least, low + tenth);
    EXPECT_GT(most, high - tenth);
}

INSTANTIATE_TEST_SUITE_P(RandomGenerator, RealRangeDraws,
                         ::testing::Values(RealRange{0.0f, 1.0f}, RealRange{-2.5f, 7.25f}, RealRange{0.1f, 0.7f},
                                           RealRange{3.0f, -1.0f}, RealRange{-1e6f, 1e6f}));

TEST(RandomGenerator, BothEndsOfARealRangeComeUp)
{
    // Between two neighbouring floats every draw lands on one end, so both must appear.
    const float a = 1.0f;
    const float b = std::nextafter(a, 2.0f);
    RandomGenerator generator(1);
    std::set<float> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(generator.range(a, b));
    }
    EXPECT_EQ(seen, (std::set<float>{a, b}));
}

TEST(RandomGenerator, AnEmptyRealRangeGivesItsEnd)
{
    RandomGenerator generator(1);
    EXPECT_EQ(generator.range(2.5f, 2.5f), 2.5f);
}

TEST(RandomGenerator, ValueStaysInTheUnitRange)
{
    RandomGenerator generator(21);
    for (int i = 0; i < kDraws; ++i) {
        const float draw = generator.value();
        ASSERT_GE(draw, 0.0f);
        ASSERT_LE(draw, 1.0f);
    }
}

} // namespace
} // namespace zapt

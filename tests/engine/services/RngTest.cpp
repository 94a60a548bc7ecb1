/*
 * Checks Rng, the generator behind repeatable draws: the same seed must give the same ints, int
 * ranges stop before their upper end, and real ranges may reach both ends. Fixed seeds make each
 * run identical, so the checks on spread cannot fail by chance from one run to the next. Pairs of
 * generators with equal seeds are used to compare sequences.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/services/Rng.hpp"

namespace zapt {
namespace {

// The largest range whose values are counted has 7 of them, so 2000 draws leave ample room to meet
// each one.
constexpr int DRAWS = 2000;

// Each call advances the caller's generator, which is why the tests below reseed it before
// expecting the same list again.
std::vector<int> Draws(Rng& generator, int count, int a, int b) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) {
    draws.push_back(generator.range(a, b));
  }
  return draws;
}

// The numbers below come from an independent MT19937 and the same rejection rule, so any change of
// engine or distribution (which would change every seeded game) shows here.
TEST(Rng, ASeedGivesTheSameNumbersEverywhere) {
  Rng generator(12345);
  EXPECT_EQ(Draws(generator, 12, 0, 6), (std::vector<int>{0, 3, 3, 3, 0, 1, 4, 2, 3, 2, 3, 1}));
  generator.seed(12345);
  EXPECT_EQ(Draws(generator, 8, -100, 100), (std::vector<int>{-10, 81, -15, 53, -16, 37, 10, 58}));
}

TEST(Rng, ReseedingRepeatsTheSequenceAndOtherSeedsDiffer) {
  Rng first(7);
  Rng second(7);
  // The neighbouring seed checks that seeds this close still lead to different lists.
  Rng other(8);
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

TEST_P(IntRangeDraws, StayHalfOpenAndReachEveryValue) {
  const auto [a, b] = GetParam();
  Rng generator(99);
  std::set<int> seen;
  for (int draw : Draws(generator, DRAWS, a, b)) {
    ASSERT_GE(draw, a);
    ASSERT_LT(draw, b);
    seen.insert(draw);
  }
  // With b left out, a range holds b - a values: 5 to 12 has 7, from 5 to 11. The set drops
  // repeats, so its size counts the distinct draws.
  EXPECT_EQ(static_cast<int>(seen.size()), b - a);
}

INSTANTIATE_TEST_SUITE_P(Rng, IntRangeDraws,
                         ::testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{-3, 3}, IntRange{5, 12},
                                           IntRange{INT_MAX - 3, INT_MAX}, IntRange{INT_MIN, INT_MIN + 4}));

// The distance from INT_MIN to INT_MAX is 4294967295, more than an int can hold. Draws of both
// signs show that the range was not cut down to one half.
TEST(Rng, TheWholeIntRangeStaysInRange) {
  Rng generator(3);
  bool negative = false;
  bool positive = false;
  for (int draw : Draws(generator, DRAWS, INT_MIN, INT_MAX)) {
    ASSERT_LT(draw, INT_MAX);
    negative = negative || draw < 0;
    positive = positive || draw > 0;
  }
  EXPECT_TRUE(negative && positive);
}

class EmptyIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(EmptyIntRange, GivesItsStartWithoutDrawing) {
  const auto [a, b] = GetParam();
  Rng generator(5);
  // This one never sees the empty range. If the other had spent a number on it, the two would be
  // one step apart in the next comparison.
  Rng untouched(5);
  EXPECT_EQ(generator.range(a, b), a);
  EXPECT_EQ(generator.range(0, 1000), untouched.range(0, 1000));
}

// Equal and reversed ends are treated alike and give the start, so -1 to -8 gives -1.
INSTANTIATE_TEST_SUITE_P(Rng, EmptyIntRange,
                         ::testing::Values(IntRange{0, 0}, IntRange{4, 4}, IntRange{5, 2}, IntRange{-1, -8},
                                           IntRange{INT_MAX, INT_MIN}));

// The low eight bits make no difference: 0xFF still gives 0, and 0x100 is the first input above
// it. Dropping them leaves 24 bits, as many as a float holds exactly, so 0xFFFFFEFF can stay below
// 1 and not round up to it.
TEST(Rng, UnitFromBitsCoversTheClosedUnitRange) {
  EXPECT_EQ(Rng::UnitFromBits(0), 0.0f);
  EXPECT_EQ(Rng::UnitFromBits(0xFFu), 0.0f);
  EXPECT_EQ(Rng::UnitFromBits(0xFFFFFFFFu), 1.0f);
  EXPECT_LT(Rng::UnitFromBits(0xFFFFFEFFu), 1.0f);
  EXPECT_GT(Rng::UnitFromBits(0x100u), 0.0f);
  EXPECT_FLOAT_EQ(Rng::UnitFromBits(0x80000000u), 0.5f);
}

struct RealRange {
  float a;
  float b;
};

class RealRangeDraws : public ::testing::TestWithParam<RealRange> {};

TEST_P(RealRangeDraws, StayInTheClosedRangeAndSpreadOverIt) {
  const auto [a, b] = GetParam();
  // The pair 3 and -1 comes in reversed, and the draws must still lie between the smaller and the
  // larger end.
  const float low = std::min(a, b);
  const float high = std::max(a, b);
  Rng generator(11);
  // Each starts at the opposite end, so the draws themselves have to move it.
  float least = high;
  float most = low;
  for (int i = 0; i < DRAWS; ++i) {
    const float draw = generator.range(a, b);
    ASSERT_GE(draw, low);
    ASSERT_LE(draw, high);
    least = std::min(least, draw);
    most = std::max(most, draw);
  }
  // For 0 to 1 some draw must fall below 0.1 and some other above 0.9, which a generator stuck in
  // the middle would fail.
  const float tenth = (high - low) / 10.0f;
  EXPECT_LT(least, low + tenth);
  EXPECT_GT(most, high - tenth);
}

INSTANTIATE_TEST_SUITE_P(Rng, RealRangeDraws,
                         ::testing::Values(RealRange{0.0f, 1.0f}, RealRange{-2.5f, 7.25f},
                                           RealRange{0.1f, 0.7f}, RealRange{3.0f, -1.0f},
                                           RealRange{-1e6f, 1e6f}));

TEST(Rng, BothEndsOfARealRangeComeUp) {
  // Between two neighbouring floats every draw lands on one end, so both must appear.
  const float a = 1.0f;
  const float b = std::nextafter(a, 2.0f);
  Rng generator(1);
  std::set<float> seen;
  for (int i = 0; i < 100; ++i) {
    seen.insert(generator.range(a, b));
  }
  EXPECT_EQ(seen, (std::set<float>{a, b}));
}

TEST(Rng, AnEmptyRealRangeGivesItsEnd) {
  Rng generator(1);
  EXPECT_EQ(generator.range(2.5f, 2.5f), 2.5f);
}

TEST(Rng, ValueStaysInTheUnitRange) {
  Rng generator(21);
  for (int i = 0; i < DRAWS; ++i) {
    const float draw = generator.value();
    ASSERT_GE(draw, 0.0f);
    // 1 itself is allowed, so code that scales this value to an index has to allow for the upper
    // end.
    ASSERT_LE(draw, 1.0f);
  }
}

}  // namespace
}  // namespace zapt

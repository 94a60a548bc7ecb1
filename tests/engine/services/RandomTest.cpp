/*
 * Checks that the static Random calls give the same numbers as an Rng with the same seed. The
 * state behind them is shared, so tests that expect exact numbers call InitState first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/services/Random.hpp"

namespace zapt {
namespace {

TEST(Random, InitStateMakesTheFacadeRepeatable) {
  Random::InitState(12345);
  std::vector<int> first;
  for (int i = 0; i < 12; ++i) {
    first.push_back(Random::Range(0, 6));
  }
  EXPECT_EQ(first, (std::vector<int>{0, 3, 3, 3, 0, 1, 4, 2, 3, 2, 3, 1}));

  Random::InitState(12345);
  Rng same(12345);
  EXPECT_EQ(Random::Range(0.0f, 10.0f), same.range(0.0f, 10.0f));
  EXPECT_EQ(Random::value(), same.value());
}

// Turned into 32 unsigned bits, -7 is 4294967289, the twin meant here.
TEST(Random, ANegativeSeedIsItsUnsignedTwin) {
  Random::InitState(-7);
  std::vector<int> draws;
  for (int i = 0; i < 4; ++i) {
    draws.push_back(Random::Range(INT_MIN, INT_MAX));
  }
  EXPECT_EQ(draws, (std::vector<int>{-1908352324, 648898429, -1304370732, 1637563955}));
}

TEST(Random, AnIntRangeWithNoRoomGivesItsStart) {
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(3, 1), 3);
}

}  // namespace
}  // namespace zapt

/*
 * Draws a large sample of pick-ups from the static factory and checks that the six kinds come up
 * evenly, with the name of the chosen kind as the newest log line after each call.
 */
#include <map>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/services/LogCapture.hpp"
#include "game/powerups/PowerupFactory.hpp"
#include "game/powerups/PowerupTypes.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class PowerupFactoryTest : public GameTest {};

TEST_F(PowerupFactoryTest, PicksEachOfTheSixKindsWithEvenOddsAndNamesItInTheLog) {
  constexpr int CALLS = 6000;
  LogCapture log;
  std::map<std::string, int> picked;
  for (int i = 0; i < CALLS; ++i) {
    GameObject* pickup = Powerups::PowerupFactory::create();
    ASSERT_NE(pickup, nullptr);
    ++picked[pickup->name()];
    EXPECT_EQ(log.lines().back(), pickup->name());
  }
  // Counted before the loop below, because picked[name] adds a zero entry for a name that was
  // missing.
  ASSERT_EQ(picked.size(), 6u);
  for (int k = 0; k < Powerups::POWERUP_TYPE_COUNT; ++k) {
    const std::string& name = Powerups::nameOf(static_cast<Powerups::PowerupTypes>(k));
    // Four standard deviations either side of a sixth.
    EXPECT_NEAR(picked[name], CALLS / 6, 116) << name;
  }
}

}  // namespace
}  // namespace zapt::testing

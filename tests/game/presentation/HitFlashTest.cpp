#include "engine/content/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "game/flow/resetLevel.hpp"
#include "game/player/Player.hpp"
#include "game/presentation/HitFlash.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

// The HUD's flash over the hero of the game's own template.
class HitFlashTest : public GameTest {
 protected:
  HitFlashTest() {
    hero = Instantiate(*Resources::Load<GameObject>("Quorl"))->GetComponent<Player>();
    flash = Instantiate(*Resources::Load<GameObject>("ui/HitFlash"))->GetComponent<Image>();
    tick();
  }
  Player* hero;
  Image* flash;
};

TEST_F(HitFlashTest, AHitFlashesTheScreenAndItFadesWithinAFewFrames) {
  EXPECT_EQ(flash->color.a, 0);
  hero->lifes -= 1;
  tick();
  EXPECT_GT(flash->color.a, 0.3f);
  tick(20);
  EXPECT_EQ(flash->color.a, 0);
  resetLevel::derrota = true;  // the losing hit keeps the count and raises the defeat
  tick();
  EXPECT_GT(flash->color.a, 0.3f);
  tick(30);
  EXPECT_EQ(flash->color.a, 0);
}

}  // namespace
}  // namespace zapt::testing

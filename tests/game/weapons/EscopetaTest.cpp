#include "engine/content/Resources.hpp"
#include "game/player/lectura_teclado.hpp"
#include "game/weapons/Escopeta.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class EscopetaTest : public GameTest {};

// The blast's animation plays six frames at 12 a second: it lasts half a second.
TEST_F(EscopetaTest, TheBlastLastsOnePlayOfItsAnimation) {
  Ref<GameObject> blast =
      Instantiate(*Resources::Load<GameObject>("efecto_escopeta"), {0, 0, -10}, glm::quat(1, 0, 0, 0));
  tick(28);
  EXPECT_TRUE(blast);
  tick(5);
  EXPECT_FALSE(blast);
  EXPECT_EQ(lectura_teclado::disparo, -1);
}

TEST_F(EscopetaTest, ABlastWithoutAnAnimationGoesWithTheFrameItWasFiredIn) {
  GameObject& blast = make("Escopeta");
  blast.AddComponent<Escopeta>();
  Ref<GameObject> ref = &blast;
  tick();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace zapt::testing

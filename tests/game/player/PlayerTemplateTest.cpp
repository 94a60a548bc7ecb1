#include <string>

#include "PlayerScene.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/LogCapture.hpp"

namespace zapt::testing {
namespace {

class PlayerTemplateTest : public PlayerScene {};

TEST_F(PlayerTemplateTest, TheHeroCarriesItsTagAndCompanions) {
  EXPECT_EQ(hero->tag(), "Player");
  for (const char* type : {"Player", "Controller", "Weapon", "TimePowerupScript", "Score", "Animator",
                           "Rigidbody2D", "BoxCollider2D", "SpriteRenderer"}) {
    EXPECT_NE(ComponentRegistry::findOn(*hero, type), nullptr) << type;
  }
  EXPECT_FALSE(hero->GetComponent<Collider2D>()->isTrigger());
  ASSERT_TRUE(controller().joystick);
}

struct StateCase {
  const char* parameter;
  bool isTrigger;
  const char* state;
  const char* firstFrame;
};

// Every parameter the hero sets exists in its controller and leads to its own animation.
TEST_F(PlayerTemplateTest, EachParameterPlaysItsAnimation) {
  const StateCase cases[] = {
      {"caminaDerecha", false, "caminaDerecha", "quorl_walk_right_0"},
      {"caminaIzquierda", false, "caminaIzquierda", "quorl_walk_left_0"},
      {"disparo", true, "disparo", "quorl_shoot_0"},
      {"golpe", true, "golpe", "quorl_hit_0"},
      {"victoria", false, "victoria", "quorl_victory_0"},
      {"muerto", false, "muerto", "quorl_death_0"},
  };
  tick();
  // Left running, the controls would clear the walk parameters every frame nothing is held.
  controller().setEnabled(false);
  LogCapture log;
  for (const StateCase& c : cases) {
    animator().Rebind();
    tick();
    EXPECT_EQ(animator().stateName(), "idle");
    if (c.isTrigger) {
      animator().SetTrigger(c.parameter);
    } else {
      animator().SetBool(c.parameter, true);
    }
    tick();
    EXPECT_EQ(animator().stateName(), c.state) << c.parameter;
    EXPECT_EQ(animator().currentSpriteName(), c.firstFrame) << c.parameter;
  }
  EXPECT_FALSE(log.contains("does not exist"));
}

TEST_F(PlayerTemplateTest, AShotAndAHitPlayOnceAndGoBackToStanding) {
  tick();
  for (const char* trigger : {"disparo", "golpe"}) {
    animator().SetTrigger(trigger);
    tick();
    EXPECT_EQ(animator().stateName(), trigger);
    tickFor(0.5);
    EXPECT_EQ(animator().stateName(), "idle") << trigger;
  }
}

// The hero is turned half a turn, so its picture is flipped back to face the way it walks.
TEST_F(PlayerTemplateTest, TheTurnedHeroIsDrawnFacingTheWayItWalks) {
  pastStartLock();
  player().moveRight(0);
  tick();
  const auto corners = hero->GetComponent<SpriteRenderer>()->worldCorners();
  EXPECT_LT(corners[0].x, corners[1].x);  // the image's left edge is on the world's left
}

}  // namespace
}  // namespace zapt::testing

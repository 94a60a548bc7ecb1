/*
 * Checks the enemy shot in the hero's scene: how it builds itself, falls, hurts the hero and
 * leaves the shot count. The tests add a bare DisparoEnemigo to an object, and the component puts
 * on the rest by the next frame. The game-over flag and the shot count are shared through
 * lectura_teclado, so the tests set them there directly.
 */
#include "../player/PlayerScene.hpp"
#include "engine/content/Project.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/balls/DisparoEnemigo.hpp"
#include "game/player/Vida_nueva.hpp"
#include "game/player/lectura_teclado.hpp"

namespace zapt::testing {
namespace {

// The enemy shot beside the game's hero, who stands with his centre at y = -9.
class DisparoEnemigoTest : public PlayerScene {
 protected:
  GameObject& enemyShot(glm::vec2 at) {
    GameObject& s = make("BalaEnemigo");
    s.AddComponent<DisparoEnemigo>();
    s.transform().setPosition({at, -1});
    return s;
  }
};

TEST_F(DisparoEnemigoTest, BuildsItselfAsATriggerShotTaggedAsABall) {
  GameObject& s = enemyShot({10, 5});
  tick();
  EXPECT_EQ(s.tag(), "Pelota");
  EXPECT_EQ(s.transform().localScale(), glm::vec3(1, 1, 0));
  const auto* box = s.GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->size(), glm::vec2(0.91f, 3.27f));
  EXPECT_EQ(box->offset(), glm::vec2(0));
  const auto* body = s.GetComponent<Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->gravityScale(), 0);
  EXPECT_TRUE(body->isFrozen(RigidbodyConstraints2D::FreezePositionY));
  EXPECT_TRUE(body->isFrozen(RigidbodyConstraints2D::FreezeRotation));
  ASSERT_NE(s.GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_NE(s.GetComponent<SpriteRenderer>()->sprite, nullptr) << "it is drawn";
}

TEST_F(DisparoEnemigoTest, FallsATenthOfAUnitAFrameUntilTheKeyboardGameIsOver) {
  GameObject& s = enemyShot({10, 5});
  tick(60);
  // 60 frames at 0.1 take it from 5 to -1; the margin of 0.11 allows for one frame more or less.
  EXPECT_NEAR(s.transform().position().y, -1, 0.11f);
  lectura_teclado::finDeJuego = true;
  const float stopped = s.transform().position().y;
  tick(30);
  EXPECT_FLOAT_EQ(s.transform().position().y, stopped);
  lectura_teclado::finDeJuego = false;
  tick(30);
  EXPECT_FLOAT_EQ(s.transform().position().y, stopped) << "it stopped for good";
}

TEST_F(DisparoEnemigoTest, HurtsTheHeroAsABallDoes) {
  pastStartLock();
  enemyShot({heroX(), -2});
  // Sixty frames bring the shot from -2 to about -8, and half its height of 3.27 reaches down to
  // about -9.6, past the hero's centre.
  tick(60);
  EXPECT_EQ(player().lifes, 2);
  EXPECT_EQ(Vida_nueva::num_vidas, 2);
}

TEST_F(DisparoEnemigoTest, GoingLeavesTheKeyboardCountOfShots) {
  lectura_teclado::disparo = 3;
  GameObject& s = enemyShot({10, 5});
  tick();
  Destroy(&s);
  tick();
  // Making and destroying the shot together take one off the count: 3 to 2.
  EXPECT_EQ(lectura_teclado::disparo, 2);
}

}  // namespace
}  // namespace zapt::testing

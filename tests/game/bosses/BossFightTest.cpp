#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "BossScene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/Prefs.hpp"
#include "game/bosses/Enemy.hpp"
#include "game/player/Player.hpp"
#include "game/score/Puntuacion.hpp"

namespace zapt::testing {
namespace {

// Fires the game's basic bullet straight up from the floor under the boss, three times a second.
class GunUnderTheBoss : public Component {
 public:
  void Update() override {
    next -= static_cast<float>(Time::deltaTime());
    GameObject* boss = GameObject::FindWithTag("Jefe");
    if (!boss || next > 0) return;
    next = 1.0f / 3;
    const float x = boss->transform().position().x;
    Instantiate(*Resources::Load<GameObject>("balaPeque"), {x, -9.5f, -11}, glm::quat(1, 0, 0, 0));
  }
  float next = 0;
};

// The whole fight on the real play field: the score label brings the boss in when its track ends,
// the boss bounces between the walls and takes bullets until its death object wins the stage.
class BossFightTest : public BossScene {
 protected:
  BossFightTest() {
    Instantiate(*Resources::Load<GameObject>("level/Walls"));
    auto& score = *GameObject::Find("Canvas/Puntuacion")->GetComponent<Puntuacion>();
    score.Boss = Resources::Load<GameObject>("bosses/Boss bomba");
    // A short track, so that the boss comes soon.
    score.audioclip = Resources::Load<AudioClip>("sfx/boss/bombHit");
    score.musicaBoss = Resources::Load<AudioClip>("sfx/boss/shield");
    score.audioSource->setClip(score.audioclip);
    score.audioSource->Play();
  }
};

TEST_F(BossFightTest, TheBossEntersBouncesTenUnitsHighAndFallsToBulletsUntilTheStageIsWon) {
  for (int i = 0; i < 120 && !GameObject::Find("Boss bomba(Clone)"); ++i) tick();
  tick();
  Ref<GameObject> boss = GameObject::Find("Boss bomba(Clone)");
  ASSERT_TRUE(boss);
  EXPECT_EQ(Enemy::life, 5);
  // Unhurt, it bounces between the floor and 10 units above where the floor sends it off.
  float lowest = 1e9f;
  float highest = -1e9f;
  for (int i = 0; i < 600; ++i) {
    tick();
    const glm::vec3 at = boss->transform().position();
    ASSERT_GT(at.x, -25) << "inside the walls";
    ASSERT_LT(at.x, 21.4f);
    if (i > 180) {
      lowest = std::min(lowest, at.y);
      highest = std::max(highest, at.y);
    }
  }
  EXPECT_NEAR(lowest, -11.5f + 3.7f, 0.2f) << "it rests its round body on the floor";
  EXPECT_NEAR(highest - lowest, 10, 0.3f);
  make("Gun").AddComponent<GunUnderTheBoss>();
  for (int i = 0; i < 60 * 60 && !Player::doVictory; ++i) tick();
  EXPECT_TRUE(Player::doVictory);
  EXPECT_FALSE(boss);
  EXPECT_EQ(Enemy::life, 0);
  EXPECT_EQ(Puntuacion::pntos, 150);
  EXPECT_EQ(Prefs::GetInt("Level", 0), 2);
  EXPECT_EQ(named("RestosBomba(Clone)").size(), 1u);
}

TEST_F(BossFightTest, MinionsOnTheFieldAreSplitByTheBossesHits) {
  minionAt({12, 0}, 1, false);
  minionAt({-16, 0}, 1, false);
  for (int i = 0; i < 120 && !GameObject::Find("Boss bomba(Clone)"); ++i) tick();
  tick();
  make("Gun").AddComponent<GunUnderTheBoss>();
  for (int i = 0; i < 60 * 30 && Enemy::life == 5; ++i) tick();
  ASSERT_EQ(Enemy::life, 4);
  EXPECT_EQ(minions().size(), 4u);
  for (minion* m : minions()) EXPECT_FLOAT_EQ(m->tamaño, 0.7f);
}

TEST_F(BossFightTest, TheBossBouncesOffQuorlAndCostsHimAHeart) {
  Instantiate(*Resources::Load<GameObject>("Quorl"), {0, -9, -10}, glm::quat(1, 0, 0, 0));
  Instantiate(*Resources::Load<GameObject>("level/Hearts"));
  tick();
  GameObject& b =
      *Instantiate(*Resources::Load<GameObject>("bosses/Boss bomba"), {0, 4, -11.82f}, glm::quat(1, 0, 0, 0));
  auto* hero = GameObject::Find("Quorl(Clone)")->GetComponent<Player>();
  const int hearts = hero->lifes;
  // Straight down onto his head.
  for (int i = 0; i < 120 && body(b).velocity().y <= 0; ++i) tick();
  ASSERT_GT(body(b).velocity().y, 0);
  const float contact = position(b).y;
  EXPECT_EQ(std::abs(body(b).velocity().x), 3);
  EXPECT_TRUE(b.GetComponent<Animator>()->GetBool("asesino"));
  float peak = contact;
  for (int i = 0; i < 120 && body(b).velocity().y > 0; ++i) {
    tick();
    peak = std::max(peak, position(b).y);
  }
  EXPECT_GT(peak - contact, 6) << "it hops well clear of him";
  EXPECT_EQ(hero->lifes, hearts - 1);
}

}  // namespace
}  // namespace zapt::testing

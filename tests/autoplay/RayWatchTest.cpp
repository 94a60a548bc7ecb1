#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "autoplay/AutoPlayer.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "game/bosses/BossRay.hpp"
#include "game/bosses/JefeCentral.hpp"
#include "game/player/PlayerScene.hpp"

namespace zapt::testing {

namespace {

// The bot on stage 5's floor, with the core boss's ray laid out as the stage has it and the
// stage's camera to read the warning sign through.
class RayWatchTest : public PlayerScene {
 protected:
  RayWatchTest() {
    AutoPlayer::attachToHero();
    GameObject& camera = make("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({-1.6f, 0, -30});
    camera.AddComponent<Camera>().orthographicSize = 13.5f;
    area_ = &make("SkillCollider");
    area_->setTag("rayo");
    area_->transform().setPosition({JefeCentral::HIT_AREA_LEFT, BossRay::GOAL_Y, -25});
    auto& box = area_->AddComponent<BoxCollider2D>();
    box.setSize({1, 6});
    box.setIsTrigger(true);
    ray_ = &make("Skill_Ray_boss").AddComponent<BossRay>();
    ray_->skillCollider = area_;
    sign_ = &make("aviso_rayo");
    sign_->transform().setPosition(JefeCentral::WARNING_AWAY);
  }

  // The Core hanging bodiless in the middle, as it does through its counter-attack.
  static void core() {
    GameObject& boss = *Instantiate(*Resources::Load<GameObject>("bosses/Boss central"),
                                    {JefeCentral::CHARGE_POINT, -11.82f}, glm::quat(1, 0, 0, 0));
    Destroy(boss.GetComponent<CircleCollider2D>());
    Destroy(boss.GetComponent<Rigidbody2D>());
  }
  // What the Core does when its ray has burnt out.
  void rayEnds() {
    ray_->raySkill = false;
    area_->transform().setPosition({JefeCentral::HIT_AREA_RIGHT, BossRay::GOAL_Y, -25});
  }

  GameObject* area_ = nullptr;
  BossRay* ray_ = nullptr;
  GameObject* sign_ = nullptr;
};

// The beam burns: he keeps off the stretch it will sweep until it goes out.
TEST_F(RayWatchTest, ItKeepsOffTheBurningRaysWayUntilItGoesOut) {
  core();
  pastStartLock();
  ray_->leftAttack = ray_->raySkill = true;
  float closest = 1e9f;
  for (int frame = 0; frame < 84; ++frame) {
    tick();
    closest = std::min(closest, heroX() - area_->transform().position().x);
  }
  rayEnds();
  tickFor(0.5);
  EXPECT_EQ(player().lifes, 3);
  EXPECT_GT(closest, 1.5f) << "always ahead of the hit area";
}

// The warning sign goes up as the Core, bodiless in the middle, starts to charge: the ray will come
// from the sign's side, so he leaves the far end of the floor on that side, where it would catch him.
TEST_F(RayWatchTest, TheWarningUnderTheChargingCoreSendsHimOffTheSideTheRayComesFrom) {
  core();
  const glm::vec3 at = hero->transform().position();
  hero->transform().setPosition({player().clampedIzquierda + 2, at.y, at.z});
  pastStartLock();
  const float x = heroX();
  tickFor(0.5);
  EXPECT_NEAR(heroX(), x, 2) << "no sign, no ray";
  sign_->transform().setPosition(JefeCentral::WARNING_AT_RAY);
  tickFor(0.5);
  EXPECT_GT(heroX(), x + 10);
}

}  // namespace
}  // namespace zapt::testing

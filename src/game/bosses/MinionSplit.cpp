/*
 * Builds what a splitting minion leaves behind: a shrunken burst and, one per call, children
 * cloned from the ball itself. Neither step destroys the ball, so the caller does that after
 * asking for its last child.
 */
#include "game/bosses/MinionSplit.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/bosses/minion.hpp"

using namespace zapt;

namespace {
constexpr float EFFECT_RISE = 1;
constexpr float BURST_SHRINK = 0.2f;
const glm::quat IDENTITY(1, 0, 0, 0);
}  // namespace

void MinionSplit::burstOver(const GameObject* explosion, const GameObject& ball) {
  if (!explosion) return;
  const glm::vec3 scale = ball.transform().localScale();
  GameObject* effect =
      Instantiate(*explosion, ball.transform().position() + glm::vec3(0, EFFECT_RISE, 0), IDENTITY);
  // A ball of scale 1 gets a burst of 0.8, one of 0.7 a burst of 0.5.
  effect->transform().setLocalScale({scale.x - BURST_SHRINK, scale.y - BURST_SHRINK, 1});
}

void MinionSplit::child(const GameObject& ball, glm::vec3 at, float push) {
  GameObject* copy = Instantiate(ball, at, IDENTITY);
  auto* child = copy->GetComponent<minion>();
  // Reads the size from the copy, so 1 becomes 0.7 and 0.7 becomes 0.49.
  child->setTamaño(child->tamaño * minion::DISMINUCION_TAMAÑO);
  // The sign of push picks the side: 1.5 flies at (3, 2), -1.5 at (-3, 2).
  if (auto* body = copy->GetComponent<Rigidbody2D>()) body->setVelocity({2 * push, CHILD_RISE});
  child->setAltura(child->altura_salto + CHILD_BOUNCE_DROP);
  // The copy comes out whole, whatever its parent had switched off.
  if (auto* circle = copy->GetComponent<CircleCollider2D>()) circle->setEnabled(true);
  child->setEnabled(true);
  if (auto* animator = copy->GetComponent<Animator>()) animator->setEnabled(true);
}

/*
 * Switches a ball's face between sad and normal by height, and recognises shots by tag.
 */
#include "game/balls/BallFace.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "game/flow/ProjectNames.hpp"

namespace {
void show(bool normal, bool& choque, zapt::Animator* animator) {
  // Recorded even without an animator, so the state still follows the height.
  choque = normal;
  if (!animator) return;
  animator->SetBool("triste", !normal);
  animator->SetBool("idle", normal);
}
}  // namespace

void BallFace::follow(float y, bool& choque, zapt::Animator* animator) {
  // At -5 neither line applies and the face stays as it was.
  if (y < SAD_BELOW && choque) show(false, choque, animator);
  if (y > HAPPY_ABOVE && !choque) show(true, choque, animator);
}

bool BallFace::isShot(const zapt::GameObject& object) {
  return object.CompareTag(tags::FLECHA) || object.CompareTag(tags::GANCHO) ||
         object.CompareTag(tags::ESCOPETA) || object.CompareTag(tags::HELIX);
}

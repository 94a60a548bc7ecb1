#include "game/player/vida_extra.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/player/Vida_nueva.hpp"
#include "game/presentation/Sfx.hpp"

using namespace zapt;

void vida_extra::OnCollisionEnter2D(const Collision2D& collision) {
  if (!collision.gameObject().CompareTag(tags::PLAYER)) return;
  GameObject* top = Vida_nueva::topHeart(Vida_nueva::num_vidas);
  Vida_nueva::setVida(Vida_nueva::num_vidas + 1);
  Sfx::play(EXTRA_LIFE_SOUND);
  if (top) addHeartRightOf(*top);
}

// The template itself takes the new heart's name and size, so its copy is "Vida_<n>(Clone)". The new
// heart joins the row in its own plane, in front of the playfield like the rest of the HUD.
void vida_extra::addHeartRightOf(const GameObject& topHeart) {
  GameObject* heart = Resources::Load<GameObject>(HEART_TEMPLATE);
  if (!heart) return;
  heart->setName(Vida_nueva::heartName(Vida_nueva::num_vidas));
  heart->transform().setLocalScale({HEART_SCALE, HEART_SCALE, 0});
  const glm::vec3 at = topHeart.transform().position();
  vida = Instantiate(*heart, {at.x + HEART_GAP, at.y, at.z}, glm::quat(1, 0, 0, 0));
}

ZAPT_CLASS_WIDE(vida_extra::vida);
ZAPT_COMPONENT(vida_extra);

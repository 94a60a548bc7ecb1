#include "game/weapons/helix.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "game/bosses/minion.hpp"

using namespace zapt;

// Taken and switched off as soon as the helix exists: the physics steps of its first frame run
// before its start, and it must not touch anything while it opens.
void helix::Awake() {
  collider2D = GetComponent<BoxCollider2D>();
  if (collider2D) collider2D->setEnabled(false);
}

void helix::Update() {
  const auto* animator = GetComponent<Animator>();
  if (collider2D && animator && animator->GetCurrentAnimatorStateInfo(0).IsName(OPEN_STATE))
    collider2D->setEnabled(true);
}

void helix::OnTriggerEnter2D(Collider2D& other) {
  GameObject& target = other.gameObject();
  // Once it has ended, the rest of the contacts of the same step pass it by.
  if (!target.CompareTag("Pelota") || gameObject().destroying()) return;
  hits += 1;
  spawnHitOn(target);
  if (hits > MAX_HITS) Destroy(&gameObject());
}

// The template itself takes the size, so a copy spawned later elsewhere starts at it too.
void helix::spawnHitOn(const GameObject& target) {
  HelixHitSize = HIT_SIZE_FACTOR * sizeOf(target);
  GameObject* effect = Resources::Load<GameObject>(HIT_EFFECT);
  if (!effect) return;
  effect->transform().setLocalScale({HelixHitSize, HelixHitSize, HelixHitSize});
  const glm::vec3 at = target.transform().position();
  Instantiate(*effect, {at.x, at.y, HIT_DEPTH}, target.transform().rotation());
}

float helix::sizeOf(const GameObject& target) {
  if (const auto* m = target.GetComponent<minion>()) return m->tamaño;
  return target.transform().localScale().x;
}

ZAPT_COMPONENT(helix, FIELD(hits), SHOWN(HelixHitSize, hitSize));

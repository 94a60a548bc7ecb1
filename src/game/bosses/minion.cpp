/*
 * Ends a minion on its first shot and leaves its successors. The trigger handler scores the hit,
 * then either splits the minion through MinionSplit or bursts it for good, depending on tamaño,
 * and finally rolls for a power-up and destroys the object. The children are clones that run this
 * same code one size down, so the chain stops by itself once the size falls to TAMAÑO_MINIMO or
 * below.
 */
#include "game/bosses/minion.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/services/Random.hpp"
#include "game/balls/BallFace.hpp"
#include "game/bosses/MinionSplit.hpp"
#include "game/powerups/PowerupFactory.hpp"
#include "game/score/CombosScript.hpp"

using namespace zapt;

namespace {
// The two children start 2 units apart.
constexpr float CHILD_OFFSET = 1;
constexpr float CHILD_PUSH = 1.5f;
constexpr float EFFECT_RISE = 1;
// The last burst is smaller than its template.
constexpr float LAST_BURST_SHRINK = 0.5f;
constexpr float SMOKE_IN_FRONT = 0.5f;
constexpr int DROP_ODDS = 10;  // a roll of 1 in [1, 10)
const glm::quat IDENTITY(1, 0, 0, 0);
}  // namespace

// Changes field and scale together, because Start reads the size back from the scale; setting only
// the field would be undone there.
void minion::setTamaño(float t) {
  tamaño = t;
  const glm::vec3 scale = transform().localScale();
  transform().setLocalScale({t, t, scale.z});
}

void minion::Start() {
  tamaño = transform().localScale().x;
  if (movimientoPelota) movimientoPelota->SetBool("idle", true);
  // Without the shared source the minions simply hit in silence.
  if (GameObject* source = GameObject::Find(SOURCE_NAME)) audioSource = source->GetComponent<AudioSource>();
  if (audioSource) audioSource->setClip(onDeadSound);
}

void minion::Update() { BallFace::follow(transform().position().y, choque, movimientoPelota.get()); }

void minion::OnTriggerEnter2D(Collider2D& other) {
  // A minion already hit in this step (two shots, or a blast and a shot, at once) ends only once.
  if (!BallFace::isShot(other.gameObject()) || gameObject().destroying()) return;
  CombosScript::Hit(transform().localScale().x);
  if (audioSource) audioSource->Play();
  // From size 1 the chain is 1, 0.7, 0.49: the first two split, the third is under 0.6 and bursts.
  if (tamaño > TAMAÑO_MINIMO) {
    split();
  } else {
    burst();
  }
  dropPowerUp();
  // Comes last because split clones this very object and the power-up takes its position.
  Destroy(&gameObject());
}

void minion::split() const {
  MinionSplit::burstOver(Explosion.get(), gameObject());
  const glm::vec3 at = transform().position();
  if (Explosionefecto)
    Instantiate(*Explosionefecto, at + glm::vec3(0, EFFECT_RISE, -SMOKE_IN_FRONT), IDENTITY);
  // One child starts 1 unit to the right and flies right at 3, the other mirrors it, so they part
  // at once.
  MinionSplit::child(gameObject(), at + glm::vec3(CHILD_OFFSET, 0, 0), CHILD_PUSH);
  MinionSplit::child(gameObject(), at - glm::vec3(CHILD_OFFSET, 0, 0), -CHILD_PUSH);
}

void minion::burst() const {
  const glm::vec3 at = transform().position() + glm::vec3(0, EFFECT_RISE, 0);
  if (Explosion) {
    // Shrinks from the template's own scale, not the minion's as in a split: a template of 1 gives
    // a burst of 0.5.
    const glm::vec3 own = Explosion->transform().localScale();
    GameObject* effect = Instantiate(*Explosion, at, IDENTITY);
    effect->transform().setLocalScale({own.x - LAST_BURST_SHRINK, own.y - LAST_BURST_SHRINK, 1});
  }
  if (Explosionefecto) Instantiate(*Explosionefecto, at, IDENTITY);
}

void minion::dropPowerUp() const {
  // Nine outcomes, 1 to 9, so one hit in nine drops something.
  if (Random::Range(1, DROP_ODDS) != 1) return;
  if (GameObject* drop = Powerups::PowerupFactory::create())
    Instantiate(*drop, transform().position(), IDENTITY);
}

ZAPT_COMPONENT_EXTENDS(minion, Enemy, FIELD(tamaño), FIELD(movimientoPelota), FIELD(Explosion),
                       FIELD(Explosionefecto), FIELD(onDeadSound));

/*
 * Carries out what the Controller asks of the hero and answers what touches him. A hit passes from
 * the physics callbacks through hitBy to loseOneLife, which takes a heart and starts the blink, or
 * ends the level through lose. lastHit is the shared clock: Update derives canMove from it and
 * isImmune the immune window. When doVictory is raised, Update walks the hero to the right until
 * he passes xPositionToVictory, then starts the result screen.
 */
#include "game/player/Player.hpp"

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Log.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/flow/resetLevel.hpp"
#include "game/player/Controller.hpp"
#include "game/player/Vida_nueva.hpp"
#include "game/powerups/Powerup.hpp"
#include "game/score/Score.hpp"
#include "game/weapons/Weapon.hpp"

using namespace zapt;
using Powerups::PowerupTypes;

namespace {
const char* boolText(bool value) { return value ? "True" : "False"; }

AudioSource* sourceOn(const char* objectName) {
  GameObject* object = GameObject::Find(objectName);
  return object ? object->GetComponent<AudioSource>() : nullptr;
}
}  // namespace

void Player::Start() {
  canMove = true;
  controller = GetComponent<Controller>();
  weapon = GetComponent<Weapon>();
  score = GetComponent<Score>();
  quorlAnimator = GetComponent<Animator>();
  // Counting the start as a hit gives the opening movement lock, and the hero is immune for the
  // first inmuneTime seconds too.
  lastHit = Time::time();
  GameObject* startEnd = GameObject::Find(GameLogic::OBJECT_NAME);
  gameLogic = startEnd ? startEnd->GetComponent<GameLogic>() : nullptr;
  // The flag is shared by the whole class and outlives a level, so one left raised would start the
  // victory walk at once.
  doVictory = false;
  audioSourcePowerups = sourceOn("PowerUp Source");
  getShotgunSound = Resources::Load<AudioClip>("sfx/powerup/findShotgun");
  getMachinegunSound = Resources::Load<AudioClip>("sfx/powerup/findMachinegun");
  getTriplegunSound = Resources::Load<AudioClip>("sfx/powerup/findTriplegun");
  getHelixgunSound = Resources::Load<AudioClip>("sfx/powerup/findHelix");
  efectoGolpe = Resources::Load<GameObject>("efecto_golpe");
  audioSourceQuorl = sourceOn("Quorl Source");
  quorlHittedSound = Resources::Load<AudioClip>("sfx/Quorl/quorlHitted");
}

void Player::Update() {
  canMove = GameTime::after(Time::time() - lastHit, MOVE_LOCK);
  if (doVictory) victoryWalk();
}

// Input stays off for good once the walk has begun, so the controller is switched off every frame.
void Player::victoryWalk() {
  if (gameLogic) gameLogic->setGameOver();
  moveRight(0);
  // The walk is clamped like any other step, so xPositionToVictory must lie below clampedDerecha;
  // otherwise x never passes it and the result screen never starts.
  if (transform().position().x > xPositionToVictory) {
    setBool("victoria", true);
    resetLevel::victoria = true;
    if (gameLogic) StartSequence(gameLogic->showResultScreen());
    // Lowering the flag keeps the result sequence from being started again on the next frame.
    doVictory = false;
  }
  if (controller) controller->setEnabled(false);
}

// The hero is turned half a turn about the vertical axis, so its own -x is the world's right.
void Player::moveRight(float multiplier) {
  if (!canMove) {
    stop();
    return;
  }
  setBool("caminaDerecha", true);
  setBool("caminaIzquierda", false);
  step(multiplier, -1);
}

void Player::moveLeft(float multiplier) {
  if (!canMove) {
    stop();
    return;
  }
  setBool("caminaIzquierda", true);
  setBool("caminaDerecha", false);
  Log::Write(boolText(quorlAnimator && quorlAnimator->GetBool("caminaIzquierda")));
  step(multiplier, 1);
}

void Player::step(float multiplier, float direction) {
  // The distance is per call: with a speed of 0.6, a multiplier of 0.5 moves the hero 0.3 units
  // and a multiplier of 0 the full 0.6.
  const float distance = multiplier == 0 ? speed : speed * multiplier;
  transform().Translate({direction * distance, 0, 0}, Space::Self);
  clampToBounds();
}

void Player::clampToBounds() {
  glm::vec3 p = transform().position();
  // std::clamp needs the left bound to be no greater than the right one.
  p.x = std::clamp(p.x, clampedIzquierda, clampedDerecha);
  transform().setPosition(p);
}

void Player::stop() {
  setBool("caminaDerecha", false);
  setBool("caminaIzquierda", false);
}

// The animation plays on every request; whether a shot leaves is the weapon's call.
void Player::shoot() {
  setTrigger("disparo");
  if (weapon) weapon->shoot();
}

bool Player::isImmune() {
  // After a hit at 10 s with an inmuneTime of 0.5, hits are ignored until 10.5 s. MOVE_LOCK runs
  // from the same moment but has its own length.
  const bool immune = GameTime::before(Time::time(), lastHit + inmuneTime);
  Log::Write(boolText(immune));
  return immune || (gameLogic && gameLogic->getIsGameOver());
}

void Player::OnCollisionEnter2D(const Collision2D& collision) {
  const GameObject& other = collision.gameObject();
  if (other.CompareTag(tags::PELOTA) || other.CompareTag(tags::JEFE)) {
    hitBy(other);
  } else if (other.CompareTag(tags::ITEM)) {
    pickUp(other);
  }
}

// A boss ray, and the shooting ball's shot, which is a trigger too but hurts as a ball does.
void Player::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& touched = other.gameObject();
  if (touched.CompareTag(tags::RAYO) || touched.CompareTag(tags::PELOTA)) hitBy(touched);
}

void Player::hitBy(const GameObject& other) {
  // This comes before lastHit is written, so touches during the immune window cannot extend it.
  if (isImmune()) return;
  if (efectoGolpe) {
    const glm::vec3 hero = transform().position();
    Instantiate(*efectoGolpe, {hero.x, hero.y + HIT_EFFECT_RISE, other.transform().position().z},
                glm::quat(1, 0, 0, 0));
  }
  lastHit = Time::time();
  loseOneLife();
}

// Time stop and shield pick-ups act through their own components; the item removes itself.
void Player::pickUp(const GameObject& item) {
  const auto* powerup = item.GetComponent<Powerups::Powerup>();
  if (!powerup) return;
  switch (powerup->type) {
    case PowerupTypes::Powerup_MachineGun:
      Log::Write("ActivaMachinegun");
      if (weapon) weapon->loadGun(WeaponType::MachineGun);
      playPickup(getMachinegunSound);
      break;
    case PowerupTypes::Powerup_ShootGun:
      Log::Write("ActivaShotgun");
      if (weapon) weapon->loadGun(WeaponType::ShotGun);
      playPickup(getShotgunSound);
      break;
    case PowerupTypes::Powerup_TripleGun:
      Log::Write("ActivaTripleGun");
      if (weapon) weapon->loadGun(WeaponType::TripleGun);
      playPickup(getTriplegunSound);
      break;
    case PowerupTypes::Powerup_Helix:
      Log::Write("ActivaHelix");
      if (weapon) weapon->loadGun(WeaponType::HelixGun);
      playPickup(getHelixgunSound);
      break;
    case PowerupTypes::Powerup_StopTime:
    case PowerupTypes::Powerup_Shield:
      break;
  }
}

// A clip still playing is cut off by the new one.
void Player::playPickup(AudioClip* clip) {
  if (!audioSourcePowerups) return;
  audioSourcePowerups->setClip(clip);
  audioSourcePowerups->Play();
}

void Player::loseOneLife() {
  Log::Write("ouch!");
  if (audioSourceQuorl) {
    audioSourceQuorl->setClip(quorlHittedSound);
    audioSourceQuorl->Play();
  }
  // Starting from 3 lives, the first two hits leave 2 and 1; the third finds 1 and goes to lose().
  if (lifes < 2) {
    lose();
    return;
  }
  setTrigger("golpe");
  // The heart is looked up by the current num_vidas, so it has to go before the count is lowered.
  removeTopHeart();
  Vida_nueva::setVida(Vida_nueva::num_vidas - 1);
  lifes -= 1;
  // The blink is given the same length as the immune window, so the player can see roughly how
  // long it lasts.
  StartSequence(Blink(inmuneTime));
}

// The losing hit keeps `lifes` as it is and starts no blink.
void Player::lose() {
  removeTopHeart();
  Vida_nueva::setVida(Vida_nueva::num_vidas - 1);
  // Without its body the hero stays where it fell; the collider stays behind as a static one.
  if (auto* body = GetComponent<Rigidbody2D>()) Destroy(body);
  setBool("muerto", true);
  resetLevel::derrota = true;
  // The shared flag is only ever raised here; a level without infinite_mode leaves it as it was.
  if (infinite_mode) GameLogic::infinite_mode = true;
  if (gameLogic) gameLogic->quorlLoses();
}

void Player::removeTopHeart() {
  GameObject* heart = Vida_nueva::topHeart(Vida_nueva::num_vidas);
  if (!heart) return;
  // A heart without an Animator keeps this zero and is destroyed with no delay.
  double vanishing = 0;
  if (auto* animator = heart->GetComponent<Animator>()) {
    animator->SetBool("perder", true);
    // The state it is in now: the vanishing itself only starts on the animator's next step.
    vanishing = animator->GetCurrentAnimatorStateInfo(0).length;
  }
  Destroy(heart, vanishing);
}

// The test comes before each hide, so the hero always ends up shown.
Sequence Player::Blink(float timeBlinking) {
  // The list is kept across waits of many frames, so it holds Refs, and showAll tests each one
  // before using it.
  std::vector<Ref<SpriteRenderer>> renderers;
  for (SpriteRenderer* r : gameObject().GetComponentsInChildren<SpriteRenderer>()) renderers.emplace_back(r);
  const double endTime = Time::time() + timeBlinking;
  // The time is tested once per round of 0.4 s. A blink of 0.5 s starts rounds at 0 and about 0.4,
  // and so ends near 0.8 s.
  while (GameTime::before(Time::time(), endTime)) {
    showAll(renderers, false);
    co_await WaitForSeconds(BLINK_STEP);
    showAll(renderers, true);
    co_await WaitForSeconds(BLINK_STEP);
  }
}

void Player::showAll(const std::vector<Ref<SpriteRenderer>>& renderers, bool shown) {
  for (const Ref<SpriteRenderer>& r : renderers) {
    if (r) r->setEnabled(shown);
  }
}

// Without an Animator these two calls do nothing, and the hero still walks, shoots and takes hits.
void Player::setBool(const char* parameter, bool value) {
  if (quorlAnimator) quorlAnimator->SetBool(parameter, value);
}

void Player::setTrigger(const char* parameter) {
  if (quorlAnimator) quorlAnimator->SetTrigger(parameter);
}

ZAPT_CLASS_WIDE(Player::doVictory);
ZAPT_COMPONENT(Player, FIELD(lifes), FIELD(speed), FIELD(xPositionToVictory), FIELD(inmuneTime),
               FIELD(clampedIzquierda), FIELD(clampedDerecha), FIELD(infinite_mode),
               SHOWN(canMove, getCanMove), SHOWN(lastHit, getLastHit));

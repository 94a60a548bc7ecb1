/*
 * Holds the hero's current gun, its remaining shots and its firing rate, and creates the shots. A
 * call to shoot fires only if the gun's interval has passed, then checks whether the gun is empty
 * and must give way to the normal one. Pick-ups enter through loadGun, which sets bullets and
 * maxBullet. The indicator takes its fill step from maxBullet, so the two have to change together.
 */
#include "game/weapons/Weapon.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/Random.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/weapons/Active_pup.hpp"

using namespace zapt;

namespace {
constexpr float MACHINEGUN_BULLET_GAP = 0.1f;
constexpr int MACHINEGUN_BURST = 3;
}  // namespace

// The normal gun has no entry among the shot counts, so shotsOf gives 0 for it; it does have an
// interval.
Weapon::Weapon()
    : numBulletsByWeapon{{WeaponType::MachineGun, 8},
                         {WeaponType::ShotGun, 3},
                         {WeaponType::TripleGun, 5},
                         {WeaponType::HelixGun, 1}},
      secondsBetweenShots{{WeaponType::NormalGun, 0.3f},
                          {WeaponType::MachineGun, 0.08f},
                          {WeaponType::ShotGun, 0.75f},
                          {WeaponType::TripleGun, 0.5f},
                          {WeaponType::HelixGun, 0.3f}} {}

void Weapon::Start() {
  weaponType = WeaponType::NormalGun;
  // The first shot of a level waits for the normal gun's interval too.
  timeLastShot = Time::time();
  clipNormalGun1 = Resources::Load<AudioClip>("sfx/shoot/shootBasic");
  clipNormalGun2 = Resources::Load<AudioClip>("sfx/shoot/shootBasic2");
  clipShotGun = Resources::Load<AudioClip>("sfx/shoot/shootShotgun");
  clipHelixGun = Resources::Load<AudioClip>("sfx/shoot/shootHelix");
  if (GameObject* source = GameObject::Find("Weapon Source"))
    audioSource = source->GetComponent<AudioSource>();
  // The level opens with the normal gun, which has no indicator.
  if (indicatorShown()) activepup->disable();
}

void Weapon::shoot() {
  const glm::vec3 hero = transform().position();
  const glm::vec3 base(hero.x + BASE_OFFSET_X, hero.y + BASE_OFFSET_Y, BASE_Z);
  // Each gun's method calls markShot, which restarts this wait. The time is kept across a change
  // of gun, so a new gun measures its own interval from the old one's last shot.
  if (GameTime::after(Time::time() - timeLastShot, intervalOf(weaponType))) fire(base);
  // Runs even when the interval blocked the shot.
  fallBackWhenEmpty();
}

void Weapon::fire(glm::vec3 base) {
  if (indicatorShown()) activepup->shoot();
  // Must come before the switch: the shotgun and the helix replace this clip with their own, and
  // Play runs after both.
  pickClip();
  switch (weaponType) {
    case WeaponType::NormalGun:
      shootNormalGun(base);
      break;
    case WeaponType::MachineGun:
      shootMachinegun(base);
      break;
    case WeaponType::ShotGun:
      if (audioSource) audioSource->setClip(clipShotGun);
      shootShotgun(base);
      break;
    case WeaponType::TripleGun:
      shootTriplegun(base);
      break;
    case WeaponType::HelixGun:
      if (audioSource) audioSource->setClip(clipHelixGun);
      shootHelixgun(base);
      break;
  }
  if (audioSource) audioSource->Play();
  // One request costs one shot, whatever it creates: a machine-gun burst of three bullets takes 1
  // off the count. The normal gun is counted down too, but it needs no shots left to fire.
  bullets -= 1;
}

// Every kind starts from one of the two basic sounds, with even odds.
void Weapon::pickClip() {
  AudioClip* clip = Random::Range(0, 2) == 1 ? clipNormalGun2 : clipNormalGun1;
  if (audioSource) audioSource->setClip(clip);
}

// The request that fires a power-up's last shot also hands the hero back the normal gun.
void Weapon::fallBackWhenEmpty() {
  // The normal gun passes this test as well, and for it the reset changes nothing.
  if (bullets > 0) return;
  weaponType = WeaponType::NormalGun;
  if (indicatorShown()) activepup->disable();
}

void Weapon::loadGun(WeaponType type) {
  if (pupActivos) pupActivos->SetActive(true);
  const std::int32_t shots = shotsOf(type);
  if (type == weaponType) {
    // A second pick-up of the same gun adds to what is left: 2 triple shots plus 5 make 7. A
    // different gun discards the old shots.
    bullets += shots;
  } else {
    weaponType = type;
    bullets = shots;
  }
  // The full scale follows the new count, so with 7 shots each one lowers the fill by 1/7. It must
  // be set before the next shot takes its step.
  maxBullet = bullets;
  if (activepup) activepup->resetPowerUp();
}

void Weapon::shootNormalGun(glm::vec3 pos) {
  spawn("balaPeque", {pos.x + 1.16f, pos.y, pos.z});
  markShot();
}

void Weapon::shootShotgun(glm::vec3 pos) {
  // The layer is set only if the template loaded; the interval restarts either way.
  if (GameObject* blast = spawn("efecto_escopeta", {pos.x + 1, pos.y + 3, pos.z})) {
    blast->setLayer(Project::current().layerIndex(layers::DISPAROS));
  }
  markShot();
}

// The barrels alternate bullet by bullet and carry on across bursts.
void Weapon::shootMachinegun(glm::vec3 pos) {
  // Both positions are fixed when the burst is requested, so its later bullets do not follow a
  // hero who moves meanwhile.
  const glm::vec3 left(pos.x, pos.y + 1, pos.z);
  const glm::vec3 right(pos.x + 1, pos.y + 1, pos.z);
  float delay = 0;
  for (int i = 0; i < MACHINEGUN_BURST; ++i) {
    // The delays are 0, 0.1 and 0.2 s. A burst that starts on the left goes left, right, left, and
    // the next one starts on the right.
    StartSequence(shotAMachinegunBullet(machinegunleft ? left : right, delay));
    machinegunleft = !machinegunleft;
    delay += MACHINEGUN_BULLET_GAP;
  }
  // Marked at the request, not at the last bullet, so the 0.08 s interval can let a new burst
  // begin before this one has finished.
  markShot();
}

void Weapon::shootTriplegun(glm::vec3 pos) {
  spawn("tripleNuevo", pos);
  markShot();
}

void Weapon::shootHelixgun(glm::vec3 pos) {
  spawn("HelixJ", {pos.x + 1, pos.y + 6, pos.z});
  markShot();
}

Sequence Weapon::shotAMachinegunBullet(glm::vec3 position, float secondsDelay) {
  co_await WaitForSeconds(secondsDelay);
  spawn("bala_power", position);
}

// False once disable has hidden the indicator, so normal shots leave its fill alone.
bool Weapon::indicatorShown() const { return activepup && activepup->isActiveAndEnabled(); }

float Weapon::intervalOf(WeaponType type) const {
  const auto it = secondsBetweenShots.find(type);
  // A gun missing from the table has no wait beyond the time test itself.
  return it == secondsBetweenShots.end() ? 0.0f : it->second;
}

std::int32_t Weapon::shotsOf(WeaponType type) const {
  const auto it = numBulletsByWeapon.find(type);
  return it == numBulletsByWeapon.end() ? 0 : it->second;
}

// Gives null when the template cannot be loaded, so callers that use the result must test it. The
// quaternion is the identity: shots start unrotated, however the hero is turned.
GameObject* Weapon::spawn(const char* templatePath, glm::vec3 position) {
  GameObject* original = Resources::Load<GameObject>(templatePath);
  return original ? Instantiate(*original, position, glm::quat(1, 0, 0, 0)) : nullptr;
}

void Weapon::markShot() { timeLastShot = Time::time(); }

ZAPT_COMPONENT(Weapon, FIELD(activepup), FIELD(pupActivos), SHOWN(weaponType, getWeaponType),
               SHOWN(bullets, getBullets), SHOWN(maxBullet, getMaxBullets),
               SHOWN(timeLastShot, getTimeLastShot));

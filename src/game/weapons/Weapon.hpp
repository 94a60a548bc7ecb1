#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <map>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/weapons/WeaponType.hpp"

namespace zapt {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace zapt

class Active_pup;

// The hero's gun: the current kind, the shots a power-up has left, the rate of fire of each kind and
// the shots each kind spawns. The controls ask it to fire every frame fire is held; it decides.
class Weapon : public zapt::Component {
 public:
  Weapon();

  // Content field: the power-up indicator and the UI group that holds it.
  zapt::Ref<Active_pup> activepup;
  zapt::Ref<zapt::GameObject> pupActivos;

  void Start() override;

  // A fire request: fires only when the current kind's interval has passed.
  void shoot();
  // A weapon pick-up: the same kind adds its shots, another kind replaces them.
  void loadGun(WeaponType weaponType);

  double getTimeLastShot() const { return timeLastShot; }
  WeaponType getWeaponType() const { return weaponType; }
  std::int32_t getBullets() const { return bullets; }
  std::int32_t getMaxBullets() const { return maxBullet; }
  void setWeaponType(WeaponType type) { weaponType = type; }
  void setBullets(std::int32_t newNumBullets) { bullets = newNumBullets; }
  void loadBullets(std::int32_t numBulletsToLoad) { bullets += numBulletsToLoad; }

  // The spawners of the five kinds, from the base point above the hero.
  void shootNormalGun(glm::vec3 pos);
  void shootShotgun(glm::vec3 pos);
  void shootMachinegun(glm::vec3 pos);
  void shootTriplegun(glm::vec3 pos);
  void shootHelixgun(glm::vec3 pos);
  // One bullet of a machine-gun burst, `secondsDelay` after the burst began.
  zapt::Sequence shotAMachinegunBullet(glm::vec3 position, float secondsDelay);

 private:
  static constexpr float BASE_OFFSET_X = -0.5f;
  static constexpr float BASE_OFFSET_Y = 4.67f;
  static constexpr float BASE_Z = -10.0f;

  bool indicatorShown() const;
  float intervalOf(WeaponType type) const;
  std::int32_t shotsOf(WeaponType type) const;
  void pickClip();
  void fire(glm::vec3 base);
  void fallBackWhenEmpty();
  // Spawns a copy of the template at `position` with no rotation; null when the template is missing.
  static zapt::GameObject* spawn(const char* templatePath, glm::vec3 position);
  void markShot();

  zapt::AudioClip* clipNormalGun1 = nullptr;
  zapt::AudioClip* clipNormalGun2 = nullptr;
  zapt::AudioClip* clipShotGun = nullptr;
  zapt::AudioClip* clipHelixGun = nullptr;
  zapt::Ref<zapt::AudioSource> audioSource;
  std::int32_t bullets = -1;
  WeaponType weaponType = WeaponType::NormalGun;
  double timeLastShot = 0;
  std::int32_t maxBullet = 0;
  std::map<WeaponType, std::int32_t> numBulletsByWeapon;
  std::map<WeaponType, float> secondsBetweenShots;
  bool machinegunleft = true;
};

#include "game/weapons/Active_pup.hpp"

#include <string>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/weapons/Weapon.hpp"

using namespace zapt;

namespace {
// The picture of each power-up kind; the normal gun has none and leaves the last one in place.
const char* spriteOf(WeaponType type) {
  switch (type) {
    case WeaponType::MachineGun:
      return "rapid";
    case WeaponType::ShotGun:
      return "shotgun";
    case WeaponType::TripleGun:
      return "triple";
    case WeaponType::HelixGun:
      return "helix";
    case WeaponType::NormalGun:
      break;
  }
  return nullptr;
}
}  // namespace

void Active_pup::Start() {
  player = GameObject::FindWithTag(tags::PLAYER);
  if (player) weapon = player->GetComponent<Weapon>();
}

void Active_pup::Update() {
  if (!weapon) return;
  Image* picture = image();
  if (const char* path = spriteOf(weapon->getWeaponType()); path && picture) {
    picture->sprite = Resources::Load<Sprite>(path);
  }
  if (texto) texto->text = LABEL_PREFIX + std::to_string(weapon->getBullets());
}

void Active_pup::shoot() {
  if (!isActiveAndEnabled()) {
    fill_image = 1;
    return;
  }
  // A weapon with no full scale (a kind never loaded by a pick-up) has no step to take.
  if (!weapon || weapon->getMaxBullets() <= 0) return;
  fill_image += -1 / static_cast<float>(weapon->getMaxBullets());
  applyFill();
}

void Active_pup::resetPowerUp() {
  fill_image = 1;
  applyFill();
}

void Active_pup::disable() {
  fill_image = 1;
  applyFill();
  gameObject().SetActive(false);
}

void Active_pup::applyFill() {
  if (Image* picture = image()) picture->setFillAmount(fill_image);
}

Image* Active_pup::image() const { return GetComponent<Image>(); }

ZAPT_COMPONENT(Active_pup, FIELD(texto), SHOWN(fill_image, fillImage));

#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/weapons/Active_pup.hpp"
#include "game/weapons/Weapon.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {

// The hero, its weapon, the weapon's audio source and the power-up indicator, on the game's content.
class WeaponTest : public GameTest {
 protected:
  static constexpr glm::vec3 HERO{2, -9, 0};
  // The level starts at a game time that is exact in binary, so intervals can be met exactly.
  static constexpr double LEVEL_START = 0.5;

  WeaponTest() {
    GameObject& source = make("Weapon Source");
    audio = &source.AddComponent<AudioSource>();
    audio->playOnAwake = false;
    indicatorObject = &make("PowerUp");
    image = &indicatorObject->AddComponent<Image>();
    indicator = &indicatorObject->AddComponent<Active_pup>();
    label = &make("Label").AddComponent<Text>();
    indicator->texto = label;
    GameObject& hero = make("Quorl");
    hero.setTag("Player");
    hero.transform().setPosition(HERO);
    weapon = &hero.AddComponent<Weapon>();
    weapon->activepup = indicator;
    weapon->pupActivos = indicatorObject;
  }

  void startLevel() { engine().tick(LEVEL_START); }
  // One frame of `dt` seconds, then a fire request, as the controls make every frame fire is held.
  void fireAfter(double dt) {
    engine().tick(dt);
    weapon->shoot();
  }
  // Power-up shots fired one per second, so every interval has passed.
  void fireShots(int count) {
    for (int i = 0; i < count; ++i) fireAfter(1);
  }
  static std::vector<GameObject*> copiesOf(const std::string& templatePath) {
    std::vector<GameObject*> found;
    for (GameObject* object : Scene::current()->objects()) {
      if (object->name() == templatePath + "(Clone)" && !object->destroying()) found.push_back(object);
    }
    return found;
  }
  // Keeps long runs of shots from filling the scene.
  static void clearShots() {
    for (GameObject* object : Scene::current()->roots()) {
      if (object->name().ends_with("(Clone)")) Destroy(object);
    }
  }
  std::string clipPlayed() const { return audio->clip() ? audio->clip()->path() : std::string(); }

  AudioSource* audio;
  GameObject* indicatorObject;
  Image* image;
  Active_pup* indicator;
  Text* label;
  Weapon* weapon;
};

}  // namespace zapt::testing

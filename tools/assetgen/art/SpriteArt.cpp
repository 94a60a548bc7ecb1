// generateSprites: every sprite family, each on its own sheet at a density that suits its size
// on screen (the playfield is 48 x 27 units; a 1080p screen shows 40 pixels per unit).
#include "Generators.hpp"
#include "art/BackgroundArt.hpp"
#include "art/BallArt.hpp"
#include "art/BossKit.hpp"
#include "art/EffectArt.hpp"
#include "art/HeroArt.hpp"
#include "art/ScreenArt.hpp"
#include "art/ShotArt.hpp"
#include "art/SpriteSheet.hpp"
#include "art/UiArt.hpp"

namespace assetgen {

void generateSprites(const Paths& paths) {
  const auto dir = paths.resources / "sprites";
  // The folder is the generator's alone: clearing it drops pages a smaller packing no longer needs.
  std::filesystem::remove_all(dir);
  art::SpriteSheet hero("quorl", 56);
  art::addHeroSprites(hero);
  hero.write(dir);
  art::SpriteSheet balls("balls", 100);
  art::addBallSprites(balls);
  balls.write(dir);
  art::SpriteSheet minions("minions", 100);
  art::addMinionSprites(minions);
  minions.write(dir);
  art::SpriteSheet backgrounds("backgrounds", 40);
  art::addBackgroundSprites(backgrounds);
  backgrounds.write(dir);
  art::SpriteSheet screens("screens", 40);
  art::addScreenSprites(screens);
  screens.write(dir);
  art::SpriteSheet ui("ui", 100);
  art::addUiSprites(ui);
  ui.write(dir);
  art::SpriteSheet hearts("hearts", 200);
  art::addHeartSprites(hearts);
  hearts.write(dir);
  art::SpriteSheet props("props", 48);
  art::addPropSprites(props);
  props.write(dir);
  art::SpriteSheet shots("shots", 64);
  art::addShotSprites(shots);
  shots.write(dir);
  art::SpriteSheet pickups("pickups", 64);
  art::addPickupSprites(pickups);
  pickups.write(dir);
  art::SpriteSheet effects("effects", 64);
  art::addEffectSprites(effects);
  effects.write(dir);
  art::SpriteSheet ray("core_ray", 25);
  art::addRaySprites(ray);
  ray.write(dir);
  const std::pair<const char*, void (*)(art::SpriteSheet&)> bosses[] = {
      {"boss_bomb", art::addBombBossSprites},   {"boss_stink", art::addStinkBossSprites},
      {"boss_siege", art::addSiegeBossSprites}, {"boss_thorn", art::addThornBossSprites},
      {"boss_core", art::addCoreBossSprites}};
  for (const auto& [name, add] : bosses) {
    art::SpriteSheet sheet(name, art::kBossPixelsPerUnit);
    add(sheet);
    sheet.write(dir);
  }
}

}  // namespace assetgen

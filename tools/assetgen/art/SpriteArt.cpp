// generateSprites: every sprite family, each on its own sheet at a density that suits its size
// on screen (the playfield is 48 x 27 units; a 1080p screen shows 40 pixels per unit).
#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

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

namespace {

struct Family {
  const char* sheet;
  double pixelsPerUnit;
  void (*add)(art::SpriteSheet&);
  // The camera shows a world sprite at a fixed density, which the two-thirds pages still cover on a
  // 720p screen; the layout stretches the menus' and HUD's pictures to the screen, so they keep
  // their full pages only.
  bool smallPages = true;
};

const Family FAMILIES[] = {
    {"quorl", 56, art::addHeroSprites},
    {"balls", 100, art::addBallSprites},
    {"minions", 100, art::addMinionSprites},
    {"boss_bomb", art::BOSS_PIXELS_PER_UNIT, art::addBombBossSprites},
    {"boss_stink", art::BOSS_PIXELS_PER_UNIT, art::addStinkBossSprites},
    {"boss_siege", art::BOSS_PIXELS_PER_UNIT, art::addSiegeBossSprites},
    {"boss_thorn", art::BOSS_PIXELS_PER_UNIT, art::addThornBossSprites},
    {"boss_core", art::BOSS_PIXELS_PER_UNIT, art::addCoreBossSprites},
    {"shots", 64, art::addShotSprites},
    {"pickups", 64, art::addPickupSprites},
    {"effects", 64, art::addEffectSprites},
    {"core_ray", 25, art::addRaySprites},
    {"props", 48, art::addPropSprites},
    {"hearts", 100, art::addHeartSprites},
    {"ui", 100, art::addUiSprites, false},
    {"screens", 40, art::addScreenSprites, false},
    {"backgrounds", 40, art::addBackgroundSprites},
};

void writeFamily(const Family& family, const std::filesystem::path& dir) {
  art::SpriteSheet sheet(family.sheet, family.pixelsPerUnit, family.smallPages);
  family.add(sheet);
  sheet.write(dir);
}

}  // namespace

void generateSprites(const Paths& paths) {
  const auto dir = paths.resources / "sprites";
  // The folder is the generator's alone: clearing it drops pages a smaller packing no longer needs.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Sheets are independent, so a few are drawn at once; each writes only its own files.
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto worker = [&] {
    for (std::size_t i = next++; i < std::size(FAMILIES); i = next++) {
      try {
        writeFamily(FAMILIES[i], dir);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> workers;
  for (unsigned k = 0; k < count; ++k) workers.emplace_back(worker);
  for (std::thread& w : workers) w.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace assetgen

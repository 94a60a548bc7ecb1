// The sheet pages a scene takes as it loads: its own art, not another stage's balls or boss nor
// the menus' buttons, so a window holds only what the scene can draw.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/Resources.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

// Sprites only one stage draws: its balls, its boss and the effects only that boss makes.
const std::vector<std::vector<std::string>> STAGE_ART = {
    {"ball1_", "boss_bomb_"},
    {"ball2_", "boss_stink_", "burp_"},
    {"ball3_", "boss_siege_", "fireball_", "dust_", "sparks_"},
    {"ball4_", "boss_thorn_", "thorn_burst_"},
    {"ball5_", "Boss_Central_", "Animaciones_Boss_Central", "core_charge_"},
};
// Sprites of the menus and of the moves between scenes.
const std::vector<std::string> MENU_ART = {"panel", "button_wide_", "IconLvl", "button_settings",
                                           "transition_wipe_"};

bool startsWithAny(const std::string& name, const std::vector<std::string>& prefixes) {
  for (const std::string& prefix : prefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

class ScenePagesTest : public GameTest {
 protected:
  // The sprite names on the pages the scene has taken by the end of its first frame.
  std::vector<std::string> spritesOnPagesOf(const std::string& scene) {
    engine().loadScene(scene);
    tick();
    std::vector<std::string> names;
    for (std::filesystem::path page : SpriteAtlas::of(Resources::current()).imagesInUse()) {
      std::ifstream in(page.replace_extension(".sheet.json"));
      const nlohmann::json sheet = nlohmann::json::parse(in);
      for (const auto& [name, sprite] : sheet.at("sprites").items()) names.push_back(name);
    }
    return names;
  }
};

class ScenePages : public ScenePagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScenePages, AStageTakesThePagesOfItsOwnArtAndNoneOfAnotherStagesOrTheMenus) {
  const int stage = GetParam();
  const std::vector<std::string> names = spritesOnPagesOf("Pantalla" + std::to_string(stage));
  ASSERT_FALSE(names.empty());
  for (const std::string& own : STAGE_ART[stage]) {
    EXPECT_TRUE(
        std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.starts_with(own); }))
        << "stage " << stage + 1 << " draws " << own << "*";
  }
  for (std::size_t other = 0; other < STAGE_ART.size(); ++other) {
    if (static_cast<int>(other) == stage) continue;
    for (const std::string& name : names) {
      EXPECT_FALSE(startsWithAny(name, STAGE_ART[other])) << "stage " << stage + 1 << " takes " << name;
    }
  }
  for (const std::string& name : names) EXPECT_FALSE(startsWithAny(name, MENU_ART)) << name;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ScenePages, ::testing::Range(0, 5));

// A window lets go of the pages the scene before used and the next does not: what the content
// fetched before, from its cache, counts again for the scene that fetches it.
TEST_F(ScenePagesTest, AStageLoadedAfterAnotherTakesTheSamePagesAsWhenLoadedFirst) {
  std::vector<std::string> first = spritesOnPagesOf("Pantalla1");
  engine().loadScene("Pantalla0");
  tick();
  SpriteAtlas::of(Resources::current()).beginScene();
  Resources::current().tellUseAfresh();
  std::vector<std::string> after = spritesOnPagesOf("Pantalla1");
  std::sort(first.begin(), first.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, first);
}

TEST_F(ScenePagesTest, TheFirstFrameTakesOnlyThePageOfTheLoadingPictureAndTheStudioLogo) {
  std::vector<std::string> names = spritesOnPagesOf("LoadingScreen");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"LoadGeneric", "VelmoroGames"}));
}

}  // namespace
}  // namespace zapt::testing

/*
 * Checks the tags and layers the game code names against the project file, first as it is and then
 * in a scratch copy with one tag removed and one layer renamed. The copy is edited as JSON and
 * loaded like the real file, so the check runs on a loaded project both times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/Project.hpp"
#include "game/flow/ProjectNames.hpp"
#include "support/EngineTest.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

using Json = nlohmann::json;

Project gameProject() { return Project::load(gameContent() / "project.json"); }

TEST(ProjectNamesTest, TheGamesProjectHasEveryTagAndLayerTheCodeNames) {
  EXPECT_EQ(missingProjectNames(gameProject()), std::vector<std::string>());
}

TEST(ProjectNamesTest, AProjectWithoutATagOrALayerTheCodeNamesSaysWhich) {
  std::ifstream in(gameContent() / "project.json");
  Json project = Json::parse(in);
  Json& tagList = project["tags"];
  tagList.erase(std::find(tagList.begin(), tagList.end(), Json(tags::JEFE)));
  // Layers are numbered by their place, so a renamed one (here and in the collision matrix) leaves
  // the others where they were.
  for (Json& layer : project["layers"]) {
    if (layer == layers::PELOTAS) layer = "Balls";
  }
  // Each entry is a list of layer names, and the renamed layer may stand in any place of it.
  for (Json& pair : project["ignoreLayerCollisions"]) {
    for (Json& layer : pair) {
      if (layer == layers::PELOTAS) layer = "Balls";
    }
  }
  ScratchFolder scratch;
  scratch.put("project.json", project.dump());
  // The order counts as well: the missing tag is reported before the missing layer.
  EXPECT_EQ(missingProjectNames(Project::load(scratch / "project.json")),
            (std::vector<std::string>{"tag \"Jefe\"", "layer \"Pelotas\""}));
}

}  // namespace
}  // namespace zapt::testing

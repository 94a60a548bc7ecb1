#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

namespace zapt {

// content/project.json: gravity, the fixed step, tags, physics layers and which of them collide,
// the scene lists (the main build, and the classic build addressed by index), how long a
// background scene load keeps the loading scene up, where a load of a missing scene goes, and the
// web addresses the game links to.
class Project {
 public:
  static constexpr int MAX_LAYERS = 32;

  Project();  // the defaults, for code that runs without content
  static Project load(const std::filesystem::path& file);

  glm::vec2 gravity() const { return gravity_; }
  double fixedTimestep() const { return fixedTimestep_; }
  // Real seconds a background load holds before it reports done; 0 lets it finish at once.
  double minBackgroundLoadSeconds() const { return minBackgroundLoadSeconds_; }

  // Where a load of a scene that does not exist goes instead; empty: the running scene stays.
  const std::string& sceneWhenMissing() const { return sceneWhenMissing_; }

  // The address under that name in "links" (the maker's pages, the store page); "" when there is none.
  const std::string& link(const std::string& name) const;

  bool hasTag(const std::string& tag) const;
  const std::vector<std::string>& tags() const { return tags_; }
  // -1 for a name that is not a layer.
  int layerIndex(const std::string& name) const;
  const std::string& layerName(int index) const;
  bool layersCollide(int a, int b) const;

  // The scene list in use: "main" or "classic".
  const std::vector<std::string>& scenes() const;
  void useBuild(const std::string& build);
  // -1 when the scene is not in the list in use.
  int buildIndexOf(const std::string& scene) const;
  // Where the scenes of the build in use live, under the content folder: "scenes" for the main
  // build, "scenes/classic" for the classic one, whose levels share names with the arcade stages.
  const char* sceneFolder() const { return classic_ ? "scenes/classic" : "scenes"; }

  static const Project& current();
  static void bind(const Project* project);

 private:
  glm::vec2 gravity_{0.0f, -9.81f};
  double fixedTimestep_ = 0.02;
  double minBackgroundLoadSeconds_ = 0;
  std::string sceneWhenMissing_;
  std::vector<std::string> tags_;
  std::vector<std::string> layers_;
  bool ignore_[MAX_LAYERS][MAX_LAYERS] = {};
  std::vector<std::string> mainScenes_;
  std::vector<std::string> classicScenes_;
  bool classic_ = false;
  std::map<std::string, std::string, std::less<>> links_;
};

}  // namespace zapt

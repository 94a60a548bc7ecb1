#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zapt::testing {

// A stage played headless by the simple player with a fresh data folder, dumped at some frames.
struct StageRun {
  int exitCode = -1;
  std::string output;
  nlohmann::json frames;
  // The preferences file the run left, or null when it wrote none.
  nlohmann::json prefs;
};

StageRun playStage(const std::string& scene, int seed, const std::vector<int>& dumpFrames,
                   const std::filesystem::path& scratch);
// The active objects of a dumped frame that carry `tag`.
std::vector<const nlohmann::json*> tagged(const nlohmann::json& frame, const std::string& tag);
// The dumped object at `path`; throws when there is none.
const nlohmann::json& at(const nlohmann::json& frame, const std::string& path);

}  // namespace zapt::testing

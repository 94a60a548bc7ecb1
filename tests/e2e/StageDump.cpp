/*
 * Plays a stage in a quorl process of its own, loads the files it leaves, and looks up objects in
 * the dumped frames.
 */
#include "e2e/StageDump.hpp"

#include <fstream>
#include <stdexcept>

#include "e2e/QuorlBinary.hpp"

namespace zapt::testing {

using Json = nlohmann::json;

StageRun playStage(const std::string& scene, int seed, const std::vector<int>& dumpFrames,
                   const std::filesystem::path& scratch) {
  std::string at;
  // Frames 6870, 6880 and 9300 become "6870,6880,9300". The list must not be empty and must end
  // with its highest frame, which sets the run's length.
  for (int frame : dumpFrames) at += (at.empty() ? "" : ",") + std::to_string(frame);
  const RunResult run =
      runQuorl("--headless --autoplay --scene " + scene + " --seed " + std::to_string(seed) + " --frames " +
               std::to_string(dumpFrames.back()) + " --data-dir " + (scratch / "data").string() + " --dump " +
               (scratch / "dump.json").string() + " --dump-at " + at);
  StageRun stage{run.exitCode, run.output, Json::array(), nullptr};
  if (std::ifstream dump(scratch / "dump.json"); dump) stage.frames = Json::parse(dump)["frames"];
  if (std::ifstream prefs(scratch / "data" / "prefs.json"); prefs) stage.prefs = Json::parse(prefs);
  return stage;
}

std::vector<const Json*> tagged(const Json& frame, const std::string& tag) {
  std::vector<const Json*> found;
  for (const Json& o : frame["objects"]) {
    // The pointers lead into the given frame, so it must outlive the result.
    if (o["tag"] == tag && o["active"].get<bool>()) found.push_back(&o);
  }
  return found;
}

const Json& at(const Json& frame, const std::string& path) {
  for (const Json& o : frame["objects"]) {
    if (o["path"] == path) return o;
  }
  throw std::runtime_error("no object " + path);
}

}  // namespace zapt::testing

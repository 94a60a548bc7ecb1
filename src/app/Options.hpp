#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zapt {

// The command line of `quorl`.
struct Options {
  bool headless = false;
  std::string scene;      // --scene NAME
  std::string sceneFile;  // --scene-file PATH
  std::string build = "main";
  std::uint64_t frames = 0;  // 0: until the game quits
  std::optional<std::uint32_t> seed;
  std::string dumpFile;
  std::set<std::uint64_t> dumpAt;
  std::string screenshotFile;  // --screenshot FILE.png: the last frame drawn
  std::string inputFile;       // --input FILE: scripted input events by frame
  std::string recordFile;      // --record FILE: the seed, frame times and input of this run
  std::string replayFile;      // --replay FILE: a recorded run played back
  std::string dataDir;
  bool log = false;
  bool autoplay = false;  // --autoplay: a simple player at the hero's controls
  bool help = false;

  // Throws std::invalid_argument with a message for the user.
  static Options parse(const std::vector<std::string>& args);
  static const char* usage();
};

}  // namespace zapt

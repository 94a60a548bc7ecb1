#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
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
  std::string soundLogFile;    // --sound-log FILE: the clips a headless run played, by frame
  std::string dataDir;
  std::string contentDir;  // --content-dir DIR; empty: the content folder beside the binary
  bool log = false;
  bool autoplay = false;  // --autoplay: a simple player at the hero's controls
  // --autoplay-reaction SECONDS: the same player, looking afresh only that often
  float autoplayReaction = 0;
  // --window WxH: the window's size in pixels at start, to try a screen shape.
  std::optional<std::pair<int, int>> window;
  bool tryScreens = false;  // --try-screens: the camera tool that narrows the view while Space is held
  bool help = false;

  // Throws std::invalid_argument with a message for the user.
  static Options parse(const std::vector<std::string>& args);
  static const char* usage();
};

}  // namespace zapt

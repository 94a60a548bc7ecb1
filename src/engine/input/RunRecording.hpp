#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/content/ReadContext.hpp"
#include "engine/input/InputEvent.hpp"

namespace zapt {

class Engine;

// A run as it happened, for `quorl --record FILE` and `--replay FILE`: the seed, each frame's real
// time step and the input events each frame took in, whatever reported them (a window, the input
// script). Played back into an engine started the same way, it reaches the same state frame by
// frame, so a player's bug report can carry the run that showed the bug.
//   {"seed": 24301, "start": {...}, "frames": [[0.0166, []], [0.0172, [{"kind": "KeyDown", "key":
//   "Space"}]]]}
class RunRecording {
 public:
  struct Frame {
    double deltaTime = 0;
    std::vector<InputEvent> events;
  };

  std::uint32_t seed = 0;
  Json start = Json::object();  // how the run began, in the application's own words
  std::vector<Frame> frames;

  // From now on, each frame of the engine is added to this recording, which must outlive it.
  void record(Engine& engine);
  // From now on the engine's frames take their time steps and input from this recording (which
  // must outlive it) instead of the real ones, until its frames run out.
  void replay(Engine& engine) const;

  Json toJson() const;
  // Throws a ContentError naming the file, the frame and the problem.
  static RunRecording fromJson(const Json& doc, const std::string& file);
  static RunRecording load(const std::filesystem::path& file);
};

}  // namespace zapt

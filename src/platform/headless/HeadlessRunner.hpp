#pragma once
#include <cstdint>
#include <functional>

namespace zapt {

class Engine;

// Runs the engine with no window and no audio device, at an exact 1/60 s per frame.
class HeadlessRunner {
 public:
  static constexpr double FRAME_TIME = 1.0 / 60.0;

  // `afterFrame` sees each finished frame's number (1-based). Stops after `frames` frames, or when
  // the game asks to quit; frames == 0 runs until then.
  static std::uint64_t run(Engine& engine, std::uint64_t frames,
                           const std::function<void(std::uint64_t)>& afterFrame);
};

}  // namespace zapt

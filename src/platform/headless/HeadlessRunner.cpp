/*
 * Steps the engine by a fixed time per frame and returns how many frames ran.
 */
#include "platform/headless/HeadlessRunner.hpp"

#include "engine/core/Engine.hpp"

namespace zapt {

std::uint64_t HeadlessRunner::run(Engine& engine, std::uint64_t frames,
                                  const std::function<void(std::uint64_t)>& afterFrame) {
  std::uint64_t frame = 0;
  // Quitting is checked before each tick, so an engine that has already asked to quit runs no
  // frame.
  while ((frames == 0 || frame < frames) && !engine.quitRequested()) {
    engine.tick(FRAME_TIME);
    ++frame;
    if (afterFrame) afterFrame(frame);
  }
  return frame;
}

}  // namespace zapt

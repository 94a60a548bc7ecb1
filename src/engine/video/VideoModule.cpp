/*
 * Steps each active player of the running scene once a frame.
 */
#include "engine/video/VideoModule.hpp"

#include "engine/core/Engine.hpp"
#include "engine/video/VideoPlayer.hpp"

namespace zapt {

std::vector<VideoPlayer*> VideoModule::players() const {
  std::vector<VideoPlayer*> found;
  for (VideoPlayer* player : engine_.scene().componentsOf<VideoPlayer>()) {
    if (player->isActiveAndEnabled()) found.push_back(player);
  }
  return found;
}

void VideoModule::beginFrame() {
  const double dt = engine_.clock().deltaTime();
  for (VideoPlayer* player : players()) {
    // Time runs before the readiness check, so a clip found ready in this frame starts moving in
    // the next one.
    player->advance(dt);
    player->checkPrepared();
  }
}

}  // namespace zapt

ZAPT_ENGINE_MODULE(zapt::VideoModule, 50);

#include "game/frontend/PlayVideo.hpp"

#include <cmath>
#include <string>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/services/Log.hpp"

using namespace zapt;

namespace {
// The picture goes a moment after playback starts, once the first frame of the video is up.
constexpr double PLACEHOLDER_DELAY = 0.001;
}  // namespace

void PlayVideo::Start() { StartSequence(playVideo()); }

Sequence PlayVideo::playVideo() {
  videoPlayer = GetComponent<VideoPlayer>();
  if (!videoPlayer) co_return;
  videoPlayer->playOnAwake = false;
  videoPlayer->setClip(videoToPlay);
  videoPlayer->Prepare();
  // A clip that never gets ready keeps the picture up and this waiting.
  while (videoPlayer && !videoPlayer->isPrepared()) co_await NextFrame();
  if (!videoPlayer) co_return;
  Log::Write("Done Preparing Video");
  videoPlayer->Play();
  Log::Write("Playing Video");
  StartSequence(disablePlaceholder());
  while (videoPlayer && videoPlayer->isPlaying()) {
    Log::Write("Video Time: " + std::to_string(static_cast<long long>(std::floor(videoPlayer->time()))));
    co_await NextFrame();
  }
  Log::Write("Done Playing Video");
}

Sequence PlayVideo::disablePlaceholder() {
  co_await WaitForSeconds(PLACEHOLDER_DELAY);
  if (spritePlaceholder) spritePlaceholder->setEnabled(false);
}

ZAPT_COMPONENT(PlayVideo, FIELD(videoToPlay), FIELD(spritePlaceholder));

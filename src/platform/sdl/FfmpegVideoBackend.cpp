/*
 * Keeps one decoder and one streaming texture per player and draws them when a camera is painted.
 * Opening fills a stream, painting asks its decoder for the frame at the player's time, and
 * closing releases both. The textures belong to the renderer, which has to outlive this object.
 */
#include "platform/sdl/FfmpegVideoBackend.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/video/VideoClip.hpp"
#include "engine/video/VideoModule.hpp"

namespace zapt {

FfmpegVideoBackend::~FfmpegVideoBackend() {
  for (auto& [player, stream] : streams_) {
    if (stream.texture) SDL_DestroyTexture(stream.texture);
  }
}

void FfmpegVideoBackend::open(PlayerId player, const VideoClip& clip) {
  // A stream does not free its own texture, so the previous one is released here before the entry
  // is overwritten.
  close(player);
  Stream stream;
  // A clip that fails to open is logged by the library and stays here unready.
  stream.decoder = library_.open(clip.file());
  if (stream.decoder) {
    stream.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                       stream.decoder->width(), stream.decoder->height());
  }
  streams_[player] = std::move(stream);
}

bool FfmpegVideoBackend::ready(PlayerId player) {
  const auto it = streams_.find(player);
  return it != streams_.end() && it->second.decoder && it->second.texture;
}

void FfmpegVideoBackend::close(PlayerId player) {
  const auto it = streams_.find(player);
  if (it == streams_.end()) return;
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  streams_.erase(it);
}

const Camera* FfmpegVideoBackend::cameraOf(const VideoPlayer& player) {
  // A target object without a camera gives null, which matches no camera, so the player is not
  // drawn; the main camera stands in only when no target is set.
  if (GameObject* target = player.targetCamera.get()) return target->GetComponent<Camera>();
  return Camera::main();
}

SDL_Rect FfmpegVideoBackend::fitted(int width, int height, const SDL_Rect& area) {
  // The smaller ratio makes both sides fit. A 1920x1080 picture in an 800x800 area scales by
  // 0.4167 to 800x450 and sits 175 pixels down.
  const double scale = std::min(static_cast<double>(area.w) / width, static_cast<double>(area.h) / height);
  const int w = static_cast<int>(std::lround(width * scale));
  const int h = static_cast<int>(std::lround(height * scale));
  return SDL_Rect{area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

void FfmpegVideoBackend::paint(const Camera& camera, VideoRenderMode mode, const SDL_Rect& area) {
  if (streams_.empty()) return;
  for (const VideoPlayer* player : Engine::current().module<VideoModule>()->players()) {
    if (player->renderMode != mode || !player->isPrepared() || cameraOf(*player) != &camera) continue;
    const auto it = streams_.find(player->id());
    if (it != streams_.end() && it->second.texture) paintPlayer(*player, it->second, area);
  }
}

void FfmpegVideoBackend::paintPlayer(const VideoPlayer& player, Stream& stream, const SDL_Rect& area) {
  VideoDecoder& decoder = *stream.decoder;
  const std::uint8_t* pixels = decoder.frameAt(player.time());
  if (!pixels) return;
  // The upload is skipped while the decoder still shows the same frame. The initial -1 makes a
  // first frame at time 0 count as new.
  if (decoder.shownTime() != stream.uploaded) {
    SDL_UpdateTexture(stream.texture, nullptr, pixels, decoder.width() * 4);
    stream.uploaded = decoder.shownTime();
  }
  const SDL_Rect target = fitted(decoder.width(), decoder.height(), area);
  SDL_RenderCopy(renderer_, stream.texture, nullptr, &target);
}

}  // namespace zapt

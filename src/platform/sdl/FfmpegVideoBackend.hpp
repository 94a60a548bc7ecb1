#pragma once
#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>

#include "engine/video/VideoBackend.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "platform/sdl/VideoLibrary.hpp"

namespace zapt {

class Camera;

// The video players' pictures: each player's clip decoded with FFmpeg (in the video module at
// `videoModule`) into a texture of one renderer, showing the frame of the player's time, drawn into
// the part of the screen its camera covers.
class FfmpegVideoBackend : public VideoBackend {
 public:
  FfmpegVideoBackend(SDL_Renderer* renderer, std::filesystem::path videoModule)
      : renderer_(renderer), library_(std::move(videoModule)) {}
  FfmpegVideoBackend(const FfmpegVideoBackend&) = delete;
  FfmpegVideoBackend& operator=(const FfmpegVideoBackend&) = delete;
  ~FfmpegVideoBackend() override;

  void open(PlayerId player, const VideoClip& clip) override;
  bool ready(PlayerId player) override;
  void close(PlayerId player) override;

  // Draws the prepared players that show on `camera` in `mode` into `area` (SDL pixels), each
  // picture as large as fits with its proportions kept.
  void paint(const Camera& camera, VideoRenderMode mode, const SDL_Rect& area);

 private:
  struct Stream {
    std::unique_ptr<VideoDecoder> decoder;
    SDL_Texture* texture = nullptr;
    double uploaded = -1;  // the frame time the texture holds
  };
  static const Camera* cameraOf(const VideoPlayer& player);
  void paintPlayer(const VideoPlayer& player, Stream& stream, const SDL_Rect& area);
  static SDL_Rect fitted(int width, int height, const SDL_Rect& area);

  SDL_Renderer* renderer_;
  VideoLibrary library_;
  std::map<PlayerId, Stream> streams_;
};

}  // namespace zapt

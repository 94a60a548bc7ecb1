#pragma once
#include <cstdint>

namespace zapt {

class VideoClip;

// The decoder behind the video players (FFmpeg on the desktop). Players keep the playback time; the
// backend opens the clip and, when it draws, shows the frame of each player's time()
// (VideoModule::players() lists them).
class VideoBackend {
 public:
  using PlayerId = std::uint32_t;
  virtual ~VideoBackend() = default;

  // Starts opening the clip for the player; it may take frames. Opening again replaces the clip.
  virtual void open(PlayerId player, const VideoClip& clip) = 0;
  // The clip can show frames. One that fails to open never becomes ready.
  virtual bool ready(PlayerId player) = 0;
  virtual void close(PlayerId player) = 0;
};

}  // namespace zapt

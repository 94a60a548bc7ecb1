#pragma once
#include <cstdint>

namespace zapt {

class AudioClip;

// The sound device behind the audio sources (SDL_mixer on the desktop). The sources keep the playback
// positions the game reads; the backend only makes the sound. Each source has its own id.
class AudioBackend {
 public:
  using SourceId = std::uint32_t;
  virtual ~AudioBackend() = default;

  // The source's own clip from `position` seconds, replacing whatever clip the source played.
  virtual void play(SourceId source, const AudioClip& clip, double position, bool loop) = 0;
  // Pause, resume and stop act on everything the source plays, its one-shots too.
  virtual void pause(SourceId source) = 0;
  virtual void resume(SourceId source) = 0;
  virtual void stop(SourceId source) = 0;
  // Moves the source's own clip to `position` seconds.
  virtual void seek(SourceId source, double position) = 0;
  virtual void setLoop(SourceId source, bool loop) = 0;
  // A sound over the source's own clip, at `volumeScale` times the source's volume.
  virtual void playOneShot(SourceId source, const AudioClip& clip, float volumeScale) = 0;
  // Both apply to everything the source plays, now and later. The source sends them before it
  // first plays anything.
  virtual void setVolume(SourceId source, float volume) = 0;
  virtual void setMute(SourceId source, bool mute) = 0;
};

}  // namespace zapt

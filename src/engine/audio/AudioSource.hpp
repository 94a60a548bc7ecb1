#pragma once
#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Component.hpp"

namespace zapt {

class AudioClip;

// Plays clips on its object. The playback position advances in unscaled time while the source plays
// (AudioModule, at the start of each frame), wraps when it loops, and goes back to 0 when a clip that
// does not loop ends. The backend, if there is one, makes the sound.
class AudioSource : public Component {
 public:
  AudioSource();

  AudioClip* clip() const { return clip_; }
  // A different clip stops the source.
  void setClip(AudioClip* clip);
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  // 0 to 1.
  float volume() const { return volume_; }
  void setVolume(float volume);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  // Plays the clip each time the source is enabled.
  bool playOnAwake = true;

  // From the start (or from a position set while stopped); a paused source goes on where it was, a
  // playing one starts again.
  void Play();
  void Pause();
  void UnPause();
  // Everything the source plays, one-shots too; the position goes back to 0.
  void Stop();
  // Plays `clip` over the source's own clip, leaving its position and playing flag alone.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1);

  // Its own clip is playing (not paused, not one-shots).
  bool isPlaying() const { return state_ == State::Playing; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(position_); }
  void setTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

  // The audio module's step.
  void advance(double dt);

 private:
  enum class State { Stopped, Playing, Paused };
  AudioBackend* backend() const;
  bool canPlay(const AudioClip* clip) const;

  AudioBackend::SourceId id_;
  AudioClip* clip_ = nullptr;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  State state_ = State::Stopped;
  double position_ = 0;
};

}  // namespace zapt

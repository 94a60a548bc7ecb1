/*
 * Runs each source as a small state machine (stopped, playing, paused) with its own position, and
 * mirrors the changes to the backend when there is one. The position comes from summed frame times
 * and is not read back from the backend, so playback ends on time without a device too.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Log.hpp"

namespace zapt {

namespace {
AudioBackend::SourceId nextSourceId = 1;
// Frame times summed up land a hair short of the clip's end when they have reached it.
constexpr double END_SLACK = 1e-9;
}  // namespace

AudioSource::AudioSource() : id_(nextSourceId++) {}

AudioBackend* AudioSource::backend() const { return Engine::current().module<AudioModule>()->backend(); }

bool AudioSource::canPlay(const AudioClip* clip) const {
  if (!clip) return false;
  if (!isActiveAndEnabled()) {
    Log::Write("Can not play a disabled audio source");
    return false;
  }
  // Volume and mute may have been set while no backend was there, so they are sent again before
  // each sound.
  if (AudioBackend* b = backend()) {
    b->setVolume(id_, volume_);
    b->setMute(id_, mute_);
  }
  return true;
}

void AudioSource::setClip(AudioClip* clip) {
  if (clip == clip_) return;
  // Stops while the old clip is still set; a source already stopped is left alone, so its
  // one-shots play on.
  if (state_ != State::Stopped) Stop();
  clip_ = clip;
  position_ = 0;
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (AudioBackend* b = backend(); b && state_ != State::Stopped) b->setLoop(id_, loop);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioBackend* b = backend()) b->setVolume(id_, volume_);
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  if (AudioBackend* b = backend()) b->setMute(id_, mute_);
}

void AudioSource::Play() {
  if (state_ == State::Paused) return UnPause();
  if (!canPlay(clip_)) return;
  // Only a restart rewinds: a stopped source keeps a position given by setTime and starts from
  // there.
  if (state_ == State::Playing) position_ = 0;
  state_ = State::Playing;
  if (AudioBackend* b = backend()) b->play(id_, *clip_, position_, loop_);
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (AudioBackend* b = backend()) b->pause(id_);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (AudioBackend* b = backend()) b->resume(id_);
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  position_ = 0;
  if (AudioBackend* b = backend()) b->stop(id_);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) Log::Write("PlayOneShot was called with a null AudioClip");
  // A null clip is logged above and then turned away here, before the backend could dereference
  // it.
  if (!canPlay(clip)) return;
  if (AudioBackend* b = backend()) b->playOneShot(id_, *clip, std::max(0.0f, volumeScale));
}

void AudioSource::setTime(float seconds) {
  const double length = clip_ ? clip_->length() : 0;
  position_ = std::clamp(static_cast<double>(seconds), 0.0, length);
  // While stopped, only the position is stored; the next Play passes it on.
  if (AudioBackend* b = backend(); b && state_ != State::Stopped) b->seek(id_, position_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::advance(double dt) {
  if (state_ != State::Playing) return;
  position_ += dt;
  // The clip can't be null here: Play requires one, and setClip stops the source before changing
  // it.
  const double length = clip_->length();
  if (position_ + END_SLACK < length) return;
  if (loop_) {
    // Keeps the overshoot: with length 2, position 1.9 and a step of 0.25 give 0.15, and fmod
    // covers steps longer than the clip. The max stops a position within the slack below the end
    // from turning negative.
    position_ = std::fmod(std::max(0.0, position_ - length), length);
  } else {
    // The backend isn't told, since its stop would cut the source's one-shots as well.
    state_ = State::Stopped;
    position_ = 0;
  }
}

ZAPT_COMPONENT(AudioSource, PROPERTY(clip, clip, setClip), PROPERTY(loop, loop, setLoop), FIELD(playOnAwake),
               PROPERTY(volume, volume, setVolume), PROPERTY(mute, mute, setMute),
               SHOWN(isPlaying, isPlaying), SHOWN(time, time));

}  // namespace zapt

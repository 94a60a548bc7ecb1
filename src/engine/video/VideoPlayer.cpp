/*
 * Keeps the playback state and time of one video, while a backend, if set, does the decoding. Play
 * asks for preparation at once, but the time stands still until checkPrepared sees the clip ready;
 * advance then runs it and reports each end reached. Stop undoes all of it, so the next Play
 * prepares again.
 */
#include "engine/video/VideoPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/Engine.hpp"
#include "engine/video/VideoClip.hpp"
#include "engine/video/VideoModule.hpp"

namespace zapt {

namespace {
VideoBackend::PlayerId nextPlayerId = 1;
// Time summed frame by frame lands a hair short of a frame, or the end, it has reached.
constexpr double FRAME_SLACK = 1e-9;
}  // namespace

VideoPlayer::VideoPlayer() : id_(nextPlayerId++) {}

VideoBackend* VideoPlayer::backend() const { return Engine::current().module<VideoModule>()->backend(); }

void VideoPlayer::setClip(VideoClip* clip) {
  if (clip == clip_) return;
  // Stopped while the old clip is still set, so the decoder lets go of it and the new one starts
  // unprepared at 0.
  Stop();
  clip_ = clip;
}

void VideoPlayer::Prepare() {
  if (!clip_ || prepared_ || preparing_) return;
  preparing_ = true;
  if (VideoBackend* b = backend()) b->open(id_, *clip_);
}

void VideoPlayer::checkPrepared() {
  if (!preparing_) return;
  VideoBackend* b = backend();
  // Preparing implies a clip, as Prepare refuses to start without one and setClip stops first, so
  // clip_ can be read here.
  if (b ? b->ready(id_) : std::filesystem::is_regular_file(clip_->file())) {
    preparing_ = false;
    prepared_ = true;
  }
}

void VideoPlayer::Play() {
  if (!clip_) return;
  Prepare();
  // Only a time at the end rewinds; a paused player resumes where it was.
  if (time_ >= length()) time_ = 0;
  playing_ = true;
  paused_ = false;
}

void VideoPlayer::Pause() {
  if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
  // Noted before the flags are cleared, as the backend is told to close only what it was asked to
  // open.
  const bool opened = preparing_ || prepared_;
  preparing_ = prepared_ = playing_ = paused_ = false;
  time_ = 0;
  if (VideoBackend* b = backend(); b && opened) b->close(id_);
}

void VideoPlayer::setTime(double seconds) { time_ = std::clamp(seconds, 0.0, length()); }

double VideoPlayer::length() const { return clip_ ? clip_->length() : 0; }

long long VideoPlayer::frame() const {
  if (!clip_) return 0;
  // The last frame's index: 2 seconds at 30 frames give 59, which also caps frame 60 at the very
  // end.
  const double last = std::max(0.0, std::ceil(clip_->length() * clip_->frameRate()) - 1);
  return static_cast<long long>(std::min(std::floor(time_ * clip_->frameRate() + FRAME_SLACK), last));
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::advance(double dt) {
  if (!prepared_ || !isPlaying()) return;
  time_ += dt;
  // A handler may stop the player, start it again or change its clip.
  while (isPlaying() && time_ + FRAME_SLACK >= length()) reachEnd();
}

// Takes off one length per call, so a long step reports every pass: length 2 at time 6.5 goes to
// 4.5, 2.5 and 0.5 in three calls. The handlers run last and find the new time and state already
// set.
void VideoPlayer::reachEnd() {
  if (isLooping) {
    time_ = std::max(0.0, time_ - length());
  } else {
    time_ = length();
    playing_ = false;
  }
  loopPointReached.invoke(*this);
}

ZAPT_COMPONENT(VideoPlayer, PROPERTY(clip, clip, setClip), FIELD(playOnAwake), FIELD(isLooping),
               FIELD(renderMode), FIELD(targetCamera), SHOWN(isPrepared, isPrepared),
               SHOWN(isPlaying, isPlaying), SHOWN(time, time));

}  // namespace zapt

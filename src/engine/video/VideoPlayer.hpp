#pragma once
#include "engine/content/EnumNames.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/video/VideoBackend.hpp"
#include "engine/video/VideoPlayerEvent.hpp"

namespace zapt {

class GameObject;
class VideoClip;

// Where the desktop runtime draws a player's picture: behind or in front of everything its camera
// shows, or nowhere (the game only reads the time).
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, APIOnly };

// Plays a video clip. The playback time advances in game time (VideoModule, at the start of each
// frame) once the clip is prepared: a pause of the game holds the picture with it. A clip that does not
// loop stops at its end; a looping one starts over. Either way loopPointReached runs each time the end
// is reached.
class VideoPlayer : public Component {
 public:
  VideoPlayer();

  VideoClip* clip() const { return clip_; }
  // A different clip stops the player.
  void setClip(VideoClip* clip);
  // Plays each time the player is enabled.
  bool playOnAwake = true;
  bool isLooping = false;
  VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
  // The camera's object; none: the main camera.
  Ref<GameObject> targetCamera;

  // Prepared from the next frame on, or later, as the decoder gets the clip ready (headless: when the
  // clip's file exists).
  void Prepare();
  bool isPrepared() const { return prepared_; }
  // Prepares first if need be; the time runs once the clip is prepared. After the end of a clip that
  // does not loop, plays it again from the start.
  void Play();
  void Pause();
  // Back to the start, and no longer prepared.
  void Stop();
  bool isPlaying() const { return playing_ && !paused_; }

  // Seconds into the clip.
  double time() const { return time_; }
  void setTime(double seconds);
  // The clip's length in seconds (0 without a clip).
  double length() const;
  // The frame of the clip at the current time.
  long long frame() const;

  VideoPlayerEvent loopPointReached;

  void OnEnable() override;
  void OnDisable() override;

  // The video module's steps: run the time, then see whether a clip being prepared is ready.
  void advance(double dt);
  void checkPrepared();
  VideoBackend::PlayerId id() const { return id_; }

 private:
  VideoBackend* backend() const;
  void reachEnd();

  VideoBackend::PlayerId id_;
  VideoClip* clip_ = nullptr;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
};

}  // namespace zapt

ZAPT_ENUM(zapt::VideoRenderMode, CameraFarPlane, CameraNearPlane, APIOnly);

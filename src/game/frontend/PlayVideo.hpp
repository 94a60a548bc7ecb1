#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sequence/Sequence.hpp"
#include "engine/video/VideoClip.hpp"
#include "engine/video/VideoPlayer.hpp"

// Plays one clip on the video player of its object, with a still picture standing in until the
// video actually runs.
class PlayVideo : public zapt::Component {
 public:
  // Scene-editor fields.
  zapt::VideoClip* videoToPlay = nullptr;
  zapt::Ref<zapt::SpriteRenderer> spritePlaceholder;

  void Start() override;

  zapt::Sequence playVideo();
  zapt::Sequence disablePlaceholder();

 private:
  zapt::Ref<zapt::VideoPlayer> videoPlayer;
};

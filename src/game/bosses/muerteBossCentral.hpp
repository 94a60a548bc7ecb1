#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"

// What the Core leaves when it is beaten: every ball still about is gone, the wreck drifts to the
// middle of the floor and, once its plates have fallen and it starts to smoke, sinks out of sight;
// then Quorl walks off to the victory.
class muerteBossCentral : public zapt::Component {
 public:
  // Where the wreck drifts to.
  static constexpr glm::vec2 CENTER{-1.705892f, -0.8721466f};
  // Per frame, on each axis.
  static constexpr float DRIFT_STEP = 0.1f;
  // Per frame while the sinking frame shows; below the line it is gone.
  static constexpr float SINK_STEP = 0.7f;
  static constexpr float GONE_BELOW = -12;
  static constexpr const char* SINKING_FRAME = "Boss_Central_Muerte00074_4x5_17";

  void Start() override;
  void Update() override;

 private:
  bool sinking() const;

  zapt::Ref<zapt::SpriteRenderer> sprites;
  float centerX = CENTER.x;
  float centerY = CENTER.y;
};

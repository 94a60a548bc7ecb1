#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"

// Keeps a sprite half-transparent white, over any colour another component gave it this frame.
class trasparent : public zapt::Component {
 public:
  zapt::Ref<zapt::SpriteRenderer> sprite;

  void LateUpdate() override;
};

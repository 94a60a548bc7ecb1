#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

// The core boss's visible beam. Its picture hangs down from where it shines, so the beam turns its
// x axis towards the ray's hit area and then a quarter turn on, which points the picture's foot there.
class rayoBossCentral : public zapt::Component {
 public:
  // Content fields: the ray's aim, and the hit area the beam strikes.
  zapt::Ref<zapt::GameObject> looker;
  zapt::Ref<zapt::GameObject> skillCollider;

  void Update() override;
};

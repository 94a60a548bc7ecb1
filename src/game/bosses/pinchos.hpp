#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

// One thorn of the thorn boss's volley: it flies a fixed step every frame (not scaled by frame
// time) until it meets a wall, where it bursts. What it does to the hero is its tag's business.
class pinchos : public zapt::Component {
 public:
  // Scene-editor fields: the step across and down per frame, and the burst left at a wall, which
  // keeps its template's height and depth.
  float x = 0;
  float y = 0;
  zapt::Ref<zapt::GameObject> explosion;

  void Update() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;
  // A thorn whose collider is a trigger meets the walls this way.
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  void burstOn(const zapt::GameObject& touched);
};

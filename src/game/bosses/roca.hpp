#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"

namespace zapt {
class CircleCollider2D;
}

// The catapult's rock: it only has a collider while it flies, so it neither hurts the boss from
// the bucket nor blocks anything while it waits.
class roca : public zapt::Component {
 public:
  // The collider's settings, saved from the template on start.
  zapt::PhysicsMaterial2D mat;
  glm::vec2 offset{0.0f, 0.0f};
  float radius = 0;

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;

 private:
  zapt::CircleCollider2D* collider() const;
  void addCollider();

  bool hitBoss = false;
};

#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

namespace zapt {
class Rigidbody2D;
}

// What every minion and boss shares: the life of the boss that is fighting, the last velocity any
// enemy recorded, and the bounce an enemy makes off floors, ceilings, the hero and his shield.
class Enemy : public zapt::Component {
 public:
  // The sideways speed every floor bounce and every bounce off the hero sends an enemy at.
  static constexpr float BOUNCE_SIDEWAYS = 3;

  // Only one boss fights at a time, so one life serves them all.
  inline static int life = 0;
  // The last velocity recorded by any enemy; the last writer wins.
  inline static glm::vec2 Vel_in{0.0f, 0.0f};

  // Content field: a negative height in world units (gravity points down).
  float altura_salto = -30;

  static void setVida(int vida) { life = vida; }

  // The upward speed that lifts a body `altura` units against the world's gravity; 1 when that
  // comes to 0.
  static float launchSpeed(float altura, float gravityScale);

  void FixedUpdate() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;

 private:
  void bounceOffSurface(zapt::Rigidbody2D& body, glm::vec2 normal) const;
  void bounceOffHero(zapt::Rigidbody2D& body) const;
};

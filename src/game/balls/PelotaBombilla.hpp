#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

namespace zapt {
class Rigidbody2D;
}  // namespace zapt

// The light-bulb ball: it keeps a steady sideways speed, turning off the walls and carrying on
// over floors and ceilings, and hops low. An arrow or a harpoon switches it on: the backdrop turns
// into a plain block, and the bulb is gone.
class PelotaBombilla : public zapt::Component {
 public:
  // What an arrow or a harpoon leaves: an empty marker object and a plain block behind the play.
  static constexpr const char* MARKER_NAME = "Blanco";
  static constexpr const char* BLOCK_NAME = "Cube";
  static constexpr const char* BLOCK_SPRITE = "Cube";

  void setTamaño(float nuevo);
  float Tamaño() const { return tamaño; }
  float velocidadX() const { return velX; }
  float altura() const { return altura_salto; }
  glm::vec2 lastVelocity() const { return Vel_in; }

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  // Off a side wall it moves away at velX with its old vertical speed; off anything flat it keeps
  // velX in its old direction.
  void bounceSideways(zapt::Rigidbody2D& body, glm::vec2 normal) const;
  static void switchOn();

  float tamaño = 0;
  float velX = 1.9f;
  // Its own velocity as of the last physics step.
  glm::vec2 Vel_in{0.0f, 0.0f};
  // Signed, as the balls keep it: floors lift it 7 units.
  float altura_salto = -7;
};

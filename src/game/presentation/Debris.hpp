#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/content/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class SpriteRenderer;
}

// Chips that fly out of a popped ball, fall and fade. They are drawn only: no body, no collider, and
// their spread is a fixed fan, never a random draw, so a pop leaves the game's numbers as they were.
class Debris : public zapt::Component {
 public:
  static constexpr const char* TEMPLATE = "Debris";
  static constexpr const char* SPRITE = "debris";

  zapt::Color color;
  int piezas = 8;
  float velocidad = 9;  // world units a second, at size 1
  float gravedad = 28;  // world units a second squared
  float vida = 0.55f;   // seconds before it is gone
  float giro = 720;     // degrees a second

  // The chips of a ball of `size` popping at `at`, in its colour.
  static void burst(glm::vec3 at, float size, zapt::Color colour);

  void Start() override;
  void Update() override;

 private:
  glm::vec3 velocityOf(int piece) const;

  std::vector<zapt::Ref<zapt::SpriteRenderer>> chips;
  float edad = 0;
};

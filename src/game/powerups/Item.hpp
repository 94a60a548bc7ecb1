#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class Animator;
}  // namespace zapt

// A falling pick-up: it starts down at 3 units a second, stops dead on the floor or a wall, blinks
// there and is gone 5 s after landing.
class Item : public zapt::Component {
 public:
  // Names of the keyboard levels' pick-up objects.
  static constexpr const char* ITEM_VIDA = "Vida";
  static constexpr const char* ITEM_ESCUDO = "Escudo";
  static constexpr const char* ITEM_DISPARO_EXTRA = "Disparo_Extra";
  static constexpr const char* ITEM_RELOJ = "Reloj";
  static constexpr const char* ITEM_GANCHO = "ITEM_GANCHO";

  static constexpr float FALL_SPEED = 3;
  static constexpr double LANDED_SECONDS = 5;

  void Start() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;

 private:
  zapt::Ref<zapt::Animator> animacionParpadeo;
};

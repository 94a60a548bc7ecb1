#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

// The catapult's charge bar: fills as the current wave of minions is shot down, by the share of
// the wave's hits already made.
class CargaCatapulta : public zapt::Component {
 public:
  // What a minion weighs: the hits that clear it, by its size.
  static constexpr float WEIGHT_LARGE = 7;
  static constexpr float WEIGHT_MEDIUM = 3;
  static constexpr float WEIGHT_SMALL = 1;
  static constexpr float LARGE_FROM = 1;
  static constexpr float MEDIUM_FROM = 0.5f;

  // The bar's own object.
  inline static zapt::Ref<zapt::GameObject> carga;
  // Weigh the wave on the next frame: it has fully dropped.
  inline static bool setMax = false;

  // The weight of everything tagged "Pelota" on the field.
  static float futureBalls();
  void CalculateMaxCarga() { maxCarga = futureBalls(); }

  // The bar's fill back to empty; the bar itself may be hidden.
  static void empty();

  void Start() override;
  void Update() override;

 private:
  static float weightOf(float size);
  void show(float fill) const;

  float maxCarga = 0;
  float fill_image = 0;
};

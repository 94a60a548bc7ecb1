#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

// The final-points label of the result board.
class PuntosFinales : public zapt::Component {
 public:
  inline static zapt::Ref<zapt::Text> puntuacion;
  // A result board has been shown: the main menu opens on the arcade screen next time.
  inline static bool goToArcade = false;

  void Start() override;
  void Update() override;
};

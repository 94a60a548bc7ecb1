#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class Text;
}

// A "+N" that rises from where points were scored and fades: a small world-space canvas made from
// the template "ui/PuntosFlotantes", which carries the label and its outline.
class RisingPoints : public zapt::Component {
 public:
  static constexpr const char* TEMPLATE = "ui/PuntosFlotantes";

  zapt::Ref<zapt::Text> texto;
  float subida = 3;   // world units it rises over its life
  float vida = 0.9f;  // seconds of game time

  static void show(int points, glm::vec3 at);

  void Start() override;
  void Update() override;

 private:
  glm::vec3 origen{0};
  float edad = 0;
};

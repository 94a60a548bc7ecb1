/*
 * Reads the local scale, grows x and y by a fixed step and writes it back with z unchanged.
 */
#include "game/presentation/expande.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Transform.hpp"

void expande::Update() {
  glm::vec3 scale = transform().localScale();
  scale.x += CRECIMIENTO;
  scale.y += CRECIMIENTO;
  transform().setLocalScale(scale);
}

ZAPT_COMPONENT(expande);

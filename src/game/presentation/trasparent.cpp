#include "game/presentation/trasparent.hpp"

#include "engine/content/ComponentRegistry.hpp"

// Late in the frame, so a colour set by any Update of the same frame is overridden.
void trasparent::LateUpdate() {
  if (sprite) sprite->color = zapt::Color{1, 1, 1, 0.5f};
}

ZAPT_COMPONENT(trasparent, FIELD(sprite));

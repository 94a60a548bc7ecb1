/*
 * Builds the harpoon at start and tells StraightShot which contacts end it and which make it
 * stick.
 */
#include "game/weapons/gancho.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
// Bosses have no entry here, which is how the harpoon passes through them.
constexpr StraightShot::Ending ENDINGS[] = {
    {tags::PELOTA, StraightShot::Reaction::End},
    {tags::PARED, StraightShot::Reaction::Stick},
    {tags::BLOQUE_DURO, StraightShot::Reaction::Stick},
};
}  // namespace

void gancho::Start() {
  buildAsShot(gameObject(),
              {{4.682829f, 9.588348f, 0}, tags::GANCHO, {-0.02843634f, 0}, glm::vec2(0.03852207f, 1.62f)});
}

std::span<const StraightShot::Ending> gancho::endings() const { return ENDINGS; }

ZAPT_COMPONENT(gancho);

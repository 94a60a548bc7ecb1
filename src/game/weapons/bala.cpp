/*
 * Supplies the templated bullet's speed and the tags that end it, and destroys it once it is out
 * of view.
 */
#include "game/weapons/bala.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
constexpr StraightShot::Ending ENDINGS[] = {
    {tags::JEFE, StraightShot::Reaction::End},
    {tags::PELOTA, StraightShot::Reaction::End},
    {tags::BLOQUE_DURO, StraightShot::Reaction::End},
};
}  // namespace

// Replaces any speed the content gave `velocidad`.
void bala::Start() { velocidad = FLIGHT_SPEED; }

void bala::OnBecameInvisible() { Destroy(&gameObject()); }

std::span<const StraightShot::Ending> bala::endings() const { return ENDINGS; }

ZAPT_COMPONENT(bala, FIELD(velocidad));

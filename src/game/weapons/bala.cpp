#include "game/weapons/bala.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
constexpr StraightShot::Ending kEndings[] = {
    {tags::JEFE, StraightShot::Reaction::End},
    {tags::PELOTA, StraightShot::Reaction::End},
    {tags::BLOQUE_DURO, StraightShot::Reaction::End},
};
}  // namespace

void bala::Start() { velocidad = kFlightSpeed; }

void bala::OnBecameInvisible() { Destroy(&gameObject()); }

std::span<const StraightShot::Ending> bala::endings() const { return kEndings; }

ZAPT_COMPONENT(bala, FIELD(velocidad));

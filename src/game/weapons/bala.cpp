#include "game/weapons/bala.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"

using namespace zapt;

namespace {
constexpr StraightShot::Ending kEndings[] = {
    {"Jefe", StraightShot::Reaction::End},
    {"Pelota", StraightShot::Reaction::End},
    {"BloqueDuro", StraightShot::Reaction::End},
};
}  // namespace

void bala::Start() { velocidad = kFlightSpeed; }

void bala::OnBecameInvisible() { Destroy(&gameObject()); }

std::span<const StraightShot::Ending> bala::endings() const { return kEndings; }

ZAPT_COMPONENT(bala, FIELD(velocidad));

/*
 * Schedules its own end at Start: Destruccion runs LIFE_SECONDS later and destroys the whole
 * object.
 */
#include "game/weapons/HelixHitScript.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"

using namespace zapt;

void HelixHitScript::Start() { Invoke(&HelixHitScript::Destruccion, LIFE_SECONDS); }

void HelixHitScript::Destruccion() { Destroy(&gameObject()); }

ZAPT_COMPONENT(HelixHitScript);

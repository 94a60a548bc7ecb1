/*
 * Looks the boss up again every frame and follows it until its time is over, so a boss that
 * vanishes midway does no harm.
 */
#include "game/bosses/ondaExpansiva.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"

using namespace zapt;

void ondaExpansiva::Start() { tiempo += Time::deltaTime(); }

void ondaExpansiva::Update() {
  tiempo += Time::deltaTime();
  // With no boss about the wave stays where it was spawned.
  if (GameObject* boss = GameObject::FindWithTag("Jefe")) {
    const glm::vec3 at = boss->transform().position();
    // A boss at height -3 puts the wave at -5.
    transform().setPosition({at.x, at.y - BELOW_BOSS, Z});
  }
  if (GameTime::after(tiempo, LIFETIME)) Destroy(&gameObject());
}

ZAPT_COMPONENT(ondaExpansiva);

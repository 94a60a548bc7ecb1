/*
 * Sums frame time and drops a ball when the interval has passed or no ball is left. Both paths end
 * in CreatePelota, but only the timed one restarts the clock and shortens the interval. While
 * status is false the clock stands still too.
 */
#include "game/balls/BallSpawner.hpp"

#include <array>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Random.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
constexpr std::array<int, 11> COLUMNS{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
}  // namespace

void BallSpawner::Start() { tiempo += Time::deltaTime(); }

void BallSpawner::Update() {
  if (!status) return;
  tiempo += Time::deltaTime();
  if (!GameObject::FindWithTag(tags::PELOTA)) CreatePelota();
  if (GameTime::after(tiempo, tiempoGeneracion)) timedSpawn();
}

// The floor is tested before the subtraction, so the interval ends just under it: with a floor of
// 3, 3.2 still shrinks to about 2.9.
void BallSpawner::timedSpawn() {
  tiempo = 0;
  // Single precision on purpose: the interval walks down 4.6999998, 4.3999996, ... from 5.
  if (tiempoGeneracion >= intervalFloor()) tiempoGeneracion = tiempoGeneracion - SHRINK;
  CreatePelota();
}

void BallSpawner::CreatePelota() {
  GameObject* bola = chooseTemplate();
  if (!bola) return;
  const int column = COLUMNS[static_cast<size_t>(Random::Range(0, static_cast<int>(COLUMNS.size())))];
  const float side = Random::Range(0, 2) == 0 ? -2.0f : 2.0f;
  // Columns -5 to 5 become x from -6.3 to 3.7.
  const glm::vec3 at{static_cast<float>(column) - COLUMN_SHIFT, ENTRY_HEIGHT, ENTRY_DEPTH};
  GameObject* ball = Instantiate(*bola, at, glm::quat(1, 0, 0, 0));
  if (auto* body = ball->GetComponent<Rigidbody2D>()) body->setVelocity({side * SIDE_SPEED, 0});
}

/*
 * Sets a level going and brings it to a halt on defeat. Start launches the balls and hides the
 * board it found by tag; quorlLoses raises the flag, freezes the tagged objects group by group,
 * then leaves a sequence to show that same board after the delay. A scene without the board goes
 * through the same steps, since each use checks the reference.
 */
#include "game/flow/GameLogic.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Random.hpp"
#include "game/balls/BallFreeze.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/player/Vida_nueva.hpp"

using namespace zapt;

namespace {
// What the defeat stops, in this order: balls, bosses, arrows, harpoons, dropped items.
constexpr const char* FROZEN_ON_DEFEAT[] = {tags::PELOTA, tags::JEFE, tags::FLECHA, tags::GANCHO, tags::ITEM};
}  // namespace

void GameLogic::Start() {
  pushStartingBalls();
  tabladepuntos = GameObject::FindWithTag(tags::POINTS_RESULT);
  if (tabladepuntos) tabladepuntos->SetActive(false);
}

void GameLogic::pushStartingBalls() {
  for (GameObject* ball : GameObject::FindGameObjectsWithTag(tags::PELOTA)) {
    // The index must be 0 or 1, as START_PUSH has two entries; doubled below, it gives a
    // horizontal speed of -3 or 3.
    const float side = START_PUSH[Random::Range(0, 2)];
    if (auto* body = ball->GetComponent<Rigidbody2D>()) body->setVelocity({2 * side, 0});
  }
}

void GameLogic::stopSceneObjects(const std::vector<GameObject*>& objects) {
  BallFreeze::setSpawnerStatus(infinite_mode, false);
  BallFreeze::freeze(objects);
}

void GameLogic::quorlLoses() {
  isGameOver = true;
  for (const char* tag : FROZEN_ON_DEFEAT) stopSceneObjects(GameObject::FindGameObjectsWithTag(tag));
  StartSequence(showResultScreen());
}

Sequence GameLogic::showResultScreen() {
  co_await WaitForSeconds(RESULT_DELAY);
  if (tabladepuntos) tabladepuntos->SetActive(true);
  Vida_nueva::setVida(3);
}

ZAPT_CLASS_WIDE(GameLogic::infinite_mode);
ZAPT_COMPONENT(GameLogic, SHOWN(isGameOver, getIsGameOver));

#include "game/flow/LevelOutcome.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/flow/resetLevel.hpp"
#include "game/player/Vida_nueva.hpp"
#include "game/score/Puntuacion.hpp"

using namespace zapt;

std::optional<std::string> LevelOutcome::describe() {
  GameObject* referee = GameObject::Find(GameLogic::OBJECT_NAME);
  if (!referee || !referee->GetComponent<GameLogic>()) return std::nullopt;
  const int hearts = heartsLeft();
  return std::string(result()) + ", " + std::to_string(Puntuacion::pntos) + " points, " +
         std::to_string(hearts) + (hearts == 1 ? " heart left" : " hearts left");
}

// The board plays what the hero asked for as soon as it is shown, and keeps that parameter up.
const char* LevelOutcome::result() {
  for (const resetLevel* board : Scene::current()->componentsOf<resetLevel>()) {
    const Animator* animator = board->tablaPuntosAnimator.get();
    if (!board->isActiveAndEnabled() || !animator) continue;
    if (animator->GetBool("victoria")) return "victory";
    if (animator->GetBool("derrota")) return "defeat";
  }
  return "playing";
}

// The hearts counter goes back to 3 as the board comes up, so the hearts are counted on screen; one
// that is vanishing is already lost.
std::int32_t LevelOutcome::heartsLeft() {
  std::int32_t hearts = 0;
  for (std::int32_t n = 1;; ++n) {
    GameObject* heart = Vida_nueva::topHeart(n);
    if (!heart) return hearts;
    const auto* animator = heart->GetComponent<Animator>();
    if (!animator || !animator->GetBool("perder")) ++hearts;
  }
}

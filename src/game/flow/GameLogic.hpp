#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
}  // namespace zapt

// The referee of a touch level, on the scene object "StartEnd": gives the starting balls their
// first push, owns the game-over flag, freezes the scene when Quorl loses and brings up the result
// board two seconds after the end.
class GameLogic : public zapt::Component {
 public:
  static constexpr const char* OBJECT_NAME = "StartEnd";
  // The starting balls go one way or the other, at twice this.
  static constexpr float START_PUSH[2] = {-1.5f, 1.5f};
  static constexpr double RESULT_DELAY = 2;

  // Set once an infinite-mode hero has lost; every later freeze pauses that mode's spawner.
  inline static bool infinite_mode = false;

  void Start() override;

  bool getIsGameOver() const { return isGameOver; }
  void setGameOver() { isGameOver = true; }
  void stopSceneObjects(const std::vector<zapt::GameObject*>& objects);
  void quorlLoses();
  zapt::Sequence showResultScreen();

 private:
  void pushStartingBalls();

  zapt::Ref<zapt::GameObject> tabladepuntos;
  bool isGameOver = false;
};

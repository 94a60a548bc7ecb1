#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/Touch.hpp"

namespace zapt {

// The fingers on the screen and their phases. A touch that ends shows as Ended for one frame and is
// gone the next; a finger that lands and lifts between two frames still shows Began, then Ended.
class TouchTracker {
 public:
  // A new frame: ended touches go, the others stand still until a move says otherwise.
  void beginFrame();
  // False when the finger lifted in this frame (the new touch waits for the next). A finger already
  // down just moves.
  bool down(int finger, glm::vec2 position);
  void move(int finger, glm::vec2 position);
  // False when the touch began in this frame (the lift waits for the next).
  bool up(int finger, glm::vec2 position);
  // The application lost the focus: every touch ends as Canceled.
  void cancelAll();

  const std::vector<Touch>& touches() const { return touches_; }

 private:
  Touch* find(int finger);
  static bool over(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  }
  std::vector<Touch> touches_;
};

}  // namespace zapt

/*
 * Folds finger reports into one touch per finger, each with a phase for the current frame.
 * beginFrame comes first, dropping finished touches and resetting the rest. When down or up
 * returns false nothing has changed, and the report has to be made again after the next
 * beginFrame.
 */
#include "engine/input/TouchTracker.hpp"

namespace zapt {

void TouchTracker::beginFrame() {
  std::erase_if(touches_, over);
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
}

Touch* TouchTracker::find(int finger) {
  for (Touch& t : touches_) {
    if (t.fingerId == finger) return &t;
  }
  return nullptr;
}

bool TouchTracker::down(int finger, glm::vec2 position) {
  if (Touch* t = find(finger)) {
    if (over(*t)) return false;
    move(finger, position);
    return true;
  }
  touches_.push_back(Touch{finger, position, glm::vec2(0.0f), TouchPhase::Began});
  return true;
}

void TouchTracker::move(int finger, glm::vec2 position) {
  Touch* t = find(finger);
  if (!t || over(*t) || t->position == position) return;
  // A touch that began this frame keeps Began and a zero delta. Otherwise moves add up: x going
  // 10, 15, 12 leaves a delta of 2.
  if (t->phase != TouchPhase::Began) {
    t->deltaPosition += position - t->position;
    t->phase = TouchPhase::Moved;
  }
  t->position = position;
}

bool TouchTracker::up(int finger, glm::vec2 position) {
  Touch* t = find(finger);
  if (!t || over(*t)) return true;
  if (t->phase == TouchPhase::Began) return false;
  t->deltaPosition += position - t->position;
  t->position = position;
  t->phase = TouchPhase::Ended;
  return true;
}

void TouchTracker::cancelAll() {
  for (Touch& t : touches_) {
    if (!over(t)) t.phase = TouchPhase::Canceled;
  }
}

}  // namespace zapt

#pragma once
#include <box2d/box2d.h>

namespace zapt {

// Holds a body's frozen position axes where they were last put. For a dynamic body a joint to the
// ground lets the solver treat the body as immovable along those axes (a wheel joint for one axis,
// a revolute joint for both, so rotation stays free); after each step a snap removes what the
// joint let drift, so a frozen coordinate never changes under the simulation and its velocity
// reads 0. It lives as long as its body: the world destroys the joint with the body.
class AxisFreeze {
 public:
  // Holds the body's current position on the given axes (none: nothing is held).
  void hold(b2Body& body, b2Body& ground, bool x, bool y);
  // Zeroes the velocity along the frozen axes.
  void stop(b2Body& body) const {
    if (x_ || y_) zeroHeld(body);
  }
  // Puts the body back on its frozen coordinates and stops it along them.
  void snap(b2Body& body) const {
    if (x_ || y_) putBack(body);
  }

 private:
  void release(b2Body& body);
  void zeroHeld(b2Body& body) const;
  void putBack(b2Body& body) const;

  b2Joint* joint_ = nullptr;
  bool x_ = false;
  bool y_ = false;
  b2Vec2 held_{0.0f, 0.0f};
};

}  // namespace zapt

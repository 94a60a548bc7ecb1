#pragma once
#include <box2d/box2d.h>

#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/physics/Collision2D.hpp"
#include "engine/physics/ContactPoint2D.hpp"

namespace zapt {

class Collider2D;

// The contacts that began during one physics step, gathered while Box2D runs and delivered after
// it, when handlers may change velocities and create or destroy things: trigger enters first, then
// collision enters. Each goes to every component of both objects, enabled or not, so a handler may
// switch a behaviour on in answer; a collider on a child of its body's object also reaches the
// body's object. A contact whose collider has stopped being simulated, or whose object is being
// destroyed, by the time its turn comes is dropped.
class ContactEvents : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void dispatch();
  void clear();

 private:
  // Plain pointers: a contact waits only from the step to its delivery in the same frame, and
  // colliders are deleted only at the end of a frame or with their scene, which empties these
  // lists first.
  struct Begin {
    Collider2D* a;
    Collider2D* b;
    unsigned activationA;
    unsigned activationB;
    std::array<ContactPoint2D, Collision2D::MAX_CONTACTS> points{};  // as a sees them
    int pointCount = 0;
    glm::vec2 relativeVelocity{0.0f};  // a's minus b's
  };

  static Begin gather(b2Contact& contact);
  static bool deliverable(const Begin& e);
  static bool bothLive(const Begin& e);
  static void deliverTrigger(Collider2D& receiver, Collider2D& other);
  static void deliverCollision(const Begin& e, bool toA);

  std::vector<Begin> triggers_;
  std::vector<Begin> collisions_;
};

}  // namespace zapt

#pragma once
#include <box2d/box2d.h>

#include <set>
#include <utility>

namespace zapt {

class Collider2D;

// Which pairs of shapes may touch: the project's layer matrix on the objects' current layers, less
// the pairs of colliders told to ignore each other.
class CollisionFilter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  void ignore(const Collider2D& a, const Collider2D& b, bool ignore);
  bool ignored(const Collider2D& a, const Collider2D& b) const;
  // A collider is going: its pairs go with it.
  void forget(const Collider2D& collider);
  void clear() { ignored_.clear(); }

 private:
  using Pair = std::pair<const Collider2D*, const Collider2D*>;
  static Pair pairOf(const Collider2D& a, const Collider2D& b);

  std::set<Pair> ignored_;
};

}  // namespace zapt

#pragma once
#include "engine/core/Ref.hpp"
#include "game/weapons/StraightShot.hpp"

// A straight shot that flies a copy of the "bala" template instead of itself; the contacts that end
// it are those of its own object.
class BulletController : public StraightShot {
 public:
  static constexpr const char* BULLET_TEMPLATE = "bala";

  BulletController() : StraightShot(0.4f) {}

  void Start() override;
  void OnDestroy() override;

 protected:
  std::span<const Ending> endings() const override;
  zapt::Transform* moved() override;

 private:
  static void makeShot(zapt::GameObject& copy);

  // The copy it flies.
  zapt::Ref<zapt::GameObject> bala;
};

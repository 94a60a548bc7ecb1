#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
}  // namespace zapt

// A keyboard test gun: each press of Z spawns a copy of `bullet` where the gun stands.
class WeaponController : public zapt::Component {
 public:
  // Scene editor: the template it fires.
  zapt::Ref<zapt::GameObject> bullet;

  void Update() override;
};

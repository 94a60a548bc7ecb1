#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
}  // namespace zapt

class lectura_teclado;

// A keyboard test gun: each press of Z spawns a copy of `bullet` where the gun stands.
class WeaponController : public zapt::Component {
 public:
  // Content field: the template it fires.
  zapt::Ref<zapt::GameObject> bullet;

  void Start() override;
  void Update() override;

 private:
  // The keyboard controller it sits beside; the gun fires on its own.
  zapt::Ref<lectura_teclado> playerController;
};

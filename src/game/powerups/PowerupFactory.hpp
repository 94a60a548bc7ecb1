#pragma once

namespace zapt {
class GameObject;
}  // namespace zapt

namespace Powerups {

// Picks pick-up templates at random.
class PowerupFactory {
 public:
  // A pick-up template of any of the six kinds, or null when its template is missing.
  static zapt::GameObject* create();
};

}  // namespace Powerups

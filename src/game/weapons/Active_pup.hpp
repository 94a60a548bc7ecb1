#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
class Image;
class Text;
}  // namespace zapt

class Weapon;

// The power-up indicator on the level's UI: an image of the held weapon kind whose fill drops one
// step per shot, and a label with the shots left. The weapon drives it.
class Active_pup : public zapt::Component {
 public:
  static constexpr const char* LABEL_PREFIX = "Power Up: ";

  // Content field: the label that shows the shots left.
  zapt::Ref<zapt::Text> texto;

  void Start() override;
  void Update() override;

  // One shot has left: the fill drops by one step of the weapon's full scale.
  void shoot();
  // A pick-up: full again.
  void resetPowerUp();
  // Back to the normal gun: full again and hidden.
  void disable();

  float fillImage() const { return fill_image; }

 private:
  void applyFill();
  zapt::Image* image() const;

  float fill_image = 1;
  zapt::Ref<zapt::GameObject> player;
  zapt::Ref<Weapon> weapon;
};

#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>

#include "game/flow/ProjectNames.hpp"
#include "game/weapons/Projectile.hpp"

namespace zapt {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace zapt

// A shot that climbs a fixed distance every frame along its own up axis (not scaled by frame time,
// so its speed follows the frame rate) and ends on the tags its kind lists. A soft block goes
// together with any straight shot that touches it. Once the keyboard game is over it stops for good.
class StraightShot : public Projectile {
 public:
  static constexpr const char* SOFT_BLOCK_TAG = tags::BLOQUE_BLANDO;

  // What a tag does to the shot: end it at once, or stick it where it is for a while.
  enum class Reaction { End, Stick };
  struct Ending {
    const char* tag;
    Reaction reaction;
  };

  void Update() override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

  float speed() const { return velocidad; }

 protected:
  // The trigger box and body that the shots built in code give themselves.
  struct ShotShape {
    glm::vec3 scale;
    const char* tag;
    glm::vec2 offset;
    std::optional<glm::vec2> size;
  };

  explicit StraightShot(float initialSpeed) : velocidad(initialSpeed) {}

  virtual std::span<const Ending> endings() const = 0;
  // Walls, balls, bosses and hard blocks: where most straight shots end.
  static std::span<const Ending> endsOnWallsAndTargets();
  // What the frame step moves: the shot itself, unless it flies a copy of its own.
  virtual zapt::Transform* moved();

  static void buildAsShot(zapt::GameObject& object, const ShotShape& shape);
  // A body that only carries trigger contacts: no gravity, no turning, its height set by the frame step.
  static void setUpShotBody(zapt::Rigidbody2D& body);

  // World units per frame.
  float velocidad;

 private:
  const Ending* endingFor(const std::string& tag) const;
  // Stuck in a wall or a hard block: it hangs there for a while, still touching what comes by.
  void stick();
};

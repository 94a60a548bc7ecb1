#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
}  // namespace zapt

class Controller;
class Player;

// A simple player for unattended runs (`quorl --autoplay`): it watches the balls, walks under the
// nearest one and fires, and steps aside from a ball that is about to land on it. It plays only
// through the hero's Controller, pressing the on-screen arrows and the fire button as a person
// would, so pauses, hits and the end of the level limit it exactly as they limit a person.
class AutoPlayer : public zapt::Component {
 public:
  // How far ahead a ball's fall is followed, in seconds, and in how fine steps.
  static constexpr float LOOKAHEAD = 0.7f;
  static constexpr float LOOKAHEAD_STEP = 1.0f / 30;
  // Room kept between a ball and the hero, in world units.
  static constexpr float SAFETY_MARGIN = 0.6f;
  // Near enough under a ball to stop walking; near enough to be worth a shot.
  static constexpr float UNDER_TOLERANCE = 0.5f;
  static constexpr float AIM_MARGIN = 0.5f;
  // Fleeing into a bound closer than this turns the hero the other way.
  static constexpr float EDGE_ROOM = 3;

  // Adds one to the scene's hero if it has controls and no AutoPlayer yet.
  static void attachToHero();

  void Start() override;
  void Update() override;

 private:
  enum class Move { None, Right, Left };

  // What the bot sees of a ball: where it is, where it goes, how big it is.
  struct Seen {
    glm::vec2 position;
    glm::vec2 velocity;
    glm::vec2 half;
    glm::vec2 gravity;
  };
  static Seen see(const zapt::GameObject& ball);
  static glm::vec2 halfSize(const zapt::GameObject& object);

  // The x of a ball that would reach the hero within the lookahead.
  std::optional<float> threat() const;
  bool reaches(const Seen& ball) const;
  Move fleeFrom(float ballX) const;
  Move towardsNearest() const;
  bool ballAbove() const;
  void hold(Move move);

  zapt::Ref<Controller> controller;
  zapt::Ref<Player> player;
};

#pragma once
#include <glm/vec2.hpp>
#include <vector>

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
  // How far ahead the balls' flights are followed, in seconds, and in how fine steps.
  static constexpr float LOOKAHEAD = 1.0f;
  static constexpr float LOOKAHEAD_STEP = 1.0f / 30;
  // Room kept between a ball and the hero, in world units.
  static constexpr float SAFETY_MARGIN = 0.6f;
  // The gun fires a little right of Quorl's centre, so he stands that much left of his target.
  static constexpr float AIM_OFFSET = 0.66f;
  // Near enough to the aiming point to stop walking (half a step, so he never overshoots it), and
  // near enough to a ball's middle to be worth a shot.
  static constexpr float UNDER_TOLERANCE = 0.3f;
  static constexpr float AIM_MARGIN = 0.3f;
  // A ball he walks under must be above his head when he gets there and keep off him this long
  // after: the normal gun's interval, so a shot is sure to leave in time.
  static constexpr float SHOT_TIME = 0.3f;
  // How far a sidestep goes; the side with more room is tried first.
  static constexpr float DODGE_DISTANCE = 4;
  // He keeps this far from the bounds: in a corner a ball coming off the wall leaves no way out.
  static constexpr float CORNER_ROOM = 3;

  // Adds one to the scene's hero if it has controls and no AutoPlayer yet.
  static void attachToHero();

  void Start() override;
  void Update() override;

 private:
  enum class Move { None, Right, Left };

  // Walk one way until `stopX`, then stand. The ball the walk goes to shoot (an index into the balls
  // seen, or -1) is gone once a shot has had time to reach it.
  struct Plan {
    Move move;
    float stopX;
    int target = -1;
    float targetGoneAt = 0;
  };
  // What the bot sees of a ball: where it is, where it goes, how big it is.
  struct Seen {
    glm::vec2 position;
    glm::vec2 velocity;
    glm::vec2 half;
    glm::vec2 gravity;
  };
  static Seen see(const zapt::GameObject& ball);
  static glm::vec2 halfSize(const zapt::GameObject& object);

  // The walk under the nearest ball, standing still and the two sidesteps, in that order of
  // preference; the first that no ball meets, or else the one met last.
  Move choose(const std::vector<Seen>& balls) const;
  std::vector<Plan> plans(const std::vector<Seen>& balls) const;
  Plan walkTo(float x) const;
  Plan walkUnder(const std::vector<Seen>& balls, int target) const;
  // Seconds until a ball meets the hero following `plan`; past the lookahead when none does.
  float firstContact(const Plan& plan, const std::vector<Seen>& balls) const;
  float heroXAt(const Plan& plan, float t) const;
  // World units the hero walks in a second; 0 while it may not walk.
  float walkingSpeed() const;
  bool inLineOfFire(const std::vector<Seen>& balls) const;
  void hold(Move move);

  zapt::Ref<Controller> controller;
  zapt::Ref<Player> player;
};

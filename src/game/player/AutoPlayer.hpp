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

// A player for unattended runs (`quorl --autoplay`). Each frame it follows every ball's flight a
// little ahead (gravity, its fixed floor bounce, the walls and the ceiling), weighs places along the
// floor by how long the hero stays clear of every ball walking there and what he can shoot on
// arrival, walks to the best one and fires when a shot would meet a ball. It plays only through the
// hero's Controller, pressing the on-screen arrows and the fire button as a person would, so pauses,
// hits and the end of the level limit it exactly as they limit a person.
class AutoPlayer : public zapt::Component {
 public:
  // How far ahead the flights are followed, in seconds, and in how fine steps.
  static constexpr float LOOKAHEAD = 1.6f;
  static constexpr float LOOKAHEAD_STEP = 1.0f / 30;
  // Room kept between a ball and the hero's box, in world units.
  static constexpr float SAFETY_MARGIN = 0.4f;
  // The gun fires a little right of Quorl's centre, so he stands that much left of his target.
  static constexpr float AIM_OFFSET = 0.66f;
  // Near enough to a chosen place to stop walking: half a step, so he never overshoots it.
  static constexpr float UNDER_TOLERANCE = 0.3f;
  // The places weighed are this far apart along the floor.
  static constexpr float PLACE_SPACING = 1;
  // Closer than this to a bound a ball coming off the wall leaves no way out, so such places lose.
  static constexpr float CORNER_ROOM = 5;
  // A place is weighed with a second walk on from it, begun once there and not before this.
  static constexpr float MOVE_ON_AFTER = 0.3f;

  // Adds one to the scene's hero if it has controls and no AutoPlayer yet.
  static void attachToHero();

  void Start() override;
  void Update() override;

 private:
  enum class Move { None, Right, Left };

  // What the bot sees of a ball (or a boss, or a boss ray): where it is, where it goes, how big it
  // is, whether the physics bounces it, the upward speed a floor gives it back, whether a shot
  // bursts it rather than splitting it, and what a shot at it is worth.
  struct Seen {
    glm::vec2 position;
    glm::vec2 velocity;
    glm::vec2 half;
    glm::vec2 gravity;
    bool bounces;
    float floorLaunch;
    bool bursts;
    float shotValue;
  };
  // The box the balls fly in: the floor the hero stands on, the ceiling and the two walls.
  struct Arena {
    float floor, ceiling, left, right;
  };
  // A ball's centre at every lookahead step.
  using Track = std::vector<glm::vec2>;
  // The ball a shot fired on arrival somewhere meets, at which lookahead step, and what that is worth.
  struct Shot {
    int ball = -1;
    size_t step = 0;
    float value = 0;
  };

  static std::vector<Seen> seeBalls();
  static Seen see(const zapt::GameObject& ball);
  static glm::vec2 halfSize(const zapt::GameObject& object);
  static float floorLaunch(const zapt::GameObject& ball, glm::vec2 velocity, float gravityScale);
  Arena arena() const;
  static Track follow(const Seen& ball, const Arena& box);

  // The place along the floor worth most; where the hero stands if nothing beats standing.
  float bestPlace(const std::vector<Seen>& balls, const std::vector<Track>& tracks) const;
  std::vector<float> places(const std::vector<Seen>& balls) const;
  float worth(float place, const std::vector<Seen>& balls, const std::vector<Track>& tracks) const;
  // Walk to `place`, then at `moveOn` seconds on to `then`.
  struct Route {
    float place, then, moveOn;
  };
  float clearance(float place, const Shot& shot, const std::vector<Seen>& balls,
                  const std::vector<Track>& tracks) const;
  // Seconds until a ball comes within `margin` of the hero on `route`; the lookahead when none
  // does. A ball the shot bursts no longer counts once it is met.
  float clearFor(const Route& route, float margin, const Shot& shot, const std::vector<Seen>& balls,
                 const std::vector<Track>& tracks) const;
  // The best ball a shot fired on arrival at `place` would meet: small balls count most.
  Shot shotOnArrival(float place, const std::vector<Seen>& balls, const std::vector<Track>& tracks) const;
  // The lookahead step at which a shot fired at `fromStep` meets the ball; 0 when it misses.
  size_t shotMeets(float heroX, size_t fromStep, const Seen& ball, const Track& track) const;
  float pickUpValue(float place) const;
  float cornerPenalty(float place) const;
  float heroXAt(const Route& route, float t) const;
  static float walked(float from, float to, float distance);
  float arrivalTime(float place) const;
  // Seconds before the hero may walk again, after the start of the level or a hit.
  float lockLeft() const;
  // World units the hero walks in a second.
  float walkingSpeed() const;
  void walkTo(float place);
  void hold(Move move);

  zapt::Ref<Controller> controller;
  zapt::Ref<Player> player;
};

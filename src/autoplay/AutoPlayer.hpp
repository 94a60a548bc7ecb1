#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
}  // namespace zapt

class Controller;
class JefeAsedio;
class GameLogic;
class Player;

// A player for unattended runs (`quorl --autoplay`). Each frame it follows every ball's flight some
// seconds ahead (gravity, its fixed floor bounce, the walls and the ceiling), works out for every
// place along the floor and every moment how long the hero could stay clear of every ball from
// there, walks to the place worth most (room kept, what he can shoot on arrival, pick-ups) and fires
// when a shot would meet a ball. It plays only through the hero's Controller, pressing the on-screen
// arrows and the fire button as a person would, so pauses, hits and the end of the level limit it
// exactly as they limit a person.
class AutoPlayer : public zapt::Component {
 public:
  // How far ahead the flights are followed, in seconds, and in how fine steps. The balls keep to
  // their rules exactly, so a far look pays: small balls drifting towards a wall with the hero
  // between them and it close a trap several seconds before they reach him.
  static constexpr float LOOKAHEAD = 8.0f;
  static constexpr float LOOKAHEAD_STEP = 1.0f / 30;
  // Room kept between a ball and the hero's box, in world units.
  static constexpr float SAFETY_MARGIN = 0.4f;
  // The gun fires a little right of Quorl's centre, so he stands that much left of his target.
  static constexpr float AIM_OFFSET = 0.66f;
  // Shots appear this far above Quorl's centre, level with his head: a ball lower than that is
  // out of their reach.
  static constexpr float MUZZLE_HEIGHT = 4.67f;
  // Near enough to a chosen place to stop walking: half a step, so he never overshoots it.
  static constexpr float UNDER_TOLERANCE = 0.3f;
  // Closer than this to a bound a ball coming off the wall leaves no way out, so such places lose.
  static constexpr float CORNER_ROOM = 5;
  // A place is weighed as a stop: the hero stays there this long at least before walking on.
  static constexpr float MOVE_ON_AFTER = 0.3f;

  // Seconds between looks; 0 looks every frame. Between looks he keeps walking to the place he last
  // chose and does not fire, as a person at a person's pace does (`--autoplay-reaction`).
  inline static float reactionTime = 0;

  // Adds one to the scene's hero if it has controls and no AutoPlayer yet.
  static void attachToHero();

  void Start() override;
  void Update() override;

 private:
  enum class Move { None, Right, Left };

  // What the bot sees of a ball (or a boss, or a boss ray): where it is, where it goes, how big it
  // is, whether the physics bounces it, the upward speed a floor gives it back, and what a shot at
  // it is worth.
  struct Seen {
    glm::vec2 position;
    glm::vec2 velocity;
    glm::vec2 half;
    glm::vec2 gravity;
    bool bounces;
    float floorLaunch;
    float shotValue;
  };
  // The box the balls fly in: the floor the hero stands on, the ceiling and the two walls.
  struct Arena {
    float floor, ceiling, left, right;
  };
  // A ball's centre at every lookahead step.
  using Track = std::vector<glm::vec2>;
  // A value per lookahead step and place, kept row by row in one block that the next look reuses.
  template <class T>
  struct Table {
    size_t width = 0;
    std::vector<T> cells;
    void reset(size_t rows, size_t columns, T value) {
      width = columns;
      cells.assign(rows * columns, value);
    }
    T* row(size_t step) { return cells.data() + step * width; }
    const T* row(size_t step) const { return cells.data() + step * width; }
  };
  // A run of places [begin, end) along a row.
  struct Span {
    size_t begin = 0, end = 0;
    bool empty() const { return begin >= end; }
    bool holds(size_t place) const { return begin <= place && place < end; }
    void cover(const Span& other);
  };
  // The lookahead steps a hero standing at a place at a step can stay clear from then on, per step
  // and place, from the first step a stop can end on. A row that holds the same everywhere is
  // `even`, and then `most` tells it and its cells are left alone. Each row is worked out in whole
  // blocks of places, and keeps `margin` places before the floor and a block after it, all holding
  // nothing, so the best within a step's walk of a place needs no care at the floor's ends.
  struct Clearance {
    static constexpr size_t BLOCK = 16;
    Table<std::uint8_t> cells;
    size_t margin = 0, count = 0, blocks = 0;
    std::vector<std::uint8_t> even, most;
    std::uint8_t at(size_t step, size_t place) const {
      return even[step] ? most[step] : cells.row(step)[margin + place];
    }
  };
  // How far the hero can stay clear of the balls, with room kept or bare: per lookahead step the
  // places where a ball touches him standing there (each ball's run of them, an empty one where it
  // touches nothing, and the span they all lie in), and the lookahead steps from now until one
  // does, had he stood there then and walked on as well as he could; the look's last step when none
  // does. Steps, not seconds, so a row is weighed a block at a time; a later step is always more
  // seconds. Per step too, walking straight right ([0]) or left ([1]) from where he stands, the
  // first step up to it at which a ball touches him on the way.
  struct Danger {
    std::vector<Span> touched;
    Table<Span> runs;
    Clearance clearance;
    std::array<std::vector<std::uint8_t>, 2> onTheWay;
    bool touchedAt(size_t step, size_t place) const;
  };
  // The objects a look reads, gathered in one pass over the scene, each list in the scene's order:
  // what harms the hero (by kind), the walls and the pick-ups.
  struct Sighting {
    std::array<std::vector<const zapt::GameObject*>, 3> harmful;
    std::vector<const zapt::GameObject*> walls, items;
  };
  // A shot fired at step `fromStep` straight up from beside the hero is `flown` above the muzzle at
  // step `step`.
  struct ShotPath {
    float muzzle, speed;
    float flown(size_t step, size_t fromStep) const {
      return speed * static_cast<float>(step - fromStep) * LOOKAHEAD_STEP;
    }
  };
  // Where a shot fired at a lookahead step, from any place, can meet a ball: from the step it comes
  // level with the ball (before it, it is still below) until it passes above it, and how far left
  // and right the ball is while level with it. None of the track when it never is.
  struct ShotWindow {
    size_t level = 0;
    float left = 0, right = 0;
    // The same, its sides moved out by `aside` and a rounding: where a shot can leave from to meet.
    ShotWindow widened(float aside) const;
  };
  // The bounds of the hero's walk.
  struct Walk {
    float left, right;
  };
  // What the bot knows at the start of a frame: the balls and their flights, the places the hero
  // can stand on, the one he stands on, how many places he walks in a lookahead step and the steps
  // before he may walk, and where the pick-ups lie that have come down to him.
  struct View {
    Arena box;
    std::vector<Seen> balls;
    std::vector<Track> tracks;
    std::vector<float> places;
    // How many places a unit of the floor holds, to tell near enough where a point of it lies.
    float placesPerUnit;
    size_t here;
    size_t stride;
    size_t locked;
    Danger close, bare;
    std::vector<float> pickUps;
    std::optional<Walk> walk;
    float middle;
    // How the hero's shots fly, and per ball and lookahead step he may fire at, where that shot can
    // meet the ball.
    std::optional<ShotPath> shot;
    Table<ShotWindow> shotWindows;
  };

  void scanScene();
  void seeBalls(float floor, std::vector<Seen>& balls) const;
  static bool touchable(const zapt::GameObject& ball);
  static bool comesDown(const zapt::GameObject& ball);
  // The siege boss in the air is seen coming down on his shadow when he will.
  static void seeDrop(const JefeAsedio& boss, Seen& seen);
  static std::optional<glm::vec2> slideStep(const zapt::GameObject& ball);
  static Seen see(const zapt::GameObject& ball);
  static float shotValue(const zapt::GameObject& ball, glm::vec2 half);
  static glm::vec2 centre(const zapt::GameObject& object);
  static glm::vec2 halfSize(const zapt::GameObject& object);
  static float floorLaunch(const zapt::GameObject& ball, glm::vec2 velocity, float gravityScale);
  Arena arena() const;
  static void follow(const Seen& seen, const Arena& bounds, Track& track);
  // Fills `view` afresh for this frame.
  void look();
  static size_t stepCount();

  // The places along the floor he can stand on: his own, every frame's step from it either way, and
  // the two bounds.
  void findStandingPlaces(std::vector<float>& places) const;
  static size_t nearestPlace(const std::vector<float>& places, float x);
  void weighDanger(Danger& danger) const;
  void findTouches(Danger& close, Danger& bare) const;
  // What ball `ball` touches of a hero `heroHalf` big standing at `heroY`.
  void findTouchesOf(size_t ball, glm::vec2 heroHalf, float heroY, Danger& close, Danger& bare) const;
  // The first of the places beyond `x`, looked for from `start` on either way.
  static size_t firstPlaceAfter(const View& view, float x, size_t start);
  // The first of the places from `x` on, looked for from `start` on either way.
  static size_t firstPlaceFrom(const View& view, float x, size_t start);
  // Marks the places of `run` as touched by ball `ball` at `step`, none when it is empty.
  static void markTouched(Span run, size_t step, size_t ball, Danger& danger);
  // Forgets what the last look's balls touched.
  static void startTouches(Danger& danger, size_t balls);
  static void findClearance(size_t count, size_t stride, size_t locked, Danger& danger);
  // A clearance row `to` of `count` places, in `blocks`, from the uneven row after it `from`, where a
  // ball touches at none of its places.
  static void spreadRow(const std::uint8_t* from, size_t count, size_t blocks, size_t reach,
                        std::uint8_t* to);
  // Whether row `step` holds the same everywhere, and what.
  static void findEven(Clearance& clearance, size_t step);
  // The first lookahead step a stop can end on.
  static size_t firstStop();
  void findTouchesOnTheWay(Danger& danger) const;
  static float secondsClear(size_t steps);
  void findPickUps(std::vector<float>& found) const;

  // The place worth most; where the hero stands if nothing beats standing.
  static size_t bestPlace(const View& view);
  // The bounds the hero walks between, and the middle of them.
  void findWalk(View& view) const;
  static float worth(const View& view, size_t place);
  // Seconds clear when walking straight to `place`, arriving at step `arrival`, stopping there, then
  // walking on at best.
  static float clearVia(const View& view, const Danger& danger, size_t place, size_t arrival);
  static size_t placesAway(const View& view, size_t place);
  // The lookahead step at which the hero, walking straight from where he stands, reaches `place`.
  static size_t arrivalStep(const View& view, size_t place);
  // What the best ball a shot fired at `place` at lookahead step `fromStep` would meet is worth;
  // 0 when it meets none.
  static float shotFrom(const View& view, size_t place, size_t fromStep);
  // The lookahead step at which a shot fired at `fromStep` meets ball `ball` of the view; 0 when it
  // misses.
  static size_t shotMeets(float heroX, size_t fromStep, const View& view, size_t ball);
  // How high the shots start, and how fast they fly; none while time stands still.
  std::optional<ShotPath> shotPath() const;
  void findShotWindows(View& view) const;
  // The window of a shot fired at `fromStep` at a ball `reach` high either way of its track.
  static ShotWindow shotWindow(const ShotPath& path, size_t fromStep, float reach, const Track& track);
  static float pickUpValue(const View& view, float place);
  static float cornerPenalty(const View& view, float place);
  // Seconds before the hero may walk again, after the start of the level or a hit.
  float lockLeft() const;
  // Counts the frame's time; true when it is time for a fresh look.
  bool looksNow();
  // The loaded catapult's rock, thrown now, would meet the boss on his way.
  bool rockMeetsBoss();
  void decide();
  void walkTo(float place);
  void hold(Move move);

  zapt::Ref<Controller> controller;
  zapt::Ref<Player> player;
  double sinceLook = 0;
  // What the last look chose: the place to walk to and whether to fire.
  float goal = 0;
  bool firing = false;
  zapt::Ref<GameLogic> gameLogic;
  // The last look, its tables and lists kept so the next one need not allocate them again.
  Sighting sighting;
  View lastLook;
  // The boss's flight the catapult's rock is weighed against.
  Track rockTarget;
};

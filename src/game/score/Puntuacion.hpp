#pragma once
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

// The level's score label. It also plays the level music and brings the stage boss in when the
// track runs out.
class Puntuacion : public zapt::Component {
 public:
  inline static zapt::Ref<zapt::Text> puntuacion;
  inline static int pntos = 0;
  inline static zapt::Ref<zapt::GameObject> lifebar;
  inline static bool isBlinking = false;

  // Content fields.
  zapt::Ref<zapt::GameObject> Boss;
  zapt::Ref<zapt::AudioSource> audioSource;
  zapt::AudioClip* audioclip = nullptr;
  zapt::AudioClip* musicaBoss = nullptr;
  bool infinite_mode = false;

  // The boss has not entered yet.
  bool boss = true;

  static constexpr float BOSS_WINDOW = 0.1f;  // the last tenth of a second of the track

  static void add_puntos(int puntos);
  static void reset_puntos();
  // The decimal form every points label shows.
  static std::string textOf(int points);

  zapt::Sequence BlinkText();
  zapt::Sequence StopBlinking();

  void Start() override;
  void Update() override;

 private:
  static void showPoints();
  static void showText(const std::string& text);
  bool trackEnding() const;
  void bossEntry();
};

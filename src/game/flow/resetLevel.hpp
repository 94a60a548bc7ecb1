#pragma once
#include <initializer_list>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

// The result board: plays the defeat or victory the hero asked for, brings in the smoke and the
// captions just before that animation ends, then loops; its buttons leave through the loading
// scene for the menu, the same level or the next one.
class resetLevel : public zapt::Component {
 public:
  // Raised by the hero; cleared once the board has played them and by every way out.
  inline static bool derrota = false;
  inline static bool victoria = false;

  // The level number that stands for the infinite mode, and the "next level" after the last
  // stage: the credits.
  static constexpr int INFINITE_LEVEL = 7;
  static constexpr int CREDITS_LEVEL = 6;
  // The captions come in this long before the board's animation ends.
  static constexpr float CAPTION_LEAD = 0.75f;
  // Heard as the board's animation starts.
  static constexpr const char* VICTORY_JINGLE = "sfx/jingle/victory";
  static constexpr const char* DEFEAT_JINGLE = "sfx/jingle/defeat";

  // Content fields.
  zapt::Ref<zapt::Animator> tablaPuntosAnimator;
  zapt::Ref<zapt::GameObject> Humo;
  zapt::Ref<zapt::GameObject> derrotaText;
  zapt::Ref<zapt::GameObject> victoriaText;
  zapt::Ref<zapt::GameObject> PunTuacionFinal;
  zapt::Ref<zapt::GameObject> NextLevelButton;
  zapt::Ref<zapt::GameObject> CanvasControl;
  // 1 to 5 for the stages, 7 for the infinite mode.
  int level = 0;
  // 6 stands for the credits.
  int nex_level = 0;

  void Start() override;
  void Update() override;

  void GoToMenu();
  void ResetLevel();
  void NextLevel();

 private:
  using Captions = std::initializer_list<zapt::GameObject*>;

  void startBoard(const char* parameter, const char* jingle);
  // One frame of a raised flag: the captions near the end of the board's state, then its loop.
  void playOut(bool& flag, Captions captions, const char* loopParameter);
  // Length of the state this object's own animator plays now; 0 without one.
  float stateLength() const;
  static void clearFlags();

  double tiempo = 0;
  bool salirHumo = true;
  bool changeAnim = true;
};

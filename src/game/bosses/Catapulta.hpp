#pragma once
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

// The siege stage's catapult: loads a rock when the wave is cleared, throws it when the player
// fires, and after each throw pauses a second and loads again, three throws to a series.
class Catapulta : public zapt::Component {
 public:
  // The animation state that means a rock sits in the bucket.
  static constexpr const char* LOADED_STATE = "cargada";
  // A series is a first throw and this many more; then the boss drops a new wave.
  static constexpr int REPEATS = 2;
  // The pause between a throw and the next load.
  static constexpr float RELOAD_PAUSE = 1;
  // A throw is over this long after its animation has played.
  static constexpr float AFTER_THROW = 1;

  inline static bool cargar = false;
  inline static bool desactivaRoca = false;
  inline static bool activaRoca = false;
  // Throws made in the current series.
  inline static int maxShoot = 0;
  // A new wave is due when the series ends.
  inline static bool resetMinios = false;
  // The rock-launcher button, shown while the catapult is out.
  inline static zapt::Ref<zapt::GameObject> lanzarocas;

  // Scene-editor fields.
  bool idle = true;
  bool lanza = false;
  zapt::Ref<zapt::Animator> movimientoPelota;
  zapt::Ref<zapt::GameObject> roca;

  zapt::Ref<zapt::Text> puntuacion;

  // The player's fire: throws the loaded rock, if there is one.
  void Disparar() { lanza = true; }
  bool isLoaded() const { return isCargada; }

  static void showLauncher(bool shown);

  void Start() override;
  void Update() override;

 private:
  void load();
  void fire();
  void followThrow();
  void endThrow();
  void endSeries();
  void followReload();
  bool reachedLoadedState() const;
  float stateLength() const;
  void setBool(const char* parameter, bool value);

  double tiempo = 0;
  bool isCargada = false;
  // A throw is in progress.
  bool test = false;
  // The pause before the next load is in progress.
  bool testdos = false;
};

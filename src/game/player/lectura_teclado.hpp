#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace zapt

// The hero of the keyboard levels, the game's first generation: the arrows walk, Space fires from
// the shot templates with a five-shot allowance for the picked-up gun, X and C fire a bullet and a
// blast of their own, balls and bosses cost a heart with a grace time after each hit, the time stop
// freezes the balls for 3 s, and the losing hit freezes the scene and shows the board 4 s later.
class lectura_teclado : public zapt::Component {
 public:
  static constexpr float WALK_STEP = 0.6f;
  static constexpr double PISTOL_INTERVAL = 0.35;
  static constexpr double BULLET_INTERVAL = 0.1;
  static constexpr double BLAST_INTERVAL = 1;
  // Walking stays off this long after a shot.
  static constexpr double STAND_AFTER_SHOT = 0.1;
  static constexpr std::int32_t ALLOWANCE = 5;
  static constexpr double TIME_STOP_SECONDS = 3;
  static constexpr double BOARD_DELAY = 4;
  static constexpr std::int32_t FRESH_HEARTS = 3;
  // Return on these build indices (the title and the closing screen) starts the game again at 1.
  static constexpr int TITLE_INDEX = 0;
  static constexpr int CLOSING_INDEX = 6;
  static constexpr int FIRST_LEVEL_INDEX = 1;

  // The keyboard level is over; every hero shot stops where it is while this is set. A scene
  // change does not clear it.
  inline static bool finDeJuego = false;
  // Hero shots in flight in the keyboard levels. Never reset.
  inline static std::int32_t disparo = 0;
  // The heart the last hit took.
  inline static zapt::Ref<zapt::Animator> animVida;

  // Scene-editor fields.
  zapt::Ref<zapt::Animator> movimientoPJ;
  zapt::AudioClip* sonidoDisparo = nullptr;
  float tiempoInvencivilidad = 2;
  double nextFirePistola = -1;
  double nextFireMetralleta = -1;
  double nextFireEscopeta = -1;
  double tiempoQuieto = -1;

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;

  void MoverDerecha();
  void MoverIzquierda();
  void DetenerDerecha();
  void DetenerIzquierda();
  void Disparar();
  void resetPowerups();
  void detenerObjetos(const std::vector<zapt::GameObject*>& objects);
  void MoverBolas(const std::vector<zapt::GameObject*>& objects);
  zapt::Sequence cargarPantallaRetardo();
  zapt::Sequence cargarRetardo();

  std::int32_t shotsLeft() const { return activado_power; }
  bool timeStopped() const { return tiempo_power; }

 protected:
  // Return on the title or the closing screen: fresh lives and the first level.
  void restartOnReturn() const;
  void setBool(const char* parameter, bool value);
  // Game time has passed `moment` by more than rounding.
  static bool past(double moment);

  int nivel = 0;

 private:
  void walk();
  void readArrows();
  void fireSpace();
  void fireSpecialKeys();
  void fireLoaded(glm::vec3 muzzle);
  void countTimeStop();
  void hitBy();
  void removeTopHeart();
  void lose();
  void pickUp(const zapt::GameObject& item);
  static void spawn(const char* templateName, glm::vec3 at, const char* layer = nullptr);
  static void buildShot(const char* name, glm::vec3 at, bool bullet);
  std::vector<zapt::GameObject*> allTagged(std::initializer_list<const char*> tags) const;

  std::int32_t activado_power = ALLOWANCE;
  bool tres = false;
  bool escopeta = false;
  bool metralleta = false;
  bool tiempo_power = false;
  double tiempo_parado = 0;
  bool moverDerecha = false;
  bool moverIzquierda = false;
  bool disparar = false;
  double tiempoUltimoGolpeo = 0;
  zapt::Ref<zapt::AudioSource> audioSource;
  zapt::Ref<zapt::GameObject> tabladepuntos;
};

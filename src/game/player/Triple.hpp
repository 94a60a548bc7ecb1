#pragma once
#include <cstdint>
#include <vector>

#include "game/player/lectura_teclado.hpp"

// The hero of the triple-shot keyboard levels: short and unforgiving. Space fires a volley of three
// arrows (or one harpoon once the harpoon item is taken) while the shots in flight allow it, clearing
// every ball goes on to the next level at once, and one ball on the hero freezes the level, takes the
// points and a life in the lives file, and plays the level again 4 s later.
class Triple : public lectura_teclado {
 public:
  static constexpr float WALK_STEP = 0.2f;
  static constexpr std::int32_t MOST_IN_FLIGHT = 2;
  static constexpr double SHIELD_SECONDS = 10;
  static constexpr double RELOAD_DELAY = 4;
  // The three arrows of a volley leave just under the hero's middle, a tenth apart.
  static constexpr float ARROW_DROPS[] = {1.3f, 1.4f, 1.5f};
  static constexpr float HARPOON_DROP = 7.5f;
  static constexpr float SHOT_DEPTH = -1;
  static constexpr const char* LEVEL_PREFIX = "Pantalla";
  static constexpr const char* ARROW_SPRITE = "shot_arrow";
  static constexpr const char* HARPOON_SPRITE = "shot_harpoon";

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;

  void activar_escudo();
  void desactivar_escudo();
  void detenerObjetos(const std::vector<zapt::GameObject*>& objects);
  zapt::Sequence cargarPantallaRetardo();

  std::int32_t inFlightAllowed() const { return disparoMaximo; }
  bool harpoonMode() const { return gancho; }
  int level() const { return nivel; }

 private:
  void walk();
  void fire();
  void fireVolley();
  void fireHarpoon();
  void goOnWhenCleared();
  void raiseShield();
  void lose();
  void pickUp(zapt::GameObject& item);
  void setTrigger(const char* parameter);
  // The shot object, drawn with its sprite; its own component builds the rest on its start.
  template <class Shot>
  static void buildShot(const char* name, const char* sprite, glm::vec3 at);

  std::int32_t disparoMaximo = 1;
  bool gancho = false;
};

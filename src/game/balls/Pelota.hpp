#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/content/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class Rigidbody2D;
}

// The bouncing ball: a fixed bounce height on every floor, a push down from every ceiling, a sad
// face low on the screen, and a split into two smaller balls when a shot touches it.
class Pelota : public zapt::Component {
 public:
  static constexpr float DISMINUCION_TAMAÑO = 0.7f;
  static constexpr float TAMAÑO_MINIMO = 0.4f;
  static constexpr float VELOCIDAD_INICIAL = 2.0f;
  // A split pops with its explosion's own sound; the smallest balls burst with this one.
  static constexpr const char* POP_SMALL_SOUND = "sfx/balls/popSmall";

  // The last velocity written by any ball.
  inline static glm::vec2 Vel_in{0.0f, 0.0f};

  float tamaño = 0;
  // Content fields.
  zapt::Ref<zapt::Animator> movimientoPelota;
  zapt::Ref<zapt::GameObject> Explosion;

  void setTamaño(float nuevo);
  float Tamaño() const { return tamaño; }
  void setAltura(float altura) { altura_salto = altura; }
  float altura() const { return altura_salto; }
  void setBool(bool nuevo) { choque = nuevo; }
  static void setVelocity(glm::vec2 velocity) { Vel_in = velocity; }
  zapt::Sequence cargarRetardo();

  // The upward speed that lifts a body `altura` units against the world's gravity (a signed height,
  // negative being up, as the balls store it); 1 when there is no such height to reach.
  static float bounceSpeed(float altura, float gravityScale);
  // The floor and ceiling rule of every bouncing ball: a floor (normal up) lifts it `altura` units,
  // a ceiling (normal down) sends it down at the stored vertical speed, at least 1; a side contact
  // leaves it as the physics made it.
  static void bounceVertically(zapt::Rigidbody2D& body, glm::vec2 normal, glm::vec2 stored, float altura);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  void split() const;
  zapt::Color debrisColour() const;
  void spawnChild(float dx, float vx) const;
  void dropPowerUp() const;

  // Signed: the sign cancels against the downward gravity. Children bounce 3 units lower.
  float altura_salto = -15;
  // The normal face is showing.
  bool choque = true;
};

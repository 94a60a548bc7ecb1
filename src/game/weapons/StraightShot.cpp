/*
 * Moves a shot by a fixed step each frame and decides what a contact does to it. Subclasses supply
 * the list of ending tags and may redirect the movement to another object through moved. A trigger
 * contact is tested for a soft block first, then looked up in that list; a tag found in neither
 * lets the shot pass.
 */
#include "game/weapons/StraightShot.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/player/lectura_teclado.hpp"

using namespace zapt;

namespace {
constexpr double STUCK_SECONDS = 2;
constexpr StraightShot::Ending WALLS_AND_TARGETS[] = {
    {tags::PARED, StraightShot::Reaction::End},
    {tags::PELOTA, StraightShot::Reaction::End},
    {tags::JEFE, StraightShot::Reaction::End},
    {tags::BLOQUE_DURO, StraightShot::Reaction::End},
};
}  // namespace

void StraightShot::Update() {
  // Nothing here restores the speed, so a stopped shot stays stopped.
  if (lectura_teclado::finDeJuego) velocidad = 0;
  // At 0.4 per frame a shot covers 24 units a second at 60 frames and 12 at 30.
  if (Transform* t = moved()) t->Translate({0, velocidad, 0}, Space::Self);
}

void StraightShot::OnTriggerEnter2D(Collider2D& other) {
  GameObject& touched = other.gameObject();
  // Tested before the list, so it holds for kinds whose endings leave soft blocks out.
  if (touched.CompareTag(SOFT_BLOCK_TAG)) {
    Destroy(&gameObject());
    Destroy(&touched);
    return;
  }
  const Ending* ending = endingFor(touched.tag());
  if (!ending) return;
  if (ending->reaction == Reaction::Stick) {
    stick();
  } else {
    Destroy(&gameObject());
  }
}

// The array has static storage, so the span stays valid after the call.
std::span<const StraightShot::Ending> StraightShot::endsOnWallsAndTargets() { return WALLS_AND_TARGETS; }

Transform* StraightShot::moved() { return &transform(); }

void StraightShot::buildAsShot(GameObject& object, const ShotShape& shape) {
  BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
  // A shot given its look before its start keeps it.
  if (!object.GetComponent<SpriteRenderer>()) object.AddComponent<SpriteRenderer>();
  Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
  object.transform().setLocalScale(shape.scale);
  object.setTag(shape.tag);
  setUpShotBody(body);
  box.setOffset(shape.offset);
  // Without a size the collider keeps the one it was created with.
  if (shape.size) box.setSize(*shape.size);
  box.setIsTrigger(true);
}

void StraightShot::setUpShotBody(Rigidbody2D& body) {
  // With height frozen for physics, only the Translate in Update makes the shot climb.
  body.setConstraints({RigidbodyConstraints2D::FreezePositionY, RigidbodyConstraints2D::FreezeRotation});
  body.setGravityScale(0);
}

// Returns a pointer into the subclass's list, so endings must refer to storage that outlives the
// call. The first matching tag wins.
const StraightShot::Ending* StraightShot::endingFor(const std::string& tag) const {
  for (const Ending& ending : endings()) {
    if (tag == ending.tag) return &ending;
  }
  return nullptr;
}

void StraightShot::stick() {
  velocidad = 0;
  Destroy(&gameObject(), STUCK_SECONDS);
}

#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/ShapeSink.hpp"

namespace zapt {

class PhysicsBody;
class Rigidbody2D;

// The base of the circle, box and polygon colliders: a shape in the object's own coordinates,
// moved by `offset` and scaled, turned and mirrored with the object. It belongs to the body of the
// nearest Rigidbody2D on its object or an ancestor; without one it is static. A trigger reports
// contacts (OnTriggerEnter2D) and pushes nothing.
class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  glm::vec2 offset() const { return offset_; }
  void setOffset(glm::vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  PhysicsMaterial2D sharedMaterial() const { return material_; }
  void setSharedMaterial(PhysicsMaterial2D material);
  // Mass per unit of area, for the body's mass.
  float density() const { return density_; }
  void setDensity(float density);
  // The body this collider is a shape of; null while it is static or not simulated.
  Rigidbody2D* attachedRigidbody() const { return attached_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Hands each shape of this collider, in its object's own coordinates, to `sink`.
  virtual void addShapes(ShapeSink& sink) const = 0;
  // A shape setting changed: the shapes are built again.
  void rebuild();

 private:
  // As many as the project has, one bit each in metLayers_.
  static constexpr int FILTERED_LAYERS = 32;

  friend class CollisionFilter;
  friend class ContactEvents;
  friend class Physics2D;
  friend class Rigidbody2D;

  void build();
  void release();
  // The body that holds the shapes: the attached Rigidbody2D's, or the collider's own static one.
  const PhysicsBody* shapeHolder() const;
  // Leaves the world until the next OnEnable.
  void stopSimulating();
  // The body that held the shapes is going, and the shapes with it.
  void detach();
  // Before each step: follows a moved static object, a new scale, a new layer, and (for a collider
  // on a child of its body's object) a new local position or rotation of its own object.
  void refresh();
  void refilter();
  // Takes the object's layer as the one the filter sees, with the layers it meets.
  void filterAs(int layer);
  // Whether the project lets this collider's layer touch `other`'s, as of the last step.
  bool meetsLayerOf(const Collider2D& other) const {
    const int layer = other.filteredLayer_;
    return layer < 0 || layer >= FILTERED_LAYERS || ((metLayers_ >> layer) & 1u) != 0;
  }
  Rigidbody2D* findBody() const;
  // Simulated, and not switched off and on again since `activation` was read.
  bool liveSince(unsigned activation) const { return registered_ && activation_ == activation; }
  unsigned activation() const { return activation_; }

  glm::vec2 offset_{0.0f};
  bool isTrigger_ = false;
  PhysicsMaterial2D material_;
  float density_ = 1;

  bool registered_ = false;
  unsigned activation_ = 0;
  Rigidbody2D* attached_ = nullptr;
  std::unique_ptr<PhysicsBody> staticBody_;
  // What the shapes were built against.
  glm::vec2 builtScale_{1.0f};
  bool onBodyObject_ = true;
  glm::vec3 builtLocalPosition_{0.0f};
  glm::quat builtLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  int filteredLayer_ = 0;
  std::uint32_t metLayers_ = ~0u;
};

}  // namespace zapt

// The settings every collider shares, for the registrations of the concrete colliders.
#define ZAPT_COLLIDER2D_FIELDS                                                       \
  PROPERTY(offset, offset, setOffset), PROPERTY(isTrigger, isTrigger, setIsTrigger), \
      PROPERTY(material, sharedMaterial, setSharedMaterial), PROPERTY(density, density, setDensity)

#pragma once
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace zapt {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a GameObject, relative to its parent. World values are derived
// from the parent chain on every read, so a moved parent carries its children at once.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  glm::vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    noteMove();
  }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    noteMove();
  }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(glm::vec3 s) {
    localScale_ = s;
    noteMove();
  }
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  void setPosition(glm::vec3 world);
  glm::quat rotation() const;
  void setRotation(glm::quat world);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(glm::vec3 degrees);
  // The product of the scales up the chain (ignores skew, as the 2D game never needs it).
  glm::vec3 lossyScale() const;

  // The object's own axes in world space.
  glm::vec3 right() const;
  glm::vec3 up() const;
  glm::vec3 forward() const;

  // Moves by an offset measured in the object's own axes (Space::Self) or in world axes.
  void Translate(glm::vec3 offset, Space space = Space::Self);
  void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
  // Turns the object the shortest way round so that its x axis points along `direction`; a zero
  // direction leaves it as it is.
  void setRight(glm::vec3 direction);
  // Turns the object so that its z axis points at `target`, its y axis as near world up as that
  // allows; a target at the object's own position leaves it as it is.
  void LookAt(glm::vec3 target);

  glm::vec3 TransformPoint(glm::vec3 local) const;
  // TransformPoint of four points (a sprite's or a rectangle's corners), the chain worked out once.
  std::array<glm::vec3, 4> TransformPoints(const std::array<glm::vec3, 4>& local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale when worldPositionStays is true.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A descendant by slash-separated path of names, such as "Canvas/PowerUp".
  Transform* Find(std::string_view path) const;
  Transform* root() const;

  glm::mat4 localToWorld() const;

  // Notes for work kept from where things are (the UI's layout), which that work lowers once it
  // has caught up: `moved` is raised by every write of this transform's position, rotation or
  // scale, by a new parent and by a change of the object's components; `movedBelow` is raised on
  // every ancestor of a transform so noted, so a tree in which nothing moved can be passed over.
  bool moved() const { return moved_; }
  bool movedBelow() const { return movedBelow_; }
  void settle() { moved_ = movedBelow_ = false; }
  void noteMove() {
    moved_ = true;
    for (Transform* up = parent_; up && !up->movedBelow_; up = up->parent_) up->movedBelow_ = true;
  }

 private:
  friend class GameObject;
  void detach();

  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  bool moved_ = true;  // a new transform has never been looked at
  bool movedBelow_ = false;
};

// Euler angles in degrees, applied z first, then x, then y (the editor's convention).
glm::quat quatFromEuler(glm::vec3 degrees);
glm::vec3 eulerFromQuat(glm::quat q);

}  // namespace zapt

/*
 * Keeps each object's place relative to its parent and works out world values by walking up the
 * parent chain at each read. World setters convert into the parent's space and then use the local
 * setters, which also raise the move notes. SetParent maintains both sides of the link, the parent
 * pointer and the parent's child list, with detach undoing the old one. The Euler conversions and
 * turn helpers serve the rotation methods.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.hpp"

namespace zapt {

// Quaternion products act from right to left, so z turns first. eulerFromQuat assumes this same
// order, and the two must change together.
glm::quat quatFromEuler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

namespace {
// Directions closer than this to each other, or to opposite, are taken as parallel.
constexpr float PARALLEL = 1e-6f;

// The turn that takes the unit vector `from` onto the unit vector `to` about their common normal.
glm::quat shortestTurn(glm::vec3 from, glm::vec3 to) {
  const float cosine = glm::dot(from, to);
  if (cosine > 1 - PARALLEL) return glm::quat(1, 0, 0, 0);
  // Near opposite directions both 1 + cosine and the cross product approach zero, so the general
  // formula below would have nothing reliable to normalize.
  if (cosine < -1 + PARALLEL) {
    // Half a turn, about any axis square to `from`.
    glm::vec3 axis = glm::cross(from, glm::vec3(0, 0, 1));
    if (glm::length(axis) < PARALLEL) axis = glm::cross(from, glm::vec3(0, 1, 0));
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  // This unnormalized quaternion already holds half the angle. From x to y the cosine is 0 and the
  // normal (0, 0, 1), giving (1, 0, 0, 1), which normalizes to 90 degrees about z.
  const glm::vec3 normal = glm::cross(from, to);
  return glm::normalize(glm::quat(1 + cosine, normal.x, normal.y, normal.z));
}

// Brings an angle into 0 up to 360 and snaps values beside either end to 0: -90 becomes 270, while
// -0.0001 becomes 359.9999 and then 0.
float wrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  if (d > 359.9995f) d = 0.0f;
  return std::abs(d) < 5e-4f ? 0.0f : d;
}
}  // namespace

glm::vec3 eulerFromQuat(glm::quat q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y = 0;
  float z = 0;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same line and only their combination can
    // be recovered. It all goes to y and z stays 0: (90, 30, 10) reads back as (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation_); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) {
  localRotation_ = quatFromEuler(degrees);
  noteMove();
}

glm::mat4 Transform::localToWorld() const {
  // Scale applies first, then rotation, then translation, and the parent's matrix last. A child at
  // (1, 0, 0) under an unrotated parent at (10, 0, 0) with scale 2 ends up at (12, 0, 0).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

glm::vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(glm::vec3 world) {
  setLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(glm::quat world) {
  // World rotation is parent times local, so the parent's inverse has to multiply from the left.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(quatFromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

void Transform::Translate(glm::vec3 offset, Space space) {
  // A Self offset is rotated but not scaled, so its length is in world units at any object scale.
  setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
  const glm::quat delta = quatFromEuler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    setLocalRotation(localRotation_ * delta);
  } else {
    setRotation(delta * rotation());
  }
}

void Transform::setRight(glm::vec3 direction) {
  if (glm::length(direction) == 0) return;
  // The turn starts from the world x axis, not from the current rotation, which is replaced
  // entirely.
  setRotation(shortestTurn(glm::vec3(1, 0, 0), glm::normalize(direction)));
}

void Transform::LookAt(glm::vec3 target) {
  const glm::vec3 offset = target - position();
  if (glm::length(offset) == 0) return;
  const glm::vec3 forward = glm::normalize(offset), worldUp(0, 1, 0);
  // Straight up or down there is no telling where up should go: the shortest turn does.
  if (glm::length(glm::cross(worldUp, forward)) < PARALLEL) {
    setRotation(shortestTurn(glm::vec3(0, 0, 1), forward));
  } else {
    setRotation(glm::quatLookAtLH(forward, worldUp));
  }
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

std::array<glm::vec3, 4> Transform::TransformPoints(const std::array<glm::vec3, 4>& local) const {
  const glm::mat4 toWorld = localToWorld();
  std::array<glm::vec3, 4> world;
  for (size_t i = 0; i < local.size(); ++i) world[i] = glm::vec3(toWorld * glm::vec4(local[i], 1.0f));
  return world;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::detach() {
  if (!parent_) return;
  // From the end: a whole tree being freed leaves its parents' lists last child first.
  auto& siblings = parent_->children_;
  const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
  // A reverse iterator's base lies one element further on, so it is advanced first to erase the
  // element found.
  if (found != siblings.rend()) siblings.erase(std::next(found).base());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // World values must be read before the link changes, since they depend on the old parent.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
    localScale_ = worldScale / parentScale;
  }
  // Noted after linking, so the new ancestors get their movedBelow flag even when the local values
  // were kept.
  noteMove();
  owner_.parentChanged();
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Each name matches direct children only. If several share a name, they are tried in order until
// one holds the rest of the path.
Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_.name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform* Transform::root() const {
  auto* t = const_cast<Transform*>(this);
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace zapt

#pragma once
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Object.hpp"
#include "engine/sequence/Sequence.hpp"
#include "engine/sequence/SequenceRunner.hpp"

namespace zapt {

class Collider2D;
class Collision2D;
class GameObject;
class Transform;

// The base of every behaviour on a GameObject. Override the callbacks the component needs.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Destroy has been called on it or on its object (it goes at the end of the frame).
  bool destroying() const;
  // The name this component's type is registered under in content.
  std::string_view typeName() const;

  template <class T>
  T* GetComponent() const;

  // Lifecycle, in the engine's frame order.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  // A renderer on this object has left the view of every camera.
  virtual void OnBecameInvisible() {}

  // Timed sequences run until they end, or until this object is destroyed or deactivated.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();

  // Delayed calls of one of this component's methods, in game time.
  template <class T>
  void Invoke(void (T::*method)(), double seconds) {
    addCall(
        keyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, seconds, -1);
  }
  template <class T>
  void InvokeRepeating(void (T::*method)(), double first, double every) {
    addCall(
        keyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, first, every);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    cancelCall(keyOf(method));
  }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return callPending(keyOf(method));
  }
  void CancelInvoke();

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;

  template <class M>
  static std::string keyOf(M method) {
    std::string key(typeid(M).name());
    key.append(reinterpret_cast<const char*>(&method), sizeof(method));
    return key;
  }
  void addCall(std::string key, std::function<void()> call, double delay, double every);
  void cancelCall(const std::string& key);
  bool callPending(const std::string& key) const;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool started_ = false;
  bool destroyed_ = false;
  bool destroyPending_ = false;
};

}  // namespace zapt

#include "engine/core/GameObject.hpp"

namespace zapt {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
}  // namespace zapt

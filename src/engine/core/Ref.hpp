#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace zapt {

// A weak handle to a GameObject or Component: reads as null once its target has been destroyed.
// Keep one of these (never a raw pointer) past the current call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) token_ = target->lifeToken();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace zapt

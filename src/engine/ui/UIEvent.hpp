#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/content/FieldCodec.hpp"
#include "engine/ui/PersistentCall.hpp"

namespace zapt {

using ListenerId = int;

// What a button does when pressed, released or clicked: the calls bound in content, then the
// listeners added at run time, in the order they were added. A listener added twice runs twice.
// Copying an event (a copied object) copies the content's calls only; listeners belong to the
// object they were added to.
class UIEvent {
 public:
  UIEvent() = default;
  UIEvent(const UIEvent& other) : persistent_(other.persistent_) {}
  UIEvent& operator=(const UIEvent& other) {
    persistent_ = other.persistent_;
    return *this;
  }

  ListenerId AddListener(std::function<void()> listener);
  // False if that listener was already gone.
  bool RemoveListener(ListenerId id);
  // Run-time listeners only: the calls bound in content stay.
  void RemoveAllListeners() { listeners_.clear(); }
  // Everything registered when the call starts runs, even if a listener removes another meanwhile.
  void Invoke() const;

  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
  std::vector<PersistentCall>& persistentCalls() { return persistent_; }

 private:
  std::vector<PersistentCall> persistent_;
  std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
  ListenerId nextId_ = 1;
};

// Written in content as the list of its bindings.
template <>
struct FieldCodec<UIEvent> {
  static void read(const Json& j, UIEvent& v, ReadContext& ctx) {
    FieldCodec<std::vector<PersistentCall>>::read(j, v.persistentCalls(), ctx);
  }
  static Json write(const UIEvent& v) {
    return FieldCodec<std::vector<PersistentCall>>::write(v.persistentCalls());
  }
  static void remap(UIEvent& v, const CloneMap& map) {
    FieldCodec<std::vector<PersistentCall>>::remap(v.persistentCalls(), map);
  }
};

}  // namespace zapt

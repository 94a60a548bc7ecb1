#pragma once
#include <string>

#include "engine/content/FieldCodec.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/ActionRegistry.hpp"

namespace zapt {

// A binding written in content: call this method of that component, with a fixed argument if the
// method takes one. {"target": {"object": "Quorl", "component": "Controller"}, "method": "pushRight"}
// or, with an argument, {"target": ..., "method": "changeLevel", "argument": 3}.
struct PersistentCall {
  Ref<Component> target;
  std::string method;
  ActionArgument argument;
  const Action* action = nullptr;

  // Calls the method, even on a disabled component; nothing once the target is destroyed.
  void Invoke() const;
};

template <>
struct FieldCodec<PersistentCall> {
  static void read(const Json& j, PersistentCall& v, ReadContext& ctx);
  static Json write(const PersistentCall& v);
  static void remap(PersistentCall& v, const CloneMap& map) { v.target = map.find(v.target.get()); }
};

}  // namespace zapt

#pragma once
#include <type_traits>

#include "engine/content/ComponentRegistry.hpp"

namespace zapt {

// A value a component shows in dumps but never takes from content or copies into a clone: the state an
// animator is in, a source's playback position. SHOWN(isPlaying, isPlaying) next to FIELD and PROPERTY.
template <class C, class R>
FieldInfo shownOf(const char* name, R (C::*getter)() const) {
  using V = std::decay_t<R>;
  return FieldInfo{
      name,
      [](Component&, const Json&, ReadContext& ctx) {
        ctx.fail("is shown in dumps only, not set in content");
      },
      [getter](const Component& c) { return FieldCodec<V>::write((static_cast<const C&>(c).*getter)()); },
      [](const Component&, Component&, const CloneMap&) {}};
}

}  // namespace zapt

#define SHOWN(name, getter) ::zapt::shownOf(#name, &Self::getter)

#pragma once
#include <vector>

#include "engine/core/TypeKey.hpp"

namespace zapt {

// What a lookup by type found (null included), so a question asked every frame costs a scan of a
// few keys instead of a cast of every candidate. The owner forgets the answers whenever its list of
// candidates changes.
class TypeLookups {
 public:
  // The kept answer for T, or `find()`'s, kept from now on.
  template <class T, class Find>
  T* get(Find&& find) const {
    const void* type = typeKey<T>();
    for (const Known& known : known_) {
      if (known.type == type) return static_cast<T*>(known.found);
    }
    T* found = find();
    known_.push_back({type, found});
    return found;
  }
  void forget() const { known_.clear(); }

 private:
  struct Known {
    const void* type;
    void* found;
  };
  mutable std::vector<Known> known_;
};

}  // namespace zapt

#pragma once
#include "engine/content/ReadContext.hpp"

namespace zapt {

class Scene;

// One frame of the running scene as JSON: every object (inactive ones too, marked) with its world
// transform and each component's serialized fields.
Json dumpFrame(const Scene& scene, std::uint64_t frame, double time);

}  // namespace zapt

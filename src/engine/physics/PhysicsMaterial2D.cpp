/*
 * Reads a collider surface from JSON, range-checking both numbers and reporting keys it does not
 * know.
 */
#include "engine/physics/PhysicsMaterial2D.hpp"

namespace zapt {

namespace {
float readNumber(const std::string& key, const Json& value, float low, float high, ReadContext& ctx) {
  if (!value.is_number()) ctx.fail("\"" + key + "\" must be a number, got " + ContentError::excerpt(value));
  const float number = value.get<float>();
  // Both ends are allowed: a bounciness of 1 passes and 1.01 is reported.
  if (number < low || number > high) {
    ctx.fail("\"" + key + "\" must lie between " + std::to_string(low) + " and " + std::to_string(high) +
             ", got " + ContentError::excerpt(value));
  }
  return number;
}
}  // namespace

void FieldCodec<PhysicsMaterial2D>::read(const Json& j, PhysicsMaterial2D& v, ReadContext& ctx) {
  if (!j.is_object())
    ctx.fail("expected {\"friction\": f, \"bounciness\": b}, got " + ContentError::excerpt(j));
  // Starts from the struct's defaults and not from v, so a key left out resets to its default
  // instead of keeping what v held before.
  PhysicsMaterial2D read;
  for (const auto& [key, value] : j.items()) {
    if (key == "friction") {
      read.friction = readNumber(key, value, 0.0f, 1e6f, ctx);
    } else if (key == "bounciness") {
      read.bounciness = readNumber(key, value, 0.0f, 1.0f, ctx);
    } else {
      ctx.fail("unknown key \"" + key + "\" in the material " + ContentError::excerpt(j));
    }
  }
  v = read;
}

}  // namespace zapt

/*
 * Turns a problem into a ContentError naming file, object and field.
 */
#include "engine/content/ReadContext.hpp"

#include "engine/content/ContentError.hpp"

namespace zapt {

void ReadContext::fail(const std::string& problem) const {
  throw ContentError(file, objectPath, field, problem);
}

}  // namespace zapt

/*
 * Builds the short one-line text of content errors. format cleans and cuts each part with oneLine
 * and joins them with ": ", leaving out an empty object path or field; excerpt turns a bad value
 * into text that callers put in the problem part.
 */
#include "engine/content/ContentError.hpp"

#include <nlohmann/json.hpp>

namespace zapt {

namespace {
constexpr size_t LONGEST_EXCERPT = 80;
constexpr std::string_view CUT = "...";
}  // namespace

std::string ContentError::excerpt(const nlohmann::json& value) {
  // A huge value is cut before it is written out in full.
  if ((value.is_array() || value.is_object()) && value.size() > LONGEST_EXCERPT) {
    // A list of 200 entries reads "[... 200 entries]".
    return (value.is_array() ? "[" : "{") + std::string(CUT) + " " + std::to_string(value.size()) +
           " entries" + (value.is_array() ? "]" : "}");
  }
  if (value.is_string() && value.get_ref<const std::string&>().size() > LONGEST_EXCERPT) {
    // The cut counts bytes and may split a UTF-8 character. The replace handler substitutes the
    // broken bytes, where the default one would throw.
    return nlohmann::json(value.get_ref<const std::string&>().substr(0, LONGEST_EXCERPT))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           std::string(CUT);
  }
  return oneLine(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), LONGEST_EXCERPT);
}

std::string ContentError::oneLine(std::string_view text, size_t longest) {
  std::string line;
  for (const char c : text.substr(0, longest)) {
    // The cast matters where char is signed: bytes of non-ASCII characters would be negative there
    // and turn into spaces.
    line += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  }
  if (text.size() > longest) line += CUT;
  return line;
}

std::string ContentError::format(const std::string& file, const std::string& objectPath,
                                 const std::string& field, const std::string& problem) {
  std::string text = oneLine(file, LONGEST_PART);
  if (!objectPath.empty()) text += ": " + oneLine(objectPath, LONGEST_PART);
  if (!field.empty()) text += ": " + oneLine(field, LONGEST_PART);
  return text + ": " + oneLine(problem, LONGEST_MESSAGE);
}

}  // namespace zapt

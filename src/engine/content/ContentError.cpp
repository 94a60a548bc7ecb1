#include "engine/content/ContentError.hpp"

#include <nlohmann/json.hpp>

namespace zapt {

namespace {
constexpr size_t kLongestExcerpt = 80;
constexpr std::string_view kCut = "...";
}  // namespace

std::string ContentError::excerpt(const nlohmann::json& value) {
  // A huge value is cut before it is written out in full.
  if ((value.is_array() || value.is_object()) && value.size() > kLongestExcerpt) {
    return (value.is_array() ? "[" : "{") + std::string(kCut) + " " + std::to_string(value.size()) +
           " entries" + (value.is_array() ? "]" : "}");
  }
  if (value.is_string() && value.get_ref<const std::string&>().size() > kLongestExcerpt) {
    return nlohmann::json(value.get_ref<const std::string&>().substr(0, kLongestExcerpt))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           std::string(kCut);
  }
  return oneLine(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kLongestExcerpt);
}

std::string ContentError::oneLine(std::string_view text, size_t longest) {
  std::string line;
  for (const char c : text.substr(0, longest)) {
    line += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  }
  if (text.size() > longest) line += kCut;
  return line;
}

std::string ContentError::format(const std::string& file, const std::string& objectPath,
                                 const std::string& field, const std::string& problem) {
  std::string text = oneLine(file, kLongestPart);
  if (!objectPath.empty()) text += ": " + oneLine(objectPath, kLongestPart);
  if (!field.empty()) text += ": " + oneLine(field, kLongestPart);
  return text + ": " + oneLine(problem, kLongestMessage);
}

}  // namespace zapt

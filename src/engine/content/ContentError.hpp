#pragma once
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zapt {

// Bad content: names the file, the object path and the field, so the designer can find it. The
// message is one short line whatever the content held: long parts are cut and line breaks shown
// as spaces.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& objectPath, const std::string& field,
               const std::string& problem)
      : std::runtime_error(format(file, objectPath, field, problem)) {}
  explicit ContentError(const std::string& message) : std::runtime_error(oneLine(message, LONGEST_MESSAGE)) {}

  // A bad value as the message quotes it: its JSON, cut to a short excerpt.
  static std::string excerpt(const nlohmann::json& value);

 private:
  static constexpr size_t LONGEST_PART = 160;
  static constexpr size_t LONGEST_MESSAGE = 600;
  static std::string oneLine(std::string_view text, size_t longest);
  static std::string format(const std::string& file, const std::string& objectPath, const std::string& field,
                            const std::string& problem);
};

}  // namespace zapt

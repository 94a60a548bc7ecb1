#pragma once
#include <string>

namespace zapt {

// The only addresses the game hands to a browser: http or https, with a host, and nothing a shell or
// an opener could take for an option, a second argument or a file.
class WebAddress {
 public:
  static bool valid(const std::string& url);
};

}  // namespace zapt

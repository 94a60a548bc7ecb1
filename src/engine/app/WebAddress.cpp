/*
 * Tests an address by prefix and characters, without parsing it.
 */
#include "engine/app/WebAddress.hpp"

#include <algorithm>
#include <cctype>

namespace zapt {

bool WebAddress::valid(const std::string& url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isgraph(c); });
  return web && printable && url.find("://") + 3 < url.size();
}

}  // namespace zapt

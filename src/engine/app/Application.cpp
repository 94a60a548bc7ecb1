#include "engine/app/Application.hpp"

#include <algorithm>
#include <cctype>

#include "engine/app/ApplicationModule.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Log.hpp"

namespace zapt {

namespace {
ApplicationModule& app() { return *Engine::current().module<ApplicationModule>(); }

// A browser address and nothing a shell or an opener could take for an option or a file.
bool webAddress(const std::string& url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isgraph(c); });
  return web && printable && url.find("://") + 3 < url.size();
}
}  // namespace

void Application::OpenURL(const std::string& url) {
  if (!webAddress(url)) {
    Log::Write("OpenURL refused: " + url);
    return;
  }
  app().backend().openURL(url);
}

void Application::Quit() {
  app().backend().quit();
  Engine::current().requestQuit();
}

bool Application::isFocused() { return app().focused(); }

}  // namespace zapt

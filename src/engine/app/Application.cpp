/*
 * Forwards the game's static calls to the backend of the current engine's application module, so
 * they need a current engine that has that module.
 */
#include "engine/app/Application.hpp"

#include "engine/app/ApplicationModule.hpp"
#include "engine/app/WebAddress.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Log.hpp"

namespace zapt {

namespace {
ApplicationModule& app() { return *Engine::current().module<ApplicationModule>(); }
}  // namespace

void Application::OpenURL(const std::string& url) {
  if (!WebAddress::valid(url)) {
    Log::Write("OpenURL refused: " + url);
    return;
  }
  app().backend().openURL(url);
}

void Application::Quit() {
  // The backend hears of it first; the engine's own stop is requested separately and does not
  // depend on what the backend does.
  app().backend().quit();
  Engine::current().requestQuit();
}

void Application::Share(const std::string& text, const std::string& title) {
  app().backend().shareText(text, title);
}

bool Application::isFocused() { return app().focused(); }

bool Application::canGoFullscreen() { return app().backend().canGoFullscreen(); }

bool Application::isFullscreen() { return app().backend().fullscreen(); }

void Application::SetFullscreen(bool on) {
  if (canGoFullscreen()) app().backend().setFullscreen(on);
}

}  // namespace zapt

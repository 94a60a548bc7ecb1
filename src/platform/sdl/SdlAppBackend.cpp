/*
 * Passes the application's requests on to SDL, the window and the share sheet; the last two are
 * borrowed and must outlive this object.
 */
#include "platform/sdl/SdlAppBackend.hpp"

#include <SDL.h>

#include "engine/services/Log.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "platform/sdl/ShareSheet.hpp"

namespace zapt {

void SdlAppBackend::openURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Write("Cannot open " + url + ": " + SDL_GetError());
}

void SdlAppBackend::quit() { window_.hide(); }

bool SdlAppBackend::canGoFullscreen() const {
#ifdef __ANDROID__
  return false;
#else
  return true;
#endif
}

bool SdlAppBackend::fullscreen() const { return window_.fullscreen(); }

void SdlAppBackend::setFullscreen(bool on) {
  // The window offers a toggle, so the state is compared first: a second setFullscreen(true) would
  // otherwise leave fullscreen.
  if (on != window_.fullscreen()) window_.toggleFullscreen();
}

void SdlAppBackend::shareText(const std::string& text, const std::string& title) {
  share_.share(text, title);
}

}  // namespace zapt

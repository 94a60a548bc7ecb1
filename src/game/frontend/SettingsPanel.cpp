/*
 * Flips the shake and fullscreen settings and writes them, with the sound, into labels. No setting
 * is copied here, so a toggle changes only the source and the next Update brings its label round.
 */
#include "game/frontend/SettingsPanel.hpp"

#include <string>

#include "engine/app/Application.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/ActionRegistry.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/Mute_audios.hpp"
#include "game/presentation/ScreenShake.hpp"

using namespace zapt;

void SettingsPanel::Start() {
  if (pantallaCompleta) pantallaCompleta->SetActive(Application::canGoFullscreen());
}

void SettingsPanel::Update() {
  // The stored setting says whether sound is off, hence the negation: a stored "true" reads
  // "SOUND: OFF", and nothing stored reads "SOUND: ON".
  show(sonidoTexto.get(), "SOUND", !Mute_audios::soundOff());
  show(temblorTexto.get(), "SHAKE", ScreenShake::enabled());
  show(pantallaTexto.get(), "FULLSCREEN", Application::isFullscreen());
}

void SettingsPanel::ToggleShake() { ScreenShake::setEnabled(!ScreenShake::enabled()); }

void SettingsPanel::ToggleFullscreen() { Application::SetFullscreen(!Application::isFullscreen()); }

void SettingsPanel::show(Text* label, const char* name, bool on) {
  if (label) label->text = std::string(name) + (on ? ": ON" : ": OFF");
}

ZAPT_COMPONENT(SettingsPanel, FIELD(sonidoTexto), FIELD(temblorTexto), FIELD(pantallaTexto),
               FIELD(pantallaCompleta));
ZAPT_ACTIONS(SettingsPanel, ACTION(ToggleShake), ACTION(ToggleFullscreen));

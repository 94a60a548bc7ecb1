#pragma once
#include <optional>
#include <string>

// The level chosen for the loading scene: which scene it loads next and which picture it shows
// meanwhile. Shared state only; nothing makes one. An empty loadScreen means the application has
// just started and nobody has chosen anything yet.
class DatosFases {
 public:
  DatosFases() = delete;

  static constexpr const char* LOADING_SCENE = "LoadingScreen";

  inline static std::optional<std::string> fase;
  inline static std::optional<std::string> loadScreen;
  // Every level selection raises it; nothing reads it.
  inline static bool useGoButton = false;

  static const std::optional<std::string>& Fase() { return fase; }
  static void setFase(std::string value) { fase = std::move(value); }
  static const std::optional<std::string>& LoadScreen() { return loadScreen; }
  static void setLoadScreen(std::string value) { loadScreen = std::move(value); }
  static bool UseGoButton() { return useGoButton; }
  static void setUseGoButton(bool value) { useGoButton = value; }

  // Leaves for `scene` through the loading scene, behind the loading picture `picture`.
  static void goTo(std::string scene, std::string picture);
  // The same for a level the player picked, which also raises useGoButton.
  static void chooseLevel(std::string scene, std::string picture);
};

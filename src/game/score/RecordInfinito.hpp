#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

class GameLogic;

// The infinite mode's record: how long the hero has held out, and the best points ever made there,
// kept in the preferences. At the end of the run it writes both onto the result board and shows
// them beside the final points.
class RecordInfinito : public zapt::Component {
 public:
  // The preferences key of the best points; erasing the progress clears it with the rest.
  static constexpr const char* RECORD_KEY = "InfiniteBest";

  // Scene-editor fields: the board's two labels.
  zapt::Ref<zapt::Text> tiempoTexto;
  zapt::Ref<zapt::Text> recordTexto;

  // Seconds of play so far; it stops counting at the defeat and while the game is paused.
  float survived() const { return tiempo; }
  // "1:05" for 65 seconds.
  static std::string clockText(float seconds);
  static std::string timeLabel(float seconds);
  static std::string recordLabel(int points);

  void Start() override;
  void Update() override;

 private:
  bool over() const;
  // Points made after the defeat (a shot still on its way) still count.
  int keepRecord() const;
  static void show(zapt::Text* label, const std::string& text);

  float tiempo = 0;
  zapt::Ref<GameLogic> gameLogic;
};

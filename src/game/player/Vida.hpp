#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
class Sprite;
}  // namespace zapt

// The lives of the triple-shot levels. They live in the file "vidas.txt" from one scene load (and
// one run) to the next; each level start builds one heart object per life, 2 units apart.
class Vida : public zapt::Component {
 public:
  static constexpr const char* LIVES_FILE = "vidas.txt";
  static constexpr std::int32_t FRESH_LIVES = 3;
  // More hearts than this would not fit on the screen; a count beyond it means a damaged file.
  static constexpr std::int32_t MOST_LIVES = 99;
  static constexpr float HEART_GAP = 2;
  static constexpr float HEART_SCALE = 6;
  static constexpr float HEART_DEPTH = -3;

  inline static std::vector<zapt::Ref<zapt::GameObject>> vidas;
  inline static zapt::Ref<zapt::GameObject> vida;
  inline static std::int32_t vidas_temp = 0;

  // Scene editor: the look of each heart; none leaves the hearts unseen.
  zapt::Sprite* corazon = nullptr;

  void Start() override;

  // One life lost; with no heart left the file goes back to 3 and the keyboard game is over.
  static void QuitaVida();
  // Lives back to 3 before the game starts again.
  static void ResetVida();

  // The count a line of the file holds: a decimal 32-bit integer, white space around it and a
  // leading sign allowed. Nullopt for anything else.
  static std::optional<std::int32_t> parseLives(std::string_view line);

 private:
  // The count in the file, or 3 (with a log line saying why) when the file is missing or damaged.
  static std::int32_t readLives();
  static void writeLives(std::int32_t lives);
  static void lastHeartGone();
  void buildHearts(std::int32_t count);
};

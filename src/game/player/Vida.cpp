/*
 * Keeps the life count in a text file and mirrors it as a row of heart objects. Start reads the
 * count, caches it in vidas_temp and builds the hearts; QuitaVida later removes one and writes the
 * lowered count back. The static list of hearts is shared by the whole class, so Start must have
 * filled it before a loss is taken.
 */
#include "game/player/Vida.hpp"

#include <charconv>
#include <string>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/TextFile.hpp"
#include "game/player/Vida_nueva.hpp"
#include "game/player/lectura_teclado.hpp"

using namespace zapt;

namespace {
constexpr std::string_view SPACE = " \t\r\n\v\f";

// "  3\r\n" gives "3". Once a first visible character is found, the search from the end must
// succeed too, so the length cannot wrap.
std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(SPACE);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}
}  // namespace

std::optional<std::int32_t> Vida::parseLives(std::string_view line) {
  std::string_view number = trimmed(line);
  // from_chars reads a minus sign but not a plus.
  const bool plus = number.starts_with('+');
  if (plus) number.remove_prefix(1);
  // Without this test "+-5" would lose its plus and be read as -5.
  if (plus && number.starts_with('-')) return std::nullopt;
  std::int32_t value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // Both checks are needed: "3x" parses without error but stops early, while an empty text or a
  // number too big for 32 bits sets the error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

void Vida::Start() {
  const std::int32_t count = readLives();
  // The list is static and outlives the scene, so the old entries must go before new hearts are
  // added.
  vidas.clear();
  vidas_temp = count;
  buildHearts(count);
}

void Vida::buildHearts(std::int32_t count) {
  const glm::vec3 origin = transform().position();
  for (std::int32_t i = 0; i < count; ++i) {
    GameObject& heart = GameObject::Create(Vida_nueva::heartName(i));
    vida = &heart;
    heart.AddComponent<SpriteRenderer>().sprite = corazon;
    heart.transform().setLocalScale({HEART_SCALE, HEART_SCALE, 0});
    heart.transform().setPosition({origin.x + HEART_GAP * static_cast<float>(i), origin.y, HEART_DEPTH});
    vidas.push_back(&heart);
  }
}

void Vida::QuitaVida() {
  if (vidas.empty()) {
    lastHeartGone();
  } else {
    // Popping first makes the new size the index of the removed heart: from three hearts the size
    // becomes 2 and "Vida_2" goes. Losing the last heart writes 0; only a further loss finds the
    // list empty and takes the branch above.
    vidas.pop_back();
    if (GameObject* heart =
            GameObject::Find(Vida_nueva::heartName(static_cast<std::int32_t>(vidas.size())))) {
      Destroy(heart);
    }
    vidas_temp -= 1;
    writeLives(vidas_temp);
  }
  Log::Write(std::to_string(vidas.size()));
}

// Whatever hearts are left, a restart begins with fresh lives, so the file never stays empty.
void Vida::ResetVida() {
  if (vidas.empty()) {
    lastHeartGone();
  } else {
    writeLives(FRESH_LIVES);
  }
  Log::Write(std::to_string(vidas.size()));
  Log::Write("cargando vidas");
}

void Vida::lastHeartGone() {
  writeLives(FRESH_LIVES);
  lectura_teclado::finDeJuego = true;
}

std::int32_t Vida::readLives() {
  const std::optional<std::string> line = TextFile::ReadFirstLine(LIVES_FILE);
  if (!line) {
    Log::Write(std::string("No lives file ") + LIVES_FILE + ": starting with " + std::to_string(FRESH_LIVES));
    return FRESH_LIVES;
  }
  const std::optional<std::int32_t> count = parseLives(*line);
  // parseLives accepts negative numbers, so the range is checked here. Zero is valid and builds no
  // hearts.
  if (!count || *count < 0 || *count > MOST_LIVES) {
    Log::Write(std::string("The lives file ") + LIVES_FILE + " holds \"" + *line +
               "\", not a number of lives: " + "starting with " + std::to_string(FRESH_LIVES));
    return FRESH_LIVES;
  }
  return *count;
}

void Vida::writeLives(std::int32_t lives) { TextFile::WriteLine(LIVES_FILE, std::to_string(lives)); }

ZAPT_CLASS_WIDE(Vida::vidas, Vida::vida, Vida::vidas_temp);
ZAPT_COMPONENT(Vida, FIELD(corazon));

/*
 * Turns the text lines of a pattern into notes on a step grid. Melodic text is cut into tokens at
 * white space, and each token is split into pitches, length and accent; drum text is read
 * character by character for one fixed key. The running step count in the PatternLine places the
 * next note and ends up as the line's length. Malformed text throws, so a caller gets a complete
 * line or none.
 */
#include "NotePattern.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace assetgen {
namespace {

[[noreturn]] void fail(std::string_view what, std::string_view token) {
  throw std::invalid_argument(std::string(what) + ": '" + std::string(token) + "'");
}

// `stepsPerBar` must be above zero, as it divides. With 16 steps to a bar, lines at steps 0 and 32
// pass and one at 12 throws.
void checkBarLine(int step, int stepsPerBar, std::string_view text) {
  if (step % stepsPerBar != 0)
    fail("bar line at step " + std::to_string(step) + ", not on a bar of " + std::to_string(stepsPerBar) +
             " steps",
         text);
}

std::vector<std::string_view> splitTokens(std::string_view text) {
  // The views point into `text`, which must outlive them.
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

// Splits "C4+E4*3!" into its pitches "C4+E4", its length 3 and its accent.
struct Token {
  std::string_view pitches;
  int steps = 1;
  int accent = 0;
};

Token splitToken(std::string_view token) {
  Token t;
  std::string_view rest = token;
  // The accent comes off first because it stands after the length: in "C4!*3" the mark stays in
  // the pitch and parseKey rejects it.
  if (rest.ends_with('!') || rest.ends_with('?')) {
    t.accent = rest.back() == '!' ? 1 : -1;
    rest.remove_suffix(1);
  }
  const std::size_t star = rest.find('*');
  t.pitches = rest.substr(0, star);
  if (star != std::string_view::npos) {
    const std::string_view count = rest.substr(star + 1);
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), t.steps);
    // A bare "C4*", trailing characters and a number too big for int fail here too.
    if (error != std::errc() || end != count.data() + count.size() || t.steps < 1) fail("bad length", token);
  }
  if (t.pitches.empty()) fail("missing pitch", token);
  return t;
}

}  // namespace

int parseKey(std::string_view name) {
  static constexpr int SEMITONE[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') fail("bad note", name);
  int key = SEMITONE[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#' || name[i] == 'b') key += name[i++] == '#' ? 1 : -1;
  // The length is tested before the digit is read, so "Cb" fails without reading past its end.
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) fail("bad note", name);
  // Octave 0 starts at key 12: "Bb5" is 11 - 1 + 12 * 6 = 82, and G9 just fits at 127.
  key += 12 * (name[i] - '0' + 1);
  if (key < 0 || key > 127) fail("note out of range", name);
  return key;
}

PatternLine parseNotes(std::string_view text, int stepsPerBar) {
  PatternLine line;
  for (std::string_view token : splitTokens(text)) {
    if (token == "|") {
      checkBarLine(line.steps, stepsPerBar, text);
      continue;
    }
    const Token t = splitToken(token);
    if (t.pitches != ".") {
      // Chord notes share one start and length. The `<=` lets a trailing '+' yield an empty pitch,
      // so "C4+" throws instead of passing as "C4".
      for (std::size_t from = 0; from <= t.pitches.size();) {
        const std::size_t plus = std::min(t.pitches.find('+', from), t.pitches.size());
        line.notes.push_back({line.steps, t.steps, parseKey(t.pitches.substr(from, plus - from)), t.accent});
        from = plus + 1;
      }
    }
    line.steps += t.steps;
  }
  return line;
}

PatternLine parseHits(std::string_view text, int key, int stepsPerBar) {
  PatternLine line;
  for (char c : text) {
    switch (c) {
      case '|':
        checkBarLine(line.steps, stepsPerBar, text);
        // Skips the step count below the switch, so bar lines and spaces take no time: "x. X." has
        // hits at steps 0 and 2 and is four steps long.
        continue;
      case ' ':
        continue;
      case 'x':
        line.notes.push_back({line.steps, 1, key, 0});
        break;
      case 'X':
        line.notes.push_back({line.steps, 1, key, 1});
        break;
      case 'o':
        line.notes.push_back({line.steps, 1, key, -1});
        break;
      case '.':
        break;
      default:
        fail("bad drum step", std::string_view(&c, 1));
    }
    ++line.steps;
  }
  return line;
}

}  // namespace assetgen

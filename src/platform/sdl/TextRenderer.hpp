#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace zapt {

// Lines of text drawn with SDL_ttf into textures of one renderer. The glyphs are white, so one
// texture serves every colour through the texture's colour and alpha modulation. Texts, and fonts
// at each pixel size, are kept while they are drawn and let go after a second unused, so neither a
// changing score nor a window dragged through many sizes piles them up.
class TextRenderer {
 public:
  enum class Align { Left, Center, Right };
  struct Request {
    std::string text;
    int pixelSize = 14;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 breaks only at "\n"
    Align align = Align::Left;
    auto key() const { return std::tie(text, pixelSize, bold, wrapWidth, align); }
    friend bool operator<(const Request& a, const Request& b) { return a.key() < b.key(); }
  };
  struct Image {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  // The fonts are DejaVuSans.ttf and DejaVuSans-Bold.ttf in `fontDir`.
  TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontDir);
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  ~TextRenderer();

  // Null for empty text or a font that cannot be opened (logged once).
  const Image* render(const Request& request);
  // Lets go of texts that went unused for a while; call once per drawn frame.
  void endFrame();
  size_t cached() const { return images_.size(); }
  size_t openFonts() const { return fonts_.size(); }

 private:
  struct Cached {
    Image image;
    std::uint64_t lastUsed = 0;
  };
  struct Font {
    TTF_Font* face = nullptr;  // null: failed to open, and not tried again
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  std::filesystem::path fontDir_;
  std::map<std::pair<int, bool>, Font> fonts_;
  std::map<Request, Cached> images_;
  std::uint64_t frame_ = 0;
};

}  // namespace zapt

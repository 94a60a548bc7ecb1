/*
 * Measures, outlines and paints text with cairo, using two font faces opened through FreeType.
 * drawText builds its path with textPath, which, like textWidth, first calls selectFont to take
 * the current thread's face from fonts. Measuring and drawing thus share the same font settings,
 * so a width from textWidth matches the placement in textPath.
 */
#include "art/Lettering.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace assetgen::art {

namespace {

// FreeType faces are not safe to share between threads, so each generating thread opens its own.
class FontFiles {
 public:
  FontFiles() {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
    regular_ = open("DejaVuSans.ttf");
    bold_ = open("DejaVuSans-Bold.ttf");
  }
  ~FontFiles() {
    cairo_font_face_destroy(regular_);
    cairo_font_face_destroy(bold_);
    // The FreeType library stays open: cairo's font cache may release the faces after this.
  }
  FontFiles(const FontFiles&) = delete;
  FontFiles& operator=(const FontFiles&) = delete;

  cairo_font_face_t* face(Weight w) const { return w == Weight::Bold ? bold_ : regular_; }

 private:
  cairo_font_face_t* open(const char* file) {
    const std::string path = std::string(ASSETGEN_FONT_DIR) + "/" + file;
    FT_Face ft = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &ft) != 0)
      throw std::runtime_error("cannot open font " + path);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // Cairo identifies user data by the key's address, not its content, so the key has to be
    // static.
    static const cairo_user_data_key_t key{};
    // The FreeType face must outlive the cairo face built on it, so it is released only when cairo
    // drops its last reference.
    cairo_font_face_set_user_data(face, &key, ft, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    return face;
  }

  FT_Library library_ = nullptr;
  cairo_font_face_t* regular_ = nullptr;
  cairo_font_face_t* bold_ = nullptr;
};

const FontFiles& fonts() {
  // Built on a thread's first use of text; a font that fails to open throws from here.
  thread_local FontFiles files;
  return files;
}

void selectFont(cairo_t* cr, const TextStyle& style) {
  cairo_set_font_face(cr, fonts().face(style.weight));
  cairo_set_font_size(cr, style.size);
  cairo_font_options_t* options = cairo_font_options_create();
  // No hinting: glyphs scale smoothly with the drawing instead of snapping to a pixel grid.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style) {
  cairo_save(cr);
  selectFont(cr, style);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_restore(cr);
  // The advance, not the inked width, so trailing spaces count and pieces of text can be set side
  // by side.
  return ext.x_advance;
}

void textPath(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style) {
  cairo_save(cr);
  selectFont(cr, style);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  double left = x;
  if (style.align == Align::Center) left = x - ext.x_advance / 2;
  if (style.align == Align::Right) left = x - ext.x_advance;
  cairo_move_to(cr, left, y);
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);  // the path survives the restore; only the font settings are dropped
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style) {
  cairo_save(cr);
  // textPath adds to the current path, so anything left there would be painted with the letters.
  cairo_new_path(cr);
  textPath(cr, text, x, y, style);
  if (style.outlineWidth > 0) {
    setColor(cr, style.outlineColor);
    // A stroke is centred on the path and the fill then covers its inner half: an outlineWidth of
    // 0.1 strokes 0.2 and shows 0.1.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::art

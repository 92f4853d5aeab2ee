/*
 * Measures and draws a line one code point at a time, adding up advances from left to right, so
 * the text must already be shaped and in visual order. Metrics and sprites have a cache each and
 * go to the font only on a miss. Both pass through persian_form and font(), so that measure and
 * picture belong to the same glyph and size.
 */
#include "platform/typeface.h"

namespace kavendor {
namespace {

Sdl<TTF_Font> open_font(const std::filesystem::path& file) {
  Sdl<TTF_Font> font = own(TTF_OpenFont(file.c_str(), 16), "open " + file.string());
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  return font;
}

// Shaping gives keheh the forms of the Arabic kaf, which at the end of a word looks foreign to a Persian reader.
char32_t persian_form(char32_t code) {
  constexpr char32_t kKaf = 0xFED9;
  constexpr char32_t kKeheh = 0xFB8E;
  // Two neighbouring codes move together: 0xFED9 becomes 0xFB8E and 0xFEDA becomes 0xFB8F.
  return code == kKaf || code == kKaf + 1 ? code - kKaf + kKeheh : code;
}

}  // namespace

Typeface::Typeface(SDL_Renderer* renderer, const std::filesystem::path& folder)
    : renderer_(renderer),
      fonts_{open_font(folder / "Vazirmatn-Medium.ttf"), open_font(folder / "Vazirmatn-Bold.ttf")} {}

TTF_Font* Typeface::font(Weight weight, int size) {
  const auto index = static_cast<std::size_t>(weight);
  // One font object serves all sizes of a weight, so the size is set before each use, but only
  // when it differs, since a change makes SDL_ttf drop its rendered glyphs.
  if (font_sizes_[index] != size) TTF_SetFontSize(fonts_[index].get(), size);
  font_sizes_[index] = size;
  return fonts_[index].get();
}

void Typeface::next_frame(std::size_t budget) {
  metrics_.next_frame(budget);
  sprites_.next_frame(budget);
}

const Typeface::Metrics& Typeface::metrics(char32_t code, Weight weight, int size) {
  return metrics_.get({code, size, weight}, [&] {
    TTF_Font* const sized = font(weight, size);
    int left = 0;
    int top = 0;
    int advance = 0;
    TTF_GlyphMetrics32(sized, persian_form(code), &left, nullptr, nullptr, &top, &advance);
    // A glyph that reaches left of the pen or above the ascent widens its surface. With left -2,
    // top 20 and ascent 18 the corner is at (-2, -20).
    return Metrics{advance, {std::min(left, 0), -std::max(top, TTF_FontAscent(sized))}};
  });
}

// A sprite for each colour keeps the software renderer on its fast path.
const Sprite& Typeface::sprite(char32_t code, Weight weight, int size, Color color) {
  // Alpha is missing from the key because draw() applies it.
  return sprites_.get({code, size, weight, color.r << 16 | color.g << 8 | color.b}, [&] {
    Sdl<SDL_Surface> surface(
        TTF_RenderGlyph32_Blended(font(weight, size), persian_form(code), {color.r, color.g, color.b, 255}));
    return surface ? Sprite(renderer_, *as_argb(std::move(surface))) : Sprite();  // None for a character without width.
  });
}

int Typeface::width(std::u32string_view line, Weight weight, int size) {
  int total = 0;
  for (const char32_t code : line) total += metrics(code, weight, size).advance;
  return total;
}

void Typeface::draw(std::u32string_view line, Weight weight, int size, SDL_Point baseline, Color color) {
  for (const char32_t code : line) {
    const auto [advance, origin] = metrics(code, weight, size);
    sprite(code, weight, size, color)
        .draw(renderer_, baseline.x + origin.x, baseline.y + origin.y, {255, 255, 255, color.a});
    baseline.x += advance;
  }
}

}  // namespace kavendor

// Draws text glyph by glyph, in pixels. Given a whole string, SDL_ttf would shape it a second time and make ligatures
// of letters that are already in visual order.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/canvas.h"
#include "platform/sprite.h"

namespace kavendor {

class Typeface {
 public:
  Typeface(SDL_Renderer* renderer, const std::filesystem::path& folder);

  int width(std::u32string_view line, Weight weight, int size);
  void draw(std::u32string_view line, Weight weight, int size, SDL_Point baseline, Color color);

  void next_frame(std::size_t budget) { glyphs_.next_frame(budget); }
  void forget() { glyphs_.clear(); }
  std::size_t rasterised() const { return rasterised_; }

 private:
  struct Library : Interface {
    Library() { TTF_Init(); }
    ~Library() override { TTF_Quit(); }
  };

  struct Glyph {
    int advance = 0;
    SDL_Point origin{};            // The top left corner of the sprite, from the pen.
    std::optional<Sprite> sprite;  // Made when first drawn: fitting a text measures it in sizes it is never drawn in.
    std::size_t estimate = 0;

    std::size_t bytes() const { return estimate; }
  };

  TTF_Font* font(Weight weight, int size);
  Glyph& glyph(char32_t code, Weight weight, int size);

  Library library_;
  SDL_Renderer* renderer_;
  std::array<Sdl<TTF_Font>, 2> fonts_;
  std::array<int, 2> font_sizes_{};
  FrameCache<std::tuple<char32_t, int, Weight>, Glyph> glyphs_;
  std::size_t rasterised_ = 0;
};

}  // namespace kavendor

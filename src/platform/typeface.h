// Draws text glyph by glyph, in pixels. Given a whole string, SDL_ttf would shape it a second time and make ligatures
// of letters that are already in visual order.
#pragma once

#include <array>
#include <filesystem>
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

  void next_frame(std::size_t budget);
  void forget() { sprites_.clear(); }
  std::size_t rasterised() const { return sprites_.made(); }

 private:
  struct Library : Interface {
    Library() { TTF_Init(); }
    ~Library() override { TTF_Quit(); }
  };

  // Kept apart from the sprites, because fitting a text measures it in sizes that it is never drawn in.
  struct Metrics {
    int advance = 0;
    SDL_Point origin{};  // The top left corner of the sprite, from the pen.

    static std::size_t bytes() { return sizeof(Metrics); }
  };

  TTF_Font* font(Weight weight, int size);
  const Metrics& metrics(char32_t code, Weight weight, int size);
  const Sprite& sprite(char32_t code, Weight weight, int size, Color color);

  Library library_;
  SDL_Renderer* renderer_;
  std::array<Sdl<TTF_Font>, 2> fonts_;
  std::array<int, 2> font_sizes_{};
  FrameCache<std::tuple<char32_t, int, Weight>, Metrics> metrics_;
  FrameCache<std::tuple<char32_t, int, Weight, int>, Sprite> sprites_;
};

}  // namespace kavendor

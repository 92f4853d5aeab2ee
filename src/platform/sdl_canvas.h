// The canvas on an SDL renderer. Shapes, art and glyphs are rasterised once for the real pixel size and cached, so a
// larger window is sharper, not blurred.
#pragma once

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/canvas.h"
#include "platform/sprite.h"
#include "platform/typeface.h"

namespace kavendor {

class SdlCanvas : public Canvas {
 public:
  SdlCanvas(SDL_Renderer* renderer, std::filesystem::path assets);

  // Fits the screen into the renderer's output, keeping its proportions.
  void begin_frame();

  // To be called when the renderer has lost its textures.
  void forget();

  Point to_screen(float pixel_x, float pixel_y) const;

  // How many pictures, shapes and glyphs were ever rasterised.
  std::size_t rasterised() const { return sprites_.made() + typeface_.rasterised(); }

  void fill(Rect area, Color color, float corner_radius) override;
  void picture(std::string_view name, Rect area, PictureStyle style) override;
  bool picture_covers(std::string_view name, Rect area, Point point) override;
  void tile(std::string_view name, float side) override;
  void text(std::string_view line, Rect area, const TextStyle& style) override;
  float text_width(std::string_view line, const TextStyle& style) override;
  void clip(Rect area) override;
  std::unique_ptr<Still> take_still(const std::function<void()>& paint) override;

 private:
  class Texture;

  struct Mask {
    std::vector<bool> opaque;
    int width = 0;

    std::size_t bytes() const { return opaque.size() / 8; }
  };

  int pixels(float length) const;
  SDL_Rect pixels(Rect area) const;
  Sdl<SDL_Surface> load_picture(std::string_view name, int width, int height) const;

  SDL_Renderer* renderer_;
  std::filesystem::path assets_;
  SDL_Rect viewport_{};
  float scale_ = 1;
  int generation_ = 0;  // Stills of an earlier generation are stale.
  Typeface typeface_;
  FrameCache<std::tuple<int, int, Uint32, std::string>, Sprite> sprites_;
  FrameCache<std::tuple<int, int, std::string>, Mask> masks_;
  std::unique_ptr<Still> tiled_;
  std::pair<std::string, float> tiled_with_;
};

}  // namespace kavendor

/*
 * Paints a screen of fixed proportions onto an SDL renderer whose output may have any size.
 * begin_frame works out the scale and the viewport and trims the caches, so it has to come before
 * a frame's drawing. Drawing calls take areas in screen units, turn them into pixels and fetch
 * sprites or glyphs from caches that rasterise on a miss. Stills are textures painted by the same
 * calls through a change of render target. A new scale or lost textures raise generation_, which
 * makes older stills stale.
 */
#include "platform/sdl_canvas.h"

#include <SDL_image.h>

#include <array>
#include <cmath>

#include "text/unicode.h"

namespace kavendor {
namespace {

// Cache budgets at 480 x 800; they grow with the window's area.
constexpr float kSpriteBudget = 8 << 20;
// Typeface applies this to its metrics and to its sprites separately, so the two together may hold
// twice as much.
constexpr float kGlyphBudget = 4 << 20;
// Masks are made in screen units, not pixels, so their budget does not follow the scale.
constexpr std::size_t kMaskBudget = 1 << 20;

// Where three pictures meet, each may have only a third of a pixel; one of them must still cover it.
constexpr Uint32 kCoveringAlpha = 48;

// How far the baseline lies below the middle of a line, in text sizes.
constexpr float kBaseline = 0.3;

// Shaping pads a line, and next to a number its padding comes out as a double blank, and next to a closing "؟" or "،"
// as a blank that parts the mark from its word.
std::u32string without_spare_blanks(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::u32string codes = code_points(line.substr(first, line.find_last_not_of(' ') - first + 1));
  // Only blanks are merged; other doubled characters stay.
  codes.erase(std::unique(codes.begin(), codes.end(), [](char32_t a, char32_t b) { return a == U' ' && b == a; }),
              codes.end());
  // The line is in visual order, right to left, so a closing mark stands at the front and the
  // blank to remove is at index 1.
  if (codes.starts_with(U"؟ ") || codes.starts_with(U"، ")) codes.erase(1, 1);
  return codes;
}

// One quarter of a white disc. `towards` points from the disc's centre to that corner.
Sdl<SDL_Surface> corner_surface(int radius, SDL_Point towards) {
  Sdl<SDL_Surface> surface = new_surface(radius, radius);
  // Measures to the middle of a pixel. With radius 4 and side -1, column 0 lies 3.5 from the
  // centre and column 3 lies 0.5; with side 1 it is the other way round.
  const auto from_centre = [&](int at, int side) { return (side < 0 ? radius - 1 - at : at) + 0.5; };
  for (int y = 0; y < radius; ++y) {
    for (int x = 0; x < radius; ++x) {
      const double distance = std::hypot(from_centre(x, towards.x), from_centre(y, towards.y));
      // The edge fades over one pixel: with radius 4, a distance of 3.5 or less is opaque, 4 gives
      // 127 and 4.5 gives 0.
      const auto alpha = static_cast<Uint32>(255 * std::clamp(radius - distance + 0.5, 0.0, 1.0));
      pixel_at(*surface, x, y) = alpha << 24 | 0xFFFFFF;
    }
  }
  return surface;
}

// Tinting once here, and not on every draw, keeps the software renderer on its fast path.
void recolour(const SDL_Surface& surface, PictureStyle style) {
  if (!style.grey && style.tint.r == 255 && style.tint.g == 255 && style.tint.b == 255) return;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      Uint32& pixel = pixel_at(surface, x, y);
      if (pixel >> 24 == 0) continue;
      Color c = Color::hex(pixel);
      // The weights add up to 10, so white stays white, while pure red becomes 765 / 10 = 76.
      if (style.grey) c.r = c.g = c.b = static_cast<Uint8>((c.r * 3 + c.g * 6 + c.b) / 10);
      // Alpha is kept as it was. The tint's own alpha is left to the draw call, so that fading
      // needs no new sprite.
      pixel = (pixel & 0xFF000000) | (c.r * style.tint.r / 255) << 16 | (c.g * style.tint.g / 255) << 8 |
              (c.b * style.tint.b / 255);
    }
  }
}

// Lets SDL_image write into a string by way of a stream whose callbacks append to it. The string's
// address is kept in the stream, so it must stay in place until the saving is done.
std::string encode_png(SDL_Surface* surface) {
  std::string bytes;
  const Sdl<SDL_RWops> stream = own(SDL_AllocRW(), "create a stream");
  stream->hidden.unknown.data1 = &bytes;
  stream->seek = [](SDL_RWops* self, Sint64 /*offset*/, int /*whence*/) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // The 0 leaves the stream open, since it has no close callback; its owner frees it.
  if (IMG_SavePNG_RW(surface, stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
  return bytes;
}

}  // namespace

// A picture of the viewport kept in a texture. It refers to its canvas for the renderer and the
// generation, so it must not outlive it.
class SdlCanvas::Texture : public Still {
 public:
  explicit Texture(const SdlCanvas& canvas)
      : canvas_(canvas),
        generation_(canvas.generation_),
        size_{canvas.viewport_.w, canvas.viewport_.h},
        texture_(
            own(SDL_CreateTexture(canvas.renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size_.x, size_.y),
                "create a still")) {}

  // The earlier target is put back, not the window, so a still can be taken while another is being
  // painted. SDL keeps a viewport for the window apart from that of a texture, so coordinates
  // start at the texture's corner meanwhile.
  void as_target(const std::function<void()>& work) const {
    SDL_Texture* const before = SDL_GetRenderTarget(canvas_.renderer_);
    SDL_SetRenderTarget(canvas_.renderer_, texture_.get());
    work();
    SDL_SetRenderTarget(canvas_.renderer_, before);
  }

  bool stale() const override { return generation_ != canvas_.generation_; }

  // Without rectangles the texture fills the viewport. As a new scale makes the still stale, a
  // fresh one has the viewport's size and is copied pixel for pixel.
  void draw() const override { SDL_RenderCopy(canvas_.renderer_, texture_.get(), nullptr, nullptr); }

  std::string png() const override {
    const Sdl<SDL_Surface> surface = new_surface(size_.x, size_.y);
    as_target([&] {
      SDL_RenderReadPixels(canvas_.renderer_, nullptr, surface->format->format, surface->pixels, surface->pitch);
    });
    return encode_png(surface.get());
  }

 private:
  const SdlCanvas& canvas_;
  int generation_;
  SDL_Point size_;
  Sdl<SDL_Texture> texture_;
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer), assets_(std::move(assets)), typeface_(renderer, assets_ / "fonts") {
  // Sets the scale and the viewport, so that conversions and stills work before the first real
  // frame.
  begin_frame();
}

void SdlCanvas::begin_frame() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The tighter side decides. If kScreen is 480 x 800, an output of 960 x 800 gives min(2, 1) = 1
  // and a viewport that starts at x = 240. The lower limit keeps to_screen from dividing by zero
  // when the output is empty.
  const float scale = std::max(0.1F, std::min(width / kScreen.w, height / kScreen.h));
  if (scale != scale_) forget();
  scale_ = scale;
  viewport_ = {(width - pixels(kScreen.w)) / 2, (height - pixels(kScreen.h)) / 2, pixels(kScreen.w), pixels(kScreen.h)};

  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // SDL clears the whole target whatever the viewport, which blackens the bars. Without bars this
  // is skipped, so the frame itself has to cover what the last one left.
  if (viewport_.w != width || viewport_.h != height) SDL_RenderClear(renderer_);
  SDL_RenderSetViewport(renderer_, &viewport_);

  // At scale 2 a sprite has four times the pixels, and 8 MiB becomes 32 MiB.
  sprites_.next_frame(static_cast<std::size_t>(kSpriteBudget * scale_ * scale_));
  typeface_.next_frame(static_cast<std::size_t>(kGlyphBudget * scale_ * scale_));
  masks_.next_frame(kMaskBudget);
}

// Masks and glyph metrics stay, as they hold no textures and do not depend on the current scale.
void SdlCanvas::forget() {
  ++generation_;
  sprites_.clear();
  typeface_.forget();
}

Point SdlCanvas::to_screen(float pixel_x, float pixel_y) const {
  return {(pixel_x - viewport_.x) / scale_, (pixel_y - viewport_.y) / scale_};
}

int SdlCanvas::pixels(float length) const { return static_cast<int>(std::lround(length * scale_)); }

// Edges are rounded, not sizes, so that neighbours stay flush at any scale.
SDL_Rect SdlCanvas::pixels(Rect area) const {
  // At scale 1.5, areas from 0 to 5 and from 5 to 10 become 0 to 8 and 8 to 15. Rounding the sizes
  // would make both 8 wide, and they would overlap.
  const int x = pixels(area.x);
  const int y = pixels(area.y);
  return {x, y, pixels(area.right()) - x, pixels(area.bottom()) - y};
}

void SdlCanvas::fill(Rect area, Color color, float corner_radius) {
  const auto [x, y, w, h] = pixels(area);
  if (w <= 0 || h <= 0 || color.a == 0) return;
  // A radius beyond half the shorter side is cut down, so opposite corners never overlap.
  const int r = std::min({pixels(corner_radius), w / 2, h / 2});

  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  // The bands leave out the corner squares and do not overlap, so a translucent colour is blended
  // just once. An area of 100 x 40 with r = 10 gives 80 x 10, 100 x 20 and 80 x 10.
  for (const SDL_Rect band :
       {SDL_Rect{x + r, y, w - 2 * r, r}, SDL_Rect{x, y + r, w, h - 2 * r}, SDL_Rect{x + r, y + h - r, w - 2 * r, r}}) {
    if (SDL_RectEmpty(&band) == SDL_FALSE) SDL_RenderFillRect(renderer_, &band);
  }
  if (r == 0) return;

  for (const SDL_Point towards : {SDL_Point{-1, -1}, SDL_Point{1, -1}, SDL_Point{-1, 1}, SDL_Point{1, 1}}) {
    // The signs in the key tell the four quarters apart. The quarter is white and gets its colour
    // when drawn, so one set serves every colour of that radius.
    sprites_.get({r * towards.x, r * towards.y, 0, ""}, [&] { return Sprite(renderer_, *corner_surface(r, towards)); })
        .draw(renderer_, towards.x < 0 ? x : x + w - r, towards.y < 0 ? y : y + h - r, color);
  }
}

Sdl<SDL_Surface> SdlCanvas::load_picture(std::string_view name, int width, int height) const {
  const std::string file = (assets_ / name).string() + ".svg";
  SDL_RWops* const stream = SDL_RWFromFile(file.c_str(), "rb");
  // A file that cannot be opened and one that cannot be decoded both end as a null surface, which
  // own() below turns into an exception. The loader does not close the stream.
  SDL_Surface* const surface = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
  if (stream != nullptr) SDL_RWclose(stream);
  return as_argb(own(surface, "read " + file));
}

void SdlCanvas::picture(std::string_view name, Rect area, PictureStyle style) {
  const int w = pixels(area.w);
  const int h = pixels(area.h);
  if (w <= 0 || h <= 0 || style.tint.a == 0) return;
  // Grey takes bit 24, above the three bytes of the tint: grey with a pure red tint is 0x1FF0000.
  // Each colouring is a sprite of its own, but alpha is not part of the key.
  const Uint32 colouring = (style.grey ? 1 << 24 : 0) | style.tint.r << 16 | style.tint.g << 8 | style.tint.b;
  const Sprite& sprite = sprites_.get({w, h, colouring, std::string(name)}, [&] {
    const Sdl<SDL_Surface> surface = load_picture(name, w, h);
    recolour(*surface, style);
    return Sprite(renderer_, *surface);
  });
  sprite.draw(renderer_, pixels(area.x), pixels(area.y), {255, 255, 255, style.tint.a});
}

// Tells whether a point hits the picture itself and not its transparent surroundings. The mask is
// rasterised in screen units, so the answer is the same at any window size.
bool SdlCanvas::picture_covers(std::string_view name, Rect area, Point point) {
  if (!area.contains(point)) return false;
  const auto w = static_cast<int>(area.w);
  const auto h = static_cast<int>(area.h);
  const Mask& mask = masks_.get({w, h, std::string(name)}, [&] {
    const Sdl<SDL_Surface> surface = load_picture(name, w, h);
    Mask made{.width = surface->w};
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) made.opaque.push_back(pixel_at(*surface, x, y) >> 24 >= kCoveringAlpha);
    }
    return made;
  });
  const auto x = static_cast<int>(point.x - area.x);
  const auto at = static_cast<std::size_t>(point.y - area.y) * mask.width + x;
  // The first test keeps a point right of the mask from reading the next row, the second catches
  // one below the last row. In a mask 10 wide, an offset of (3.7, 2.2) reads entry 2 * 10 + 3 =
  // 23.
  return x < mask.width && at < mask.opaque.size() && mask.opaque[at];
}

void SdlCanvas::tile(std::string_view name, float side) {
  // The whole tiled background is kept as one still, and painted anew only for another name or
  // side or once it is stale.
  if (!tiled_ || tiled_->stale() || tiled_with_.first != name || tiled_with_.second != side) {
    // At least one pixel, or the loops below would never end.
    const int step = std::max(1, pixels(side));
    const Sprite sprite(renderer_, *load_picture(name, step, step));
    tiled_with_ = {std::string(name), side};
    tiled_ = take_still([&] {
      for (int y = 0; y < viewport_.h; y += step) {
        for (int x = 0; x < viewport_.w; x += step) sprite.draw(renderer_, x, y, kWhite);
      }
    });
  }
  tiled_->draw();
}

void SdlCanvas::text(std::string_view line, Rect area, const TextStyle& style) {
  if (style.color.a == 0) return;
  const std::u32string codes = without_spare_blanks(line);
  const int size = std::max(1, pixels(style.size));
  // For a text size of 20 the baseline lies 6 units below the middle of the area.
  const SDL_Point pen{pixels(area.x), pixels(area.centre().y + style.size * kBaseline)};
  if (style.outlined) {
    const int d = std::max(1, pixels(1));
    // Four dark copies, shifted diagonally, form the outline. They come first so that the real
    // text covers their middle.
    for (const auto [dx, dy] : {SDL_Point{-d, -d}, SDL_Point{d, -d}, SDL_Point{-d, d}, SDL_Point{d, d}}) {
      typeface_.draw(codes, style.weight, size, {pen.x + dx, pen.y + dy}, {0, 0, 0, style.color.a});
    }
  }
  typeface_.draw(codes, style.weight, size, pen, style.color);
}

float SdlCanvas::text_width(std::string_view line, const TextStyle& style) {
  // Uses the same trimming and the same rounded size as text(), so the width is that of the drawn
  // line. An outline is not counted.
  return typeface_.width(without_spare_blanks(line), style.weight, std::max(1, pixels(style.size))) / scale_;
}

void SdlCanvas::clip(Rect area) {
  const SDL_Rect limit = pixels(area);
  // An area as large as the viewport turns clipping off.
  SDL_RenderSetClipRect(renderer_, limit.w >= viewport_.w && limit.h >= viewport_.h ? nullptr : &limit);
}

std::unique_ptr<Still> SdlCanvas::take_still(const std::function<void()>& paint) {
  auto still = std::make_unique<Texture>(*this);
  still->as_target(paint);
  return still;
}

}  // namespace kavendor

/*
 * Turns ARGB surfaces into textures cut down to their visible part. The constructor finds that
 * part and uploads it, and draw() adds its offset again, so callers can place the sprite as if it
 * were the whole surface.
 */
#include "platform/sprite.h"

namespace kavendor {
namespace {

SDL_Rect ink_of(const SDL_Surface& surface) {
  int left = surface.w;
  int top = surface.h;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (pixel_at(surface, x, y) >> 24 == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      // Right and bottom are exclusive: a single visible pixel at (3, 2) gives {3, 2, 1, 1}.
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left, bottom - top};
}

}  // namespace

Sdl<SDL_Surface> new_surface(int width, int height) {
  return own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "create a surface");
}

Sdl<SDL_Surface> as_argb(Sdl<SDL_Surface> surface) {
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  return own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert a surface");
}

Uint32& pixel_at(const SDL_Surface& surface, int x, int y) {
  // The pitch is in bytes and may include padding, so rows are stepped by it and not by the width.
  return static_cast<Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

Sprite::Sprite(SDL_Renderer* renderer, const SDL_Surface& surface) : ink_(ink_of(surface)) {
  // A surface without ink gets no texture, and draw() then does nothing.
  if (ink_.w == 0) return;
  texture_ = own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, ink_.w, ink_.h),
                 "create a texture");
  // Starts at the first inked pixel but steps by the full surface's pitch, which skips the parts
  // left out.
  SDL_UpdateTexture(texture_.get(), nullptr, &pixel_at(surface, ink_.x, ink_.y), surface.pitch);
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
}

void Sprite::draw(SDL_Renderer* renderer, int x, int y, Color color) const {
  if (!texture_) return;
  SDL_SetTextureColorMod(texture_.get(), color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture_.get(), color.a);
  const SDL_Rect place{x + ink_.x, y + ink_.y, ink_.w, ink_.h};
  SDL_RenderCopy(renderer, texture_.get(), nullptr, &place);
}

}  // namespace kavendor

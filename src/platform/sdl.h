// Ownership of SDL's objects, and its errors as exceptions.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kavendor {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_RWops* stream) const { SDL_FreeRW(stream); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Sdl = std::unique_ptr<T, SdlDeleter>;

// Takes over what an SDL call returned, or throws with what was being done.
template <class T>
Sdl<T> own(T* object, const std::string& doing) {
  if (object == nullptr) throw std::runtime_error("cannot " + doing + ": " + SDL_GetError());
  return Sdl<T>(object);
}

}  // namespace kavendor

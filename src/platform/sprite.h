// Rasterised art, and the bounded cache that keeps it from one frame to the next.
#pragma once

#include <cstddef>
#include <map>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace kavendor {

// A surface of 32-bit ARGB pixels, the one layout that sprites are made from.
Sdl<SDL_Surface> new_surface(int width, int height);
Sdl<SDL_Surface> as_argb(Sdl<SDL_Surface> surface);
Uint32& pixel_at(const SDL_Surface& surface, int x, int y);

class Sprite {
 public:
  Sprite() = default;

  // Keeps only the part of the surface that has ink, since every pixel costs when drawing in software.
  Sprite(SDL_Renderer* renderer, const SDL_Surface& surface);

  // (x, y) is where the top left corner of the whole surface goes.
  void draw(SDL_Renderer* renderer, int x, int y, Color color) const;

  std::size_t bytes() const { return sizeof(Uint32) * ink_.w * ink_.h; }

 private:
  Sdl<SDL_Texture> texture_;
  SDL_Rect ink_{};
};

template <class Key, class Value>
class FrameCache {
 public:
  template <class Make>
  Value& get(const Key& key, Make make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      found = entries_.emplace(key, Entry{make()}).first;
      bytes_ += weight(found->second);
      ++made_;
    }
    found->second.used = frame_;
    return found->second.value;
  }

  // Over budget, whatever the last frame did not use is dropped.
  void next_frame(std::size_t budget) {
    if (bytes_ > budget) {
      std::erase_if(entries_, [&](const auto& item) { return item.second.used != frame_; });
      bytes_ = 0;
      for (const auto& item : entries_) bytes_ += weight(item.second);
    }
    ++frame_;
  }

  void clear() {
    entries_.clear();
    bytes_ = 0;
  }

  // How many values were ever made.
  std::size_t made() const { return made_; }

 private:
  struct Entry {
    Value value;
    std::size_t used = 0;
  };

  static std::size_t weight(const Entry& entry) {
    constexpr std::size_t kBookkeeping = 512;
    return entry.value.bytes() + kBookkeeping;
  }

  std::map<Key, Entry> entries_;
  std::size_t bytes_ = 0;
  std::size_t frame_ = 0;
  std::size_t made_ = 0;
};

}  // namespace kavendor

// Sound through SDL_mixer. Without an audio device the game goes on in silence.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/devices.h"
#include "platform/sdl.h"

namespace kavendor {

class Mixer : public Sound {
 public:
  explicit Mixer(const std::filesystem::path& assets);
  ~Mixer() override;

  void play(std::string_view name) override { start(name, 0); }
  void loop(std::string_view name) override { start(name, -1); }
  bool is_playing(std::string_view name) const override;
  void stop(std::string_view name) override;

 private:
  // Each sound has a channel of its own, so a burst of one can never crowd out another.
  struct Track {
    Sdl<Mix_Chunk> chunk;
    int channel;
  };

  void start(std::string_view name, int repeats);

  bool open_ = false;
  std::map<std::string, Track, std::less<>> tracks_;
};

}  // namespace kavendor

/*
 * Loads the wave files under the assets' "sounds" folder and plays them by file name without
 * extension. The constructor fills tracks_ and the other methods look names up there. An unknown
 * name does nothing, and without an audio device every name is unknown.
 */
#include "platform/mixer.h"

namespace kavendor {

Mixer::Mixer(const std::filesystem::path& assets)
    : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0) {
  if (!open_) return;
  for (const auto& entry : std::filesystem::directory_iterator(assets / "sounds")) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".wav") continue;
    const auto channel = static_cast<int>(tracks_.size());
    tracks_.emplace(file.stem(), Track{own(Mix_LoadWAV(file.c_str()), "read " + file.string()), channel});
  }
  Mix_AllocateChannels(static_cast<int>(tracks_.size()));
}

Mixer::~Mixer() {
  // Chunks are freed while the device is still open; left to the member's own destructor, that
  // would come after Mix_CloseAudio.
  tracks_.clear();
  if (open_) Mix_CloseAudio();
}

void Mixer::start(std::string_view name, int repeats) {
  const auto found = tracks_.find(name);
  if (found != tracks_.end()) Mix_PlayChannel(found->second.channel, found->second.chunk.get(), repeats);
}

bool Mixer::is_playing(std::string_view name) const {
  const auto found = tracks_.find(name);
  return found != tracks_.end() && Mix_Playing(found->second.channel) != 0;
}

void Mixer::stop(std::string_view name) {
  const auto found = tracks_.find(name);
  if (found != tracks_.end()) Mix_HaltChannel(found->second.channel);
}

}  // namespace kavendor

#pragma once

#include <SDL_mixer.h>

#include <string>

namespace platform {

// SDL2_mixer, loaded when the sound first starts instead of with the program: it brings a dozen
// codec and synthesizer libraries, and the game's start would wait for all of them to load.
class MixerLibrary {
 public:
  // The library, loaded on the first call; null, with the reason, when it cannot be. Safe on
  // any thread.
  static const MixerLibrary* Get(std::string& why);

  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
  decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
};

}  // namespace platform

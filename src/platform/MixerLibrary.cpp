#include "platform/MixerLibrary.h"

#include <SDL.h>

#include <type_traits>

namespace platform {

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

struct Loaded {
  MixerLibrary library;
  bool ok = false;
  std::string why;
};

Loaded Load() {
  Loaded out;
  void* object = SDL_LoadObject(kLibrary);
  if (!object) {
    out.why = SDL_GetError();
    return out;
  }
  std::string missing;
  auto find = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
        SDL_LoadFunction(object, name));
    if (!function) missing += std::string(missing.empty() ? "" : ", ") + name;
  };
  MixerLibrary& m = out.library;
  find(m.OpenAudio, "Mix_OpenAudio");
  find(m.CloseAudio, "Mix_CloseAudio");
  find(m.HaltChannel, "Mix_HaltChannel");
  find(m.HaltMusic, "Mix_HaltMusic");
  find(m.FreeMusic, "Mix_FreeMusic");
  find(m.FreeChunk, "Mix_FreeChunk");
  find(m.LoadMUS, "Mix_LoadMUS");
  find(m.LoadWAV, "Mix_LoadWAV");
  find(m.PlayMusic, "Mix_PlayMusic");
  find(m.PlayingMusic, "Mix_PlayingMusic");
  find(m.VolumeMusic, "Mix_VolumeMusic");
  find(m.PlayChannel, "Mix_PlayChannel");
  if (!missing.empty()) {
    out.why = std::string(kLibrary) + " has no " + missing;
    SDL_UnloadObject(object);
    return out;
  }
  // Kept loaded for the rest of the run: sound may start again after a stop.
  out.ok = true;
  return out;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& why) {
  static const Loaded loaded = Load();
  if (!loaded.ok) why = loaded.why;
  return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace platform

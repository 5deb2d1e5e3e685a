/*
 * Fills a table of SDL2_mixer function pointers by name, once per process, and hands out its
 * address only when the library loaded with all of them.
 */
#include "platform/MixerLibrary.h"

#include "platform/LibraryLoader.h"

namespace platform {

namespace {

LoadedLibrary<MixerLibrary> Load() {
  LoadedLibrary<MixerLibrary> out;
  LibraryLoader so("libSDL2_mixer-2.0.so.0");
  MixerLibrary& m = out.table;
  so.Find(m.OpenAudio, "Mix_OpenAudio");
  so.Find(m.CloseAudio, "Mix_CloseAudio");
  so.Find(m.HaltChannel, "Mix_HaltChannel");
  so.Find(m.HaltMusic, "Mix_HaltMusic");
  so.Find(m.FreeMusic, "Mix_FreeMusic");
  so.Find(m.FreeChunk, "Mix_FreeChunk");
  so.Find(m.LoadMUS, "Mix_LoadMUS");
  so.Find(m.LoadWAV, "Mix_LoadWAV");
  so.Find(m.PlayMusic, "Mix_PlayMusic");
  so.Find(m.PlayingMusic, "Mix_PlayingMusic");
  so.Find(m.VolumeMusic, "Mix_VolumeMusic");
  so.Find(m.PlayChannel, "Mix_PlayChannel");
  out.ok = so.Done(out.why);
  return out;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& why) {
  // The static's initialization runs once even with competing threads. A failure is kept too:
  // later calls get the same reason without another attempt.
  static const LoadedLibrary<MixerLibrary> loaded = Load();
  return loaded.Get(why);
}

}  // namespace platform

/*
 * Opens an SDL2_mixer device, here or on a worker thread, and plays one looping track plus
 * one-shot clips on it. OpenDevice touches no members: it returns an Opened, which Take moves into
 * the object on the calling thread, so both routes end the same way. PlayMusic, StopMusic and
 * PlayOneShot go through Poll first, so a finished background opening is picked up by whichever
 * comes next. Until the device is open, mix_ must not be used; a music request is kept in
 * wantedMusic_ and replayed by Take.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>
#include <utility>

#include "engine/Log.h"
#include "platform/AssetDirectory.h"
#include "platform/MixerLibrary.h"

namespace platform {

Audio::Audio(std::string directory) : directory_(std::move(directory)) {}

Audio::~Audio() {
  Close();
}

std::string Audio::DefaultDirectory() {
  return AssetDirectory("sounds");
}

Audio::Opened Audio::OpenDevice() {
  Opened out;
  std::string why;
  const MixerLibrary* mix = MixerLibrary::Get(why);
  if (!mix) {
    out.error = "audio: no SDL2_mixer (" + why + "), playing silence";
    return out;
  }
  // When SDL audio already runs, sdlAudio stays false and Close leaves the subsystem to whoever
  // started it.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      out.error = std::string("audio: no audio (") + SDL_GetError() + "), playing silence";
      return out;
    }
    out.sdlAudio = true;
  }
  if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    out.error = std::string("audio: no audio device (") + SDL_GetError() + "), playing silence";
    if (out.sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    out.sdlAudio = false;
    return out;
  }
  out.open = true;
  out.mixer = mix;
  return out;
}

void Audio::Take(Opened opened) {
  open_ = opened.open;
  mix_ = opened.mixer;
  sdlAudio_ = opened.sdlAudio;
  if (!opened.error.empty()) engine::Log::Info(opened.error);
  if (!open_) return;
  mix_->VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
  // The exchange empties wantedMusic_ before PlayMusic runs; open_ is already true, so the name is
  // played and not stored again.
  if (!wantedMusic_.empty()) PlayMusic(std::exchange(wantedMusic_, {}));
}

// Lives on the heap so that the worker's pointer stays valid when the unique_ptr moves into
// opening_. The worker writes result before setting done, so a reader that sees done also sees the
// whole result.
struct Audio::Opening {
  Opened result;
  std::atomic<bool> done{false};
  SDL_Thread* thread = nullptr;
};

void Audio::Finish() {
  // The worker writes into *opening_, so it must have ended before the reset. The reset in turn
  // precedes Take, whose PlayMusic calls Poll and would otherwise enter Finish again.
  SDL_WaitThread(opening_->thread, nullptr);
  Opened result = std::move(opening_->result);
  opening_.reset();
  Take(std::move(result));
}

bool Audio::Open() {
  if (opening_) Finish();
  if (!open_) Take(OpenDevice());
  return open_;
}

void Audio::OpenInBackground() {
  if (open_ || opening_) return;
  auto opening = std::make_unique<Opening>();
  // An SDL thread, so that SDL frees what it keeps for the thread (its error text) when it ends.
  opening->thread = SDL_CreateThread(
      [](void* data) {
        auto* o = static_cast<Opening*>(data);
        o->result = OpenDevice();
        o->done = true;
        return 0;
      },
      "audio-open", opening.get());
  // Without a thread the device is opened right here, and the caller waits for it.
  if (!opening->thread) {
    Take(OpenDevice());
    return;
  }
  opening_ = std::move(opening);
}

bool Audio::Poll() {
  if (opening_ && opening_->done) Finish();
  return open_;
}

void Audio::Close() {
  // A pending opening is taken first, or the device it is about to open would never be closed.
  // Music and clips are then freed while the mixer is still open, and SDL audio stops last.
  if (opening_) Finish();
  wantedMusic_.clear();
  if (open_) {
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
  }
  if (music_) mix_->FreeMusic(music_);
  music_ = nullptr;
  musicName_.clear();
  for (auto& [name, chunk] : clips_)
    if (chunk) mix_->FreeChunk(chunk);
  clips_.clear();
  if (open_) mix_->CloseAudio();
  open_ = false;
  if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sdlAudio_ = false;
}

std::string Audio::Find(std::string_view name) const {
  // With both files present, the .ogg wins.
  for (const char* ext : {".ogg", ".wav"}) {
    std::string path = directory_ + "/" + std::string(name) + ext;
    if (std::filesystem::exists(path)) return path;
  }
  return {};
}

void Audio::PlayMusic(std::string_view name) {
  if (!Poll()) {
    wantedMusic_ = std::string(name);
    return;
  }
  // Asking for the track already playing lets it run on instead of starting it over.
  if (music_ && musicName_ == name) {
    if (!mix_->PlayingMusic() && !musicMuted_) mix_->PlayMusic(music_, -1);
    return;
  }
  // The old track stops before the search, so a missing or unreadable file leaves silence.
  StopMusic();
  std::string path = Find(name);
  if (path.empty()) {
    engine::Log::Warning("audio: no music '" + std::string(name) + "' in " + directory_);
    return;
  }
  music_ = mix_->LoadMUS(path.c_str());
  if (!music_) {
    engine::Log::Warning("audio: cannot read " + path + ": " + SDL_GetError());
    return;
  }
  musicName_ = std::string(name);
  mix_->VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
  mix_->PlayMusic(music_, -1);
}

void Audio::StopMusic() {
  if (!Poll()) {
    wantedMusic_.clear();
    return;
  }
  mix_->HaltMusic();
  if (music_) mix_->FreeMusic(music_);
  music_ = nullptr;
  musicName_.clear();
}

void Audio::SetMusicMuted(bool muted) {
  // Before the device opens only the flag is kept; Take applies it to the volume.
  musicMuted_ = muted;
  // Muted music keeps playing silently, so unmuting continues where it is.
  if (open_) mix_->VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

void Audio::SetEffectsMuted(bool muted) {
  effectsMuted_ = muted;
  if (open_ && muted) mix_->HaltChannel(-1);
}

bool Audio::musicPlaying() const {
  return open_ && mix_->PlayingMusic() != 0;
}

int Audio::musicVolume() const {
  // A volume of -1 asks for the current value without changing it.
  return open_ ? mix_->VolumeMusic(-1) : 0;
}

// Needs an open device, which PlayOneShot makes sure of before calling.
Mix_Chunk* Audio::Clip(std::string_view name) {
  std::string key(name);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  std::string path = Find(name);
  if (path.empty())
    engine::Log::Warning("audio: no clip '" + key + "' in " + directory_);
  else if (!(chunk = mix_->LoadWAV(path.c_str())))
    engine::Log::Warning("audio: cannot read " + path + ": " + SDL_GetError());
  clips_[key] = chunk;  // a missing clip is looked for once
  return chunk;
}

void Audio::PlayOneShot(std::string_view name) {
  // Unlike music, a clip asked for too early or while muted is dropped, not played later.
  if (!Poll() || effectsMuted_) return;
  if (Mix_Chunk* chunk = Clip(name)) mix_->PlayChannel(-1, chunk, 0);
}

}  // namespace platform

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/AudioOutput.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace platform {

// Sound through SDL2_mixer: one music source and one effects source, each with a mute switch,
// and clips played once. Without an audio device everything is silence, never a failure.
class Audio final : public engine::AudioOutput {
 public:
  // directory: where NAME.wav / NAME.ogg live.
  explicit Audio(std::string directory = DefaultDirectory());
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the device; false (and silent from then on) when there is none.
  bool Open();
  void Close();
  bool available() const { return open_; }

  // Loops a music file; replaces the music playing.
  void PlayMusic(std::string_view name) override;
  void StopMusic() override;
  void SetMusicMuted(bool muted) override;
  bool musicMuted() const { return musicMuted_; }

  // Plays a clip once on the effects source.
  void PlayOneShot(std::string_view name) override;
  void SetEffectsMuted(bool muted) override;
  bool effectsMuted() const { return effectsMuted_; }

  static std::string DefaultDirectory();

 private:
  std::string Find(std::string_view name) const;
  Mix_Chunk* Clip(std::string_view name);

  std::string directory_;
  bool open_ = false;
  bool sdlAudio_ = false;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;
  Mix_Music* music_ = nullptr;
  std::string musicName_;
  std::unordered_map<std::string, Mix_Chunk*> clips_;
};

}  // namespace platform

#pragma once

#include <string_view>

namespace engine {

// Where the game's sound goes: one music stream that loops a clip and one effects source that
// plays clips once, each with its mute switch. Clips are named by file (without extension).
// The desktop plays through SDL2_mixer; without a device, or headless, it is silence.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void PlayMusic(std::string_view clip) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicMuted(bool muted) = 0;
  virtual void PlayOneShot(std::string_view clip) = 0;
  virtual void SetEffectsMuted(bool muted) = 0;
};

// Plays nothing.
class SilentAudio final : public AudioOutput {
 public:
  void PlayMusic(std::string_view) override {}
  void StopMusic() override {}
  void SetMusicMuted(bool) override {}
  void PlayOneShot(std::string_view) override {}
  void SetEffectsMuted(bool) override {}
};

}  // namespace engine

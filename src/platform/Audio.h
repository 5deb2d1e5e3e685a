#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/AudioOutput.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace platform {

class MixerLibrary;

// Sound through SDL2_mixer: one music source and one effects source, each with a mute switch,
// and clips played once. Without an audio device everything is silence, never a failure. Music
// asked for before the device is open starts when it opens.
class Audio final : public engine::AudioOutput {
 public:
  // directory: where NAME.wav / NAME.ogg live.
  explicit Audio(std::string directory = DefaultDirectory());
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the device; false (and silent from then on) when there is none.
  bool Open();
  // Opens the device on a worker thread: finding one can take a tenth of a second, which the
  // first frame should not wait for. Needs SDL started on this thread first (SDL_Init), and no
  // other SDL subsystem started or stopped until the opening is taken by Poll or Close.
  void OpenInBackground();
  // Takes the outcome of a background opening once it is there; call once a frame. True once
  // the device is open.
  bool Poll();
  bool opening() const { return opening_ != nullptr; }
  // Waits for a background opening, then closes the device.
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
  // What the device does with the music: whether it plays, and at what volume (0 to 128).
  bool musicPlaying() const;
  int musicVolume() const;

  static std::string DefaultDirectory();

 private:
  struct Opened {
    bool open = false;
    bool sdlAudio = false;  // this opening started SDL audio
    const MixerLibrary* mixer = nullptr;
    std::string error;
  };
  // Safe on a worker thread: logs nothing.
  static Opened OpenDevice();
  struct Opening;
  void Take(Opened opened);
  // Waits for the background opening and takes its outcome.
  void Finish();
  std::string Find(std::string_view name) const;
  Mix_Chunk* Clip(std::string_view name);

  std::string directory_;
  bool open_ = false;
  bool sdlAudio_ = false;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;
  Mix_Music* music_ = nullptr;
  std::string musicName_;
  std::string wantedMusic_;  // asked for while the device was not open
  std::unique_ptr<Opening> opening_;
  const MixerLibrary* mix_ = nullptr;  // while open
  std::unordered_map<std::string, Mix_Chunk*> clips_;
};

}  // namespace platform

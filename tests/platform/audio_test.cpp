#include "platform/Audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.h"

namespace {

// SDL reads the driver name when audio starts; each case starts and stops it.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(Audio, NoDeviceIsSilenceNeverAFailure) {
  AudioDriver none("no_such_driver");
  platform::Audio audio;
  EXPECT_FALSE(audio.Open());
  EXPECT_FALSE(audio.available());
  audio.PlayMusic("music");
  audio.PlayOneShot("tap");
  audio.SetMusicMuted(true);
  audio.SetEffectsMuted(true);
  EXPECT_TRUE(audio.musicMuted());
  EXPECT_TRUE(audio.effectsMuted());
  audio.Close();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a failed start leaves SDL audio running";
}

TEST(Audio, PlaysTheGamesSoundsAndReportsMissingOnesOnce) {
  AudioDriver dummy("dummy");
  platform::Audio audio;
  ASSERT_TRUE(audio.Open()) << SDL_GetError();
  engine::LogCapture log;
  audio.PlayMusic("music");
  audio.PlayOneShot("tap");
  audio.PlayOneShot("coin");
  audio.SetMusicMuted(true);
  audio.SetMusicMuted(false);
  audio.PlayOneShot("no_such_clip");
  audio.PlayOneShot("no_such_clip");
  int warnings = 0;
  for (auto& line : log.lines()) {
    if (line.text.find("no_such_clip") != std::string::npos) ++warnings;
    EXPECT_EQ(line.text.find("cannot read"), std::string::npos) << line.text;
  }
  EXPECT_EQ(warnings, 1);
  audio.Close();
  EXPECT_FALSE(audio.available());
}

}  // namespace

/*
 * Drives platform::Audio against SDL's dummy driver and against a driver name that SDL does not
 * know, so no sound hardware is needed. The cases cover opening directly and opening in the
 * background, where requests made before the device is ready must still hold afterwards. Three of
 * the tests also ask SDL itself, after Close, whether its audio subsystem has stopped.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e/wait_until.h"
#include "engine/Log.h"

namespace {

// SDL reads the driver name when audio starts; each case starts and stops it.
class AudioDriver {
 public:
  // The final 1 overwrites a value already in the environment. Declare this object before the
  // Audio: locals are destroyed in reverse order, so the variable then outlives the audio.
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
  // Mute settings must be remembered even though no device opened.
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
  // Capture starts after Open, so lines logged during opening are not counted.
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

// The device opens on a worker while the first frame is prepared: what the game asked for in
// the meantime holds once it is open.
TEST(Audio, MusicAskedForBeforeABackgroundOpeningPlaysOnceOpen) {
  AudioDriver dummy("dummy");
  struct Case {
    const char* name;
    bool stopAfterwards;
    bool muted;
  };
  for (const Case& c : {Case{"played", false, false}, Case{"played muted", false, true},
                        Case{"played then stopped", true, false}}) {
    SCOPED_TRACE(c.name);
    platform::Audio audio;
    audio.PlayMusic("music");
    audio.SetMusicMuted(c.muted);
    audio.OpenInBackground();
    if (c.stopAfterwards) audio.StopMusic();
    // The wait also ends when opening stops without success, so a failure reaches the next
    // assertion instead of using up the timeout.
    ASSERT_TRUE(e2e::WaitUntil([&] { return audio.Poll() || !audio.opening(); }, 10));
    ASSERT_TRUE(audio.available()) << "the dummy driver always opens";
    EXPECT_EQ(audio.musicPlaying(), !c.stopAfterwards);
    // Muting must silence without stopping: in the muted case the music is playing at volume 0.
    EXPECT_EQ(audio.musicVolume(), c.muted ? 0 : MIX_MAX_VOLUME);
    audio.Close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
}

TEST(Audio, ClosingDuringABackgroundOpeningLeavesNothingRunning) {
  for (const char* driver : {"dummy", "no_such_driver"}) {
    SCOPED_TRACE(driver);
    AudioDriver d(driver);
    platform::Audio audio;
    audio.OpenInBackground();
    audio.PlayOneShot("tap");
    // No Poll comes before this Close, so it has to cope with an opening still under way, whether
    // that would succeed or fail.
    audio.Close();
    EXPECT_FALSE(audio.opening());
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
}

}  // namespace

/*
 * Tests AudioSource against a recording audio output, so that what would be heard can be read back
 * as plain values. The fixture hands the recorder to the engine and keeps a bare pointer to it;
 * `music` and `sfx` stay null until scene 1 is loaded, because its builder sets them. Each test
 * therefore loads the scene before it touches a source.
 */
#include "engine/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "recording_audio.h"

namespace engine {
namespace {

struct AudioSourceTest : ::testing::Test {
  Engine engine;
  RecordingAudio* out = nullptr;
  AudioSource* music = nullptr;
  AudioSource* sfx = nullptr;
  AudioSourceTest() {
    auto a = std::make_unique<RecordingAudio>();
    out = a.get();
    engine.SetAudio(std::move(a));
    engine.scenes().Register(1, "Game", [this](Scene& s) {
      music = &s.CreateObject("Muzik").AddComponent<AudioSource>();
      music->bus = AudioSource::Bus::Music;
      music->clip = "music";
      music->playOnAwake = true;
      sfx = &s.CreateObject("Efekt").AddComponent<AudioSource>();
    });
  }
};

TEST_F(AudioSourceTest, MusicLoopsFromTheStartMutesSilentlyAndStopsWithItsScene) {
  out->musicMuted = out->effectsMuted = true;  // left so by an earlier scene
  engine.scenes().LoadSceneNow(1);
  EXPECT_EQ(out->music, "music");
  EXPECT_FALSE(out->musicMuted) << "a new source plays unmuted unless told";
  EXPECT_FALSE(out->effectsMuted);
  music->SetMute(true);
  EXPECT_TRUE(out->musicMuted);
  EXPECT_EQ(out->music, "music") << "muting keeps the loop going";
  music->SetMute(false);
  EXPECT_FALSE(out->musicMuted);
  engine.scenes().UnloadAll();
  EXPECT_EQ(out->music, "");
  // The two mute changes add no entry here: mute is a state of the output, not a stop and a new
  // start.
  EXPECT_EQ(out->calls, (std::vector<std::string>{"music music", "stop music"}));
}

TEST_F(AudioSourceTest, EffectsPlayOnceEachAndNothingWhileMuted) {
  engine.scenes().LoadSceneNow(1);
  sfx->PlayOneShot("coin");
  sfx->PlayOneShot("coin");
  sfx->SetMute(true);
  EXPECT_TRUE(out->effectsMuted);
  sfx->PlayOneShot("coin");
  sfx->PlayOneShot("");
  EXPECT_EQ(out->Shots("coin"), 2);
  sfx->SetMute(false);
  sfx->PlayOneShot("coin");
  // The shot asked for while muted is dropped, not kept for later: two before, one after, three in
  // all.
  EXPECT_EQ(out->Shots("coin"), 3);
  EXPECT_EQ(out->music, "music") << "effects leave the music alone";
}

}  // namespace
}  // namespace engine

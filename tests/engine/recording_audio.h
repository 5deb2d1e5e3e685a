#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioOutput.h"

// An audio output that writes down what it was asked to do, in order.
struct RecordingAudio : engine::AudioOutput {
  std::vector<std::string> calls;
  bool musicMuted = false, effectsMuted = false;
  std::string music;  // the looping clip, empty when stopped
  void PlayMusic(std::string_view clip) override {
    music = std::string(clip);
    calls.push_back("music " + music);
  }
  void StopMusic() override {
    music.clear();
    calls.push_back("stop music");
  }
  void SetMusicMuted(bool m) override { musicMuted = m; }
  void PlayOneShot(std::string_view clip) override { calls.push_back("shot " + std::string(clip)); }
  void SetEffectsMuted(bool m) override { effectsMuted = m; }
  int Shots(std::string_view clip) const {
    int n = 0;
    for (const auto& c : calls) n += c == "shot " + std::string(clip);
    return n;
  }
};

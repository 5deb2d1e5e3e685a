#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

// A sound source of a scene, on the music stream or the effects source of the engine's audio
// output. A music source loops its clip; an effects source plays clips once. Muting keeps a
// music source playing silently, so it goes on where it is when unmuted.
class AudioSource : public Component {
 public:
  enum class Bus { Music, Effects };

  Bus bus = Bus::Effects;
  std::string clip;
  bool playOnAwake = false;

  bool mute() const { return mute_; }
  void SetMute(bool muted);
  bool isPlaying() const { return playing_; }

  // Music: starts looping the clip. Effects: plays the clip once.
  void Play();
  void Stop();
  // Plays a clip once over whatever the source plays; nothing while muted.
  void PlayOneShot(std::string_view oneShot);

  void Awake() override;
  void OnDestroy() override;

 private:
  bool mute_ = false;
  bool playing_ = false;
};

}  // namespace engine

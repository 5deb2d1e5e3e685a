/*
 * Routes a scene's sounds to the engine's one audio output, where mute belongs to a whole bus, so
 * sources on the same bus share it.
 */
#include "engine/AudioSource.h"

#include "engine/AudioOutput.h"
#include "engine/Engine.h"

namespace engine {

namespace {
AudioOutput& Output() {
  return Engine::current().audio();
}
}  // namespace

void AudioSource::SetMute(bool muted) {
  mute_ = muted;
  if (bus == Bus::Music)
    Output().SetMusicMuted(muted);
  else
    Output().SetEffectsMuted(muted);
}

void AudioSource::Play() {
  if (clip.empty()) return;
  if (bus == Bus::Music) {
    Output().SetMusicMuted(mute_);
    Output().PlayMusic(clip);
    playing_ = true;
  } else {
    PlayOneShot(clip);
  }
}

void AudioSource::Stop() {
  // A music source that has not started leaves the shared stream alone, so destroying it does not
  // cut off another source's clip.
  if (bus == Bus::Music && playing_) Output().StopMusic();
  playing_ = false;
}

void AudioSource::PlayOneShot(std::string_view oneShot) {
  if (mute_ || oneShot.empty()) return;
  Output().PlayOneShot(oneShot);
}

void AudioSource::Awake() {
  // The output may still be muted by a source of the scene before.
  SetMute(mute_);
  if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine

/*
 * Plays effects through the instance that OnStart publishes, so PlaySE is silent until one has
 * started.
 */
#include "Tools/AudioController.h"

#include "Tools/Settings.h"

namespace pigment {

void AudioController::PlaySE(int i) {
  // An index without a clip is ignored.
  if (!instance || i < 0 || i >= std::ssize(instance->SEs)) return;
  if (kEffectsSetting.IsOn()) instance->audioSource->PlayEffect(instance->SEs[i]);
}

void AudioController::SetBGM(bool isplay) {
  if (isplay) {
    audioSource->Play();
  } else {
    audioSource->Stop();
  }
}

void AudioController::OnStart() {
  instance = this;
  if (kMusicSetting.Value() == 0) audioSource->Stop();
}

}  // namespace pigment

#pragma once

#include "Objects/Behaviour.h"
#include "Tools/AudioController.h"
#include "Tools/Settings.h"

namespace pigment {

// Lets the buttons of any scene reach the sound service.
class PlaySoundController : public Behaviour {
 public:
  void PlaySE(int i) { AudioController::PlaySE(i); }

  // Makes the music follow its setting.
  void SetBGM() {
    if (AudioController::instance) AudioController::instance->SetBGM(kMusicSetting.IsOn());
  }
};

}  // namespace pigment

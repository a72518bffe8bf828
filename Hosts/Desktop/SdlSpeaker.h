#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "Ports/Speaker.h"
#include "Sdl.h"

namespace pigment {

// Silent until it is opened, and for good if there is no audio device.
class SdlSpeaker : public Speaker {
 public:
  SdlSpeaker() = default;
  SdlSpeaker(const SdlSpeaker&) = delete;
  ~SdlSpeaker() override;

  // Can take a while, so it is left until the first picture is up. Starts music that is waiting.
  void Open();

  void PlayEffect(const std::string& clip) override;
  void PlayMusic(const std::string& clip) override;
  void StopMusic() override;

 private:
  void StartMusic();

  bool isOpen_ = false;
  std::string musicClip_;  // Empty while the music is off.
  Owned<Mix_Music, Mix_FreeMusic> music_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
};

}  // namespace pigment

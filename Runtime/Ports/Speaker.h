#pragma once

#include <string>

namespace pigment {

// Where a host plays the game's sound. A clip is named by its file; an unknown one is silent.
class Speaker {
 public:
  virtual ~Speaker() = default;

  // Plays once, over the music and over other effects.
  virtual void PlayEffect(const std::string& clip) = 0;

  // Loops until it is stopped.
  virtual void PlayMusic(const std::string& clip) = 0;
  virtual void StopMusic() = 0;
};

}  // namespace pigment

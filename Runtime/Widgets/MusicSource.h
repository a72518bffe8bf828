#pragma once

#include <string>
#include <utility>

#include "Objects/Component.h"

namespace pigment {

struct Clip {
  std::string file;
};

// Loops its music from the start of its scene, and plays effects over it.
class MusicSource : public Component {
 public:
  explicit MusicSource(Clip music) : music_(std::move(music)) {}

  void Play() { wanted_ = true; }
  void Stop() { wanted_ = false; }
  void PlayEffect(const Clip& effect) const;

 private:
  // The speaker is told after the frame's start hooks and taps have had their say, so music that
  // is stopped when its scene starts never makes a sound.
  void OnFrame() override;

  Clip music_;
  bool wanted_ = true;
  bool playing_ = false;
};

}  // namespace pigment

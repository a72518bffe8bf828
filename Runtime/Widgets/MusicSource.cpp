/*
 * Plays effects at once, but tells the speaker about music in OnFrame.
 */
#include "Widgets/MusicSource.h"

#include "Engine.h"

namespace pigment {

void MusicSource::PlayEffect(const Clip& effect) const {
  Engine::Current().speaker.PlayEffect(effect.file);
}

void MusicSource::OnFrame() {
  // Stop followed by Play between two frames leaves both equal, so the music does not restart.
  if (playing_ == wanted_) return;
  playing_ = wanted_;
  Speaker& speaker = Engine::Current().speaker;
  if (playing_) {
    speaker.PlayMusic(music_.file);
  } else {
    speaker.StopMusic();
  }
}

}  // namespace pigment

#pragma once

#include <vector>

#include "Objects/Behaviour.h"
#include "Widgets/MusicSource.h"

namespace pigment {

// Indexes into AudioController::SEs.
inline constexpr int kButtonEffect = 0;
inline constexpr int kRecolorEffect = 1;
inline constexpr int kRefusalEffect = 2;

// The sound service: the music, and the effects that play over it.
class AudioController : public Behaviour {
 public:
  // Plays an effect of the published service, if there is one and effects are switched on.
  static void PlaySE(int i);
  void SetBGM(bool isplay);

  static inline Handle<AudioController> instance;  // The one that started last.

  Handle<MusicSource> audioSource;
  std::vector<Clip> SEs;

 private:
  void OnStart() override;
};

}  // namespace pigment

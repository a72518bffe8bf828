#pragma once

#include "Objects/Behaviour.h"

namespace pigment {

// The secret entrances that count taps. The counts begin again with each load of the scene.
class Egg : public Behaviour {
 public:
  void GotoEgg(int n);
  // The third tap reveals `egg1Entre`, which leads on through GotoEgg1.
  void OpenEgg1();
  void GotoEgg1() { GotoEgg(1); }
  // The third tap enters.
  void GotoEgg2();
  // After five taps at the middle animation time, the next one enters "Egg_58".
  void GotoEgg3();

  Handle<Node> egg1Entre;

 private:
  int egg1Cnt = 0;
  int egg2Cnt = 0;
  int egg3Cnt = 0;
};

}  // namespace pigment

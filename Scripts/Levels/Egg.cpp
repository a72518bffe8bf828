/*
 * Counts taps on hidden entrances and, once there are enough, reveals a node or opens a level
 * through OpenLevel.
 */
#include "Levels/Egg.h"

#include "Levels/OpenLevel.h"
#include "Sets.h"
#include "Tools/Settings.h"

namespace pigment {

void Egg::GotoEgg(int n) { OpenLevel(kEggSet, n); }

void Egg::OpenEgg1() {
  if (++egg1Cnt >= 3) egg1Entre->active = true;
}

void Egg::GotoEgg2() {
  if (++egg2Cnt >= 3) GotoEgg(2);
}

void Egg::GotoEgg3() {
  // Tested before counting, so the fifth counted tap does not open it yet.
  if (egg3Cnt >= 5) OpenLevel(kEgg58Set, 1);
  if (kAnimTimeSetting.Value() == 3) ++egg3Cnt;
}

}  // namespace pigment

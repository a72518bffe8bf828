#pragma once

#include "Levels/OpenLevel.h"
#include "Objects/Behaviour.h"
#include "Sets.h"

namespace pigment {

// A secret entrance that opens at the first tap.
class LevelGoto : public Behaviour {
 public:
  void GotoEgg() { OpenLevel(kEgg58Set, 1); }
};

}  // namespace pigment

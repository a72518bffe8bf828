#pragma once

#include "Objects/Behaviour.h"
#include "Services.h"
#include "Sets.h"
#include "Tools/StoredKeys.h"

namespace pigment {

// A developer's shortcut to the late levels. It lowers a higher unlock too, so only builds with
// PIGMENT_DEVELOPER have a button for it.
class Skipper : public Behaviour {
 public:
  void Skip() { Storage().SetInt(UnlockKey(kClassicSet), 54); }
};

}  // namespace pigment

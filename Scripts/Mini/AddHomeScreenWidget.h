#pragma once

#include "Objects/Behaviour.h"

namespace pigment {

// Hides its own object when its scene starts.
class AddHomeScreenWidget : public Behaviour {
  void OnStart() override { Hidden(); }

  void Hidden() { Owner().active = false; }
};

}  // namespace pigment

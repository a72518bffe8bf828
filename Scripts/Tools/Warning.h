#pragma once

#include "Objects/Behaviour.h"

namespace pigment {

// A popup that takes itself off the screen.
class Warning : public Behaviour {
  static constexpr double kLifetime = 3.95;

  void OnStart() override { Run(DeSelf()); }

  Routine DeSelf() {
    co_await Seconds(kLifetime);
    Owner().Destroy();
  }
};

}  // namespace pigment

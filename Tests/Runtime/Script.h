#pragma once

#include <functional>

#include "Objects/Behaviour.h"

namespace pigment {

// A behaviour whose hooks a test fills in.
class Script : public Behaviour {
 public:
  using Behaviour::Run;
  using Behaviour::Stop;

  std::function<void()> onStart = [] {};
  std::function<void()> onFrame = [] {};

 private:
  void OnStart() override { onStart(); }
  void OnFrame() override { onFrame(); }
};

inline Routine After(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace pigment

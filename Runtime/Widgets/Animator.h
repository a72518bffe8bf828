#pragma once

#include <functional>
#include <utility>

#include "Objects/Behaviour.h"

namespace pigment {

// Plays a transition after every scene load, slowing down towards its end, and then rests.
class Animator : public Behaviour {
 public:
  // `advance` gets the share of the whole transition that each frame adds. Since it only ever
  // adds, a transition that is frozen or interrupted goes on without a jump.
  using Advance = std::function<void(Node& node, float share)>;

  Animator(float seconds, Advance advance) : seconds_(seconds), advance_(std::move(advance)) {}

  // At 0 the animator is frozen and asks for no frames.
  void SetSpeed(float speed);

 private:
  void OnSceneLoaded() override;
  void Resume();
  Routine Play();

  float seconds_;
  Advance advance_;
  float speed_ = 1;
  float remaining_ = 0;  // Falls from 1 to 0.
  RoutineHandle playing_;
};

}  // namespace pigment

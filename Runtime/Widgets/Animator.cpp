/*
 * Plays a motion that starts fast and slows down, in a routine that begins anew with each scene
 * load. A change of speed replaces the routine but keeps `remaining_`, so the motion goes on from
 * where it was, and a speed of zero pauses it.
 */
#include "Widgets/Animator.h"

#include <algorithm>

#include "Services.h"

namespace pigment {

void Animator::SetSpeed(float speed) {
  speed_ = speed;
  Resume();
}

void Animator::OnSceneLoaded() {
  remaining_ = 1;
  Resume();
}

void Animator::Resume() {
  Stop(playing_);
  if (speed_ > 0) playing_ = Run(Play());
}

Routine Animator::Play() {
  const auto cube = [](float value) { return value * value * value; };
  while (remaining_ > 0) {
    const double before = Now();
    co_await NextFrame();
    const float played = static_cast<float>(Now() - before) * speed_ / seconds_;
    const float remaining = std::max(0.f, remaining_ - played);
    // Passes on this frame's share only: going from 1 to 0.5 gives 0.875, and from 0.5 to 0 the
    // other 0.125.
    advance_(Owner(), cube(remaining_) - cube(remaining));
    remaining_ = remaining;
  }
}

}  // namespace pigment

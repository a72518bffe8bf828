#pragma once

#include <algorithm>
#include <cmath>

namespace pigment {

// Keeps frames a whole number of display refreshes apart. Times are in seconds.
class FramePacer {
 public:
  // When to run a frame that is wanted at `due`. After a rest, that time has already passed.
  double Slot(double due, double interval) const {
    constexpr double kRounding = 0.01;
    return last_ + interval * std::max(1.0, std::ceil((due - last_) / interval - kRounding));
  }

  // The time to give the frame. Waking a little late does not shift the beat.
  double Begin(double slot, double now, double interval) {
    return last_ = now - slot < interval ? slot : now;
  }

 private:
  double last_ = -1;
};

}  // namespace pigment

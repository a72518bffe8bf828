#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace pigment::lab {

// The standard distributions differ between libraries. These draws depend on the seed alone.
class Random {
 public:
  explicit Random(uint32_t seed) : engine(seed) {}

  // From 0 to `bound` - 1.
  int Below(size_t bound) { return static_cast<int>(engine() % bound); }
  // Between 0 and 1, and never either.
  double Fraction() { return (engine() + 0.5) / (std::mt19937::max() + 1.0); }

  template <typename T>
  T OneOf(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

 private:
  std::mt19937 engine;
};

}  // namespace pigment::lab

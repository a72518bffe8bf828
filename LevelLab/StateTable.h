#pragma once

#include <vector>

#include "StateSpace.h"

namespace pigment::lab {

// The states that a search has met, numbered in that order, each with the one it was reached from.
class StateTable {
 public:
  // The start is number 0.
  explicit StateTable(const State& start);

  // Gives the state the next number and returns true, unless it was met before.
  bool Add(const State& state, int parent) {
    int& slot = SlotOf(state);
    if (slot != kVacant) return false;
    slot = Size();
    states.push_back(state);
    parents.push_back(parent);
    if (2 * states.size() > slots.size()) Grow();
    return true;
  }

  int Size() const { return static_cast<int>(states.size()); }
  State operator[](int number) const { return states[number]; }
  // The states from the start to `number`, both included.
  std::vector<State> PathTo(int number) const;

 private:
  static constexpr int kVacant = -1;

  int& SlotOf(const State& state) {
    constexpr uint64_t kScramble = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio.
    const uint64_t folded = state.low ^ (state.low >> 32) ^ state.high * kScramble;
    size_t i = folded * kScramble >> (64 - slotBits);
    while (slots[i] != kVacant && states[slots[i]] != state) i = (i + 1) & (slots.size() - 1);
    return slots[i];
  }
  void Grow();

  std::vector<State> states;
  std::vector<int> parents;
  int slotBits = 10;
  std::vector<int> slots;  // A hash table of state numbers, with linear probing.
};

}  // namespace pigment::lab

/*
 * Follows parents back to the start, and rebuilds the hash slots when the table grows.
 */
#include "StateTable.h"

#include <algorithm>

namespace pigment::lab {

StateTable::StateTable(const State& start) : slots(size_t{1} << slotBits, kVacant) {
  Add(start, 0);
}

std::vector<State> StateTable::PathTo(int number) const {
  std::vector<State> path = {states[number]};
  while (number != 0) {
    number = parents[number];
    path.push_back(states[number]);
  }
  std::ranges::reverse(path);
  return path;
}

void StateTable::Grow() {
  slotBits += 2;
  // A state's slot depends on slotBits, so every number has to be placed anew.
  slots.assign(size_t{1} << slotBits, kVacant);
  for (int number = 0; number < Size(); ++number) SlotOf(states[number]) = number;
}

}  // namespace pigment::lab

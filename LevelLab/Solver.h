#pragma once

#include <optional>
#include <vector>

#include "Level.h"
#include "Position.h"

namespace pigment::lab {

// Region ids and a colour id, as Chunk::MoveTo takes them.
struct Move {
  int from, to, colorId;
};

struct Solution {
  std::vector<Move> moves;
  int states = 0;  // How many the search met on its way.
};

// How many states a proof of the fewest moves may take.
inline constexpr int kProofStates = 5'000'000;

// A shortest solution where that can be proved, and otherwise a good one.
// Throws std::runtime_error if it finds none.
std::vector<Move> Solve(const Level& level);

// Breadth-first search. Gives nothing if there is no solution, or none within `stateLimit` states.
std::optional<Solution> FindShortest(const Position& start, int stateLimit = kProofStates);

// Beam search, for boards too large to prove: after each move it keeps only the `width` tidiest
// states. Its solution need not be a shortest one, and it can miss one that exists.
std::optional<Solution> FindGuided(const Position& start, int width = 10'000);

// How many regions give or take paint in these moves.
int CountTouchedRegions(const std::vector<Move>& moves);

}  // namespace pigment::lab

/*
 * Searches for the moves that solve a level, first breadth-first and then, if that gives nothing,
 * with a beam. Both searches walk the moves of a StateSpace and number new states in a StateTable,
 * each with its parent. Once a solved state turns up, Retrace follows the parents back and works
 * out the moves between neighbouring states.
 */
#include "Solver.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "StateSpace.h"
#include "StateTable.h"

namespace pigment::lab {
namespace {

// A beam on a large board could wander for ever.
constexpr int kLongestGuidedSolution = 100;

// The table stores no moves: finding the few of a solution again is cheaper.
Solution Retrace(const StateSpace& space, const StateTable& met, int solved) {
  const std::vector<State> path = met.PathTo(solved);
  Solution solution{{}, met.Size()};
  for (size_t i = 1; i < path.size(); ++i) {
    space.ForEachMove(path[i - 1], [&](Move move, const State& next) {
      // A move changes just its own two regions, so no two moves lead to the same state and each
      // step adds exactly one.
      if (next == path[i]) solution.moves.push_back(move);
    });
  }
  return solution;
}

}  // namespace

std::vector<Move> Solve(const Level& level) {
  const Position start = StartingPosition(level);
  if (const auto shortest = FindShortest(start)) return shortest->moves;
  if (const auto guided = FindGuided(start)) return guided->moves;
  throw std::runtime_error("found no solution");
}

std::optional<Solution> FindShortest(const Position& start, int stateLimit) {
  const StateSpace space(start);
  StateTable met(space.Start());
  if (space.IsSolved(space.Start())) return Retrace(space, met, 0);

  // The table is its own queue, since it numbers the states as they arrive.
  for (int current = 0; current < met.Size() && met.Size() < stateLimit; ++current) {
    std::optional<int> solved;
    // The table hands over a copy of the state, so Add may reallocate its storage while the moves
    // are still being listed.
    space.ForEachMove(met[current], [&](Move, const State& next) {
      // Add comes first, so that a new state has its number, the last one given, and a known state
      // is not tested again.
      if (met.Add(next, current) && space.IsSolved(next)) solved = met.Size() - 1;
    });
    if (solved) return Retrace(space, met, *solved);
  }
  return std::nullopt;
}

std::optional<Solution> FindGuided(const Position& start, int width) {
  struct Lead {
    int disorder;
    int parent;
    State state;
  };
  const StateSpace space(start);
  StateTable kept(space.Start());
  if (space.IsSolved(space.Start())) return Retrace(space, kept, 0);

  int current = 0;
  for (int depth = 0; depth < kLongestGuidedSolution; ++depth) {
    std::vector<Lead> leads;
    for (; current < kept.Size(); ++current) {
      space.ForEachMove(kept[current], [&](Move, const State& next) {
        leads.push_back({space.Disorder(next), current, next});
      });
    }
    // The sort is stable, so equally tidy states stay in the order they were found and the result
    // is repeatable.
    std::ranges::stable_sort(leads, {}, &Lead::disorder);
    for (const Lead& lead : leads) {
      // The loop above has moved current past the previous layer, so the difference counts this
      // layer alone. Duplicates are not added and use up no width.
      if (kept.Size() - current == width) break;
      kept.Add(lead.state, lead.parent);
      if (lead.disorder == 0) return Retrace(space, kept, kept.Size() - 1);
    }
  }
  return std::nullopt;
}

int CountTouchedRegions(const std::vector<Move>& moves) {
  RegionSet touched = 0;
  // A region that both takes and gives counts once: moves 0 to 1 and 1 to 2 touch three.
  for (const Move& move : moves) touched |= 1u << move.from | 1u << move.to;
  return std::popcount(touched);
}

}  // namespace pigment::lab

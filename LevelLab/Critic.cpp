/*
 * Scores a position in stages, the picture first and the solution after it, so that an ugly
 * picture never costs a search. The solution is then replayed to see how the finished board looks,
 * and its faults are added to those of the starting picture. The constructor works out the region
 * twins once, for use in every later judgement.
 */
#include "Critic.h"

#include <algorithm>
#include <cstdlib>

#include "Solver.h"

namespace pigment::lab {
namespace {

Position After(Position position, const std::vector<Move>& moves) {
  for (const auto [from, to, colorId] : moves) {
    // The amount must be fixed before either count changes. With 5 cells of the colour and room
    // for 3, 3 move and 2 stay behind.
    const int cells = std::min(position[from].paint[colorId], position[to].Room());
    position[from].paint[colorId] -= cells;
    position[to].paint[colorId] += cells;
  }
  return position;
}

// The borders that have the same colour on both sides, where the layout stops showing.
int Blur(const Position& finished) {
  int count = 0;
  for (int a = 0; a < std::ssize(finished); ++a) {
    // Starting below a looks at each pair once. A pair that shares two colours still counts twice.
    for (int b = 0; b < a; ++b) {
      if ((finished[a].neighbours >> b & 1) == 0) continue;
      for (int colorId = 0; colorId < kMaxColors; ++colorId) {
        if (finished[a].paint[colorId] > 0 && finished[b].paint[colorId] > 0) ++count;
      }
    }
  }
  return count;
}

}  // namespace

Critic::Critic(const Commission& commission, const Layout& layout)
    : commission(commission), brushwork(layout) {
  if (const std::optional<Turn> symmetry = layout.Symmetry()) {
    // Symmetry only returns a turn that lays every region onto a whole region, so Twin has a value
    // here.
    for (int id = 0; id < commission.regions; ++id) twins.push_back(*layout.Twin(id, *symmetry));
  }
}

std::optional<Draft> Critic::Judge(const Position& position, int stateLimit, int blemishLimit) {
  const std::optional<Picture> picture = brushwork.Depict(position);
  if (!picture || picture->blemishes > blemishLimit) return std::nullopt;
  const auto solution = FindShortest(position, std::min(stateLimit, commission.stateLimit));
  if (!solution) return std::nullopt;

  const int moves = static_cast<int>(solution->moves.size());
  const int touched = CountTouchedRegions(solution->moves);
  // The distance to the nearest end of the range, plus the missing regions. With 9 to 12 moves and
  // 6 regions asked for, 7 moves touching 5 regions give 2 + 1 = 3.
  const int shortfall =
      std::abs(moves - std::clamp(moves, commission.minMoves, commission.maxMoves)) +
      std::max(0, commission.minTouched - touched);
  const Position finished = After(position, solution->moves);
  const int blemishes = picture->blemishes + Imbalance(finished) + Blur(finished);
  return Draft{position, *picture, moves, touched, solution->states, shortfall, blemishes};
}

// The regions that are not as full as their image in the layout's symmetry.
int Critic::Imbalance(const Position& finished) const {
  int count = 0;
  // Without a symmetry twins is empty and the count stays 0. A region that is its own twin never
  // counts.
  for (int id = 0; id < std::ssize(twins); ++id) {
    if (finished[id].Room() != finished[twins[id]].Room()) ++count;
  }
  return count;
}

}  // namespace pigment::lab

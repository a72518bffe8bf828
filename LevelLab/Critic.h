#pragma once

#include <optional>
#include <vector>

#include "Brushwork.h"
#include "Commission.h"
#include "Layout.h"
#include "Position.h"

namespace pigment::lab {

// A solvable position, and how it measures up.
struct Draft {
  Position position;
  Picture picture;
  int moves = 0;      // Of a shortest solution.
  int touched = 0;    // Regions that this solution uses.
  int states = 0;     // That its proof took.
  int shortfall = 0;  // Moves and touched regions away from the commission.
  int blemishes = 0;  // In this picture and in the finished one.
};

// Judges positions on one layout, as puzzles and as pictures. The commission must outlive it.
class Critic {
 public:
  Critic(const Commission& commission, const Layout& layout);

  // Nothing if the position is not solved within `stateLimit` states and the commission's own
  // limit, or if its picture alone has more than `blemishLimit`, which spares the search.
  std::optional<Draft> Judge(const Position& position, int stateLimit, int blemishLimit);

 private:
  int Imbalance(const Position& finished) const;

  const Commission& commission;
  Brushwork brushwork;
  std::vector<int> twins;  // By region id. Empty if the layout has no symmetry.
};

}  // namespace pigment::lab

#pragma once

#include <string_view>

#include "Level.h"

namespace pigment {

// A level as it is written in the source. Each line is one row of the board: the region of each
// cell (`a` is region 0, `b` region 1, ...), a bar, and the paint of each cell (`.` for none).
struct LevelTable {
  Grid Regions() const;
  Grid Colors() const;
  // With the default palette.
  Level ToLevel() const { return {Regions(), Colors(), chunksNum}; }

  int chunksNum;
  std::string_view rows;
  std::string_view paints = "RBY";  // The letter of each colour id.
};

}  // namespace pigment

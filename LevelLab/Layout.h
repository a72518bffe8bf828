#pragma once

#include <optional>
#include <vector>

#include "Level.h"
#include "Shape.h"

namespace pigment::lab {

// How a square board is cut into regions.
struct Layout {
  // The grid must be square, at most kMaxSide wide, and have every cell in a region.
  static Layout FromGrid(const Grid& regionIds);
  Grid ToGrid() const;

  bool Touch(int a, int b) const { return (Around(regions[a]) & regions[b]).any(); }
  // The id of the region that `turn` lays `region` onto, if it lands on a whole one.
  std::optional<int> Twin(int region, Turn turn) const;
  // Whether `turn` makes this layout into `other`, whatever their regions' ids.
  bool TurnsInto(const Layout& other, Turn turn) const;
  // The first mirror or rotation that leaves the layout as it is.
  std::optional<Turn> Symmetry() const;

  int CountRectangles() const;
  int CountSingleCells() const;
  int LargestArea() const;

  int side = 0;
  std::vector<Shape> regions;  // By region id.
};

}  // namespace pigment::lab

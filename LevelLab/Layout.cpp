/*
 * Converts between a grid of region ids and one set of cells per region, and finds symmetries by
 * turning those sets and looking for equals. Since whole shapes are compared, ids play no part in
 * whether two layouts match.
 */
#include "Layout.h"

#include <algorithm>

namespace pigment::lab {

Layout Layout::FromGrid(const Grid& regionIds) {
  Layout layout{static_cast<int>(regionIds.size()), {}};
  for (const Cell cell : CellsOf(Rectangle({0, 0}, layout.side, layout.side))) {
    const size_t id = regionIds.at(cell.row).at(cell.column);
    // Ids may turn up in any order, and one that never does leaves an empty region.
    if (id >= layout.regions.size()) layout.regions.resize(id + 1);
    layout.regions.at(id).set(BitOf(cell));
  }
  return layout;
}

Grid Layout::ToGrid() const {
  Grid grid(side, std::vector<int>(side));
  for (int id = 0; id < std::ssize(regions); ++id) {
    for (const Cell cell : CellsOf(regions[id])) grid[cell.row][cell.column] = id;
  }
  return grid;
}

std::optional<int> Layout::Twin(int region, Turn turn) const {
  const auto twin = std::ranges::find(regions, Turned(regions[region], turn, side));
  if (twin == regions.end()) return std::nullopt;
  return static_cast<int>(twin - regions.begin());
}

bool Layout::TurnsInto(const Layout& other, Turn turn) const {
  // One direction is enough: the regions cover the board without overlap, so their images do too
  // and leave no cells for a further region in `other`.
  return side == other.side && std::ranges::all_of(regions, [&](const Shape& region) {
           return std::ranges::count(other.regions, Turned(region, turn, side)) > 0;
         });
}

std::optional<Turn> Layout::Symmetry() const {
  for (const Turn turn : kTurns) {
    // None would match every layout, so it is passed over. The order of kTurns decides which
    // symmetry is reported.
    if (turn != Turn::None && TurnsInto(*this, turn)) return turn;
  }
  return std::nullopt;
}

int Layout::CountRectangles() const {
  return static_cast<int>(std::ranges::count_if(regions, IsRectangle));
}

int Layout::CountSingleCells() const {
  return static_cast<int>(std::ranges::count(regions, 1, Area));
}

// There must be at least one region, as max has no answer for an empty range.
int Layout::LargestArea() const { return Area(std::ranges::max(regions, {}, Area)); }

}  // namespace pigment::lab

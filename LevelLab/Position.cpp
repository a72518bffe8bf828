/*
 * Counts paint and builds positions, first blank from a layout and then, for a finished level,
 * with its painted cells counted into their regions.
 */
#include "Position.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace pigment::lab {

int Total(const Paint& paint) { return std::accumulate(paint.begin(), paint.end(), 0); }

int CountColors(const Paint& paint) {
  // Counts the colours in use: 4, 0, 2 and four more zeros give 7 - 5 = 2.
  return kMaxColors - static_cast<int>(std::ranges::count(paint, 0));
}

Position BlankPosition(const Layout& layout) {
  // Each id needs its own bit in a RegionSet, which the shift below relies on.
  if (layout.regions.size() > kMaxRegions) throw std::invalid_argument("too many regions");
  Position position(layout.regions.size());
  for (int a = 0; a < std::ssize(position); ++a) {
    position[a].size = Area(layout.regions[a]);
    for (int b = 0; b < std::ssize(position); ++b) {
      if (layout.Touch(a, b)) position[a].neighbours |= 1u << b;
    }
  }
  return position;
}

Position StartingPosition(const Level& level) {
  Position position = BlankPosition(Layout::FromGrid(*level.chunksLocation));
  for (const auto& row : level.blocks) {
    for (const Block& block : row) {
      const int colorId = (*level.colorLocation)[block.x][block.y];
      // at() throws for a colour id outside the Paint array.
      if (colorId != kNoColor) ++position[block.belong].paint.at(colorId);
    }
  }
  return position;
}

}  // namespace pigment::lab

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Layout.h"
#include "Level.h"

namespace pigment::lab {

inline constexpr int kMaxColors = 7;
inline constexpr int kMaxRegions = 26;  // A table has one letter for each.

using RegionSet = uint32_t;                 // One bit for each region id.
using Paint = std::array<int, kMaxColors>;  // How many cells hold each colour id.

int Total(const Paint& paint);
int CountColors(const Paint& paint);

// A region as the move rule sees it: where in it the paint lies makes no difference.
struct Region {
  int Room() const { return size - Total(paint); }

  int size = 0;
  RegionSet neighbours = 0;  // Without the region itself.
  Paint paint{};
};

using Position = std::vector<Region>;  // By region id.

Position BlankPosition(const Layout& layout);
Position StartingPosition(const Level& level);

}  // namespace pigment::lab
